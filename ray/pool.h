// The memory pool: one block taken at start-up, handed out by a bump allocator. The most recent
// blocks can be given back in reverse order; the grid builder rewinds to `poolMark`.
#pragma once
#include <cstdint>

extern uint8_t* poolBase;
extern int32_t poolSize;
extern int32_t poolUsed;
extern int32_t poolMark;

// 1 when the block of `size` bytes was allocated (zero-filled), 0 when it was not.
int InitMemPool(int32_t size);
// n bytes take (n + 4) & ~3; null when the block would reach the pool's end.
void* PoolAlloc(int32_t n);
// Gives back the most recent block of an n-byte request; 0 when more than is in use.
int PoolRelease(int32_t n);
// Frees the heap block (tests only; the program keeps it until exit).
void FreeMemPool();
