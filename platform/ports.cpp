/*
 * Routes port reads and writes by number to the display and the keyboard, and holds no state of
 * its own.
 */
#include "platform/ports.h"

#include "platform/display.h"
#include "platform/keyboard.h"

uint8_t port_in8(uint16_t port) {
  switch (port) {
    case 0x3C7: case 0x3C8: case 0x3C9: case 0x3DA:
      return display_port_in(port);
    case 0x60:
      return keyboard_port60();
    default:
      return 0xFF;
  }
}

void port_out8(uint16_t port, uint8_t value) {
  switch (port) {
    // 3DAh is missing here, unlike in port_in8: a write to it falls through to the default and is
    // dropped.
    case 0x3C7: case 0x3C8: case 0x3C9:
      display_port_out(port, value);
      break;
    default:   // 20h (end of interrupt) and anything else: accepted and ignored
      break;
  }
}
