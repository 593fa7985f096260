// The interrupt scheduler behind clock.h: the queue of time-stamped input and the delivery of
// due events in time order. Only platform/ includes this.
#pragma once
#include <cstdint>

#include "platform/host.h"

// Queues an event for delivery at its time. A key or mouse button release comes no earlier than
// 60 ms after its press, so a press is never lost between two looks of a program.
void sched_push(InputEvent ev);

// The time of the last queued event (for the headless idle limit).
uint64_t sched_last_input_ns();

// Sets the time at which the run ends with exit code 124 (after writing last.png); 0 = never.
void sched_set_stop_ns(uint64_t t_ns);

// What a window close does: the program's quit path when set, else exit 0.
void sched_request_quit();
