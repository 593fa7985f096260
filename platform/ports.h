// I/O ports of the virtual PC the programs use:
//   3C7h DAC read index, 3C8h DAC write index, 3C9h DAC data (6-bit components),
//   3DAh input status 1 (bit 3: vertical retrace), 60h keyboard data, 20h interrupt controller.
// Reading 3DAh, 60h is an interrupt point outside handlers. Unknown ports read FFh, writes are dropped.
#pragma once
#include <cstdint>

uint8_t port_in8(uint16_t port);
void port_out8(uint16_t port, uint8_t value);
