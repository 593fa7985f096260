// The time base of the virtual PC: periodic timers, delays and the cooperative interrupt points.
//
// Interrupt handlers (timer callbacks, the keyboard handler, the mouse event handler) never run
// on another thread. They run on the main thread at interrupt points: every platform call that
// waits or reads interrupt-fed hardware state, and platform_yield(), which every spin loop of a
// program must call. At an interrupt point due timer ticks and input that arrived before them are
// delivered in time order, never re-entering a handler.
#pragma once
#include <cstdint>

using TimerCallback = void (*)();

// Timer handles as the sound kit's timer service hands them out; -1 when none is free.
int clock_timer_register(TimerCallback cb);
void clock_timer_set_frequency(int handle, uint32_t hz);   // any rate; exact in the long run
void clock_timer_start(int handle);
void clock_timer_stop(int handle);
void clock_timer_release(int handle);
void clock_timer_release_all();                            // every timer stopped and freed

// Microseconds since platform_start: virtual time under the headless host, real time otherwise.
uint64_t clock_now_us();

// An interrupt point for spin loops: delivers what is due; when nothing was, waits for the next
// due event (sleeps under the sdl host, jumps virtual time under the headless host).
void platform_yield();

// Delivers what is due without waiting. Used by hardware reads that are interrupt points.
void clock_poll();

// Waits ms milliseconds; interrupts keep running meanwhile.
void clock_delay_ms(uint32_t ms);

// cli / sti: while disabled, interrupt points deliver nothing; ticks are caught up after enable.
void clock_interrupts_disable();
void clock_interrupts_enable();

// True while a handler is running (interrupt points inside handlers do nothing).
bool clock_in_handler();

// Internal to platform/: time in ns, and the wait of a retrace poll (advances to the next due
// event or retrace edge, delivering what falls due).
uint64_t clock_now_ns();
void clock_wait_step_retrace();
// Resets timers and the scheduler (platform_start).
void clock_reset();

// Marks the run of an interrupt handler (no delivery and no waiting inside it).
struct HandlerScope {
  HandlerScope();
  ~HandlerScope();
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;
};
