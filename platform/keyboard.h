// The keyboard of the virtual PC: scan-code set 1, one byte per interrupt.
//
// A press sends its make code, a release make | 80h; extended keys send E0h first. The key pressed
// last repeats its make code while held (typematic: 500 ms, then about 10.9 per second); a newer
// press takes the repeat over, and releasing the repeating key stops all repeating, even while
// other keys are still held. While a program's INT 9
// handler is installed it gets every byte (reading it from port 60h) and nothing reaches the BIOS
// buffer; otherwise the BIOS translates presses to characters in a 15-key buffer.
#pragma once
#include <cstdint>

using KeyboardHandler = void (*)();

// INT 21h 35h/25h for vector 9: the current handler (nullptr = the BIOS) and installing one.
KeyboardHandler keyboard_get_handler();
void keyboard_set_handler(KeyboardHandler handler);

// DOS 0Bh: is a character waiting in the BIOS buffer? (an interrupt point)
bool keyboard_bios_key_waiting();
// DOS 08h: read a character without echo, waiting for one; extended keys give 0, then the
// scan code on the next call.
int keyboard_bios_read();

// The byte latched at port 60h.
uint8_t keyboard_port60();

// Internal, for the hosts. `code` is the set-1 make code, `extended` sends the E0h prefix.
void keyboard_feed(uint8_t code, bool extended, bool pressed);
void keyboard_reset_state();
bool keyboard_is_down(uint8_t code, bool extended);
