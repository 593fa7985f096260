// The mouse driver of the virtual PC (INT 33h), fed from relative host motion in mickeys.
#pragma once
#include <cstdint>

struct MouseRegs {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0;
};

// The driver's event handler: called at interrupt points with AX = events of the mask that
// occurred (bit 0 move, 1 left down, 2 left up, 3 right down, 4 right up), BX = buttons,
// CX/DX = cursor (clamped to the ranges), SI/DI = running mickey counts (wrapping at 16 bits).
using MouseHandler = void (*)(const MouseRegs& regs);

// INT 33h functions: 00h reset (AX=FFFFh, BX=buttons; AX=0 without a driver), 01h/02h show/hide
// (no-ops: programs draw their own pointer), 03h buttons and position, 04h set position,
// 05h presses of button BX (0 left, 1 right) since the last 05h for it (AX buttons, BX count,
// CX/DX position at the last press),
// 07h/08h ranges, 0Bh motion counters since the last call (then cleared), 0Ch event handler
// (CX = mask; the handler is set by mouse_set_handler), 1Ah sensitivity, 21h software reset.
void mouse_int33(MouseRegs& regs);
void mouse_set_handler(uint16_t mask, MouseHandler handler);

// Internal, for the hosts: input that arrived.
void mouse_feed_motion(int32_t dx, int32_t dy);
void mouse_feed_button(int button, bool down);   // 0 left, 1 right
void mouse_reset_state();
