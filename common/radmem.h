// The memory hooks the programs hand to the video kit (SMACKSETMEMORY): blocks aligned to 16
// bytes, each remembering how far it was moved from the start of its heap block.
#pragma once
#include <cstdint>

// Null for 0 and 0xFFFFFFFF bytes and when the heap cannot give size + 16 bytes; otherwise a
// 16-byte aligned block 1..16 bytes into a heap block of size + 16, the distance in the byte
// before it.
void* RADMALLOC(uint32_t size);
// Gives a block of RADMALLOC back; null does nothing.
void RADFREE(void* pointer);
