/*
 * Hands out memory from one heap block by moving poolUsed forward, and takes it back by moving it
 * down again. InitMemPool has to succeed first, since without a base PoolAlloc returns null.
 */
#include "ray/pool.h"

#include "platform/memory.h"

uint8_t* poolBase = nullptr;
int32_t poolSize = 0;
int32_t poolUsed = 0;
int32_t poolMark = 0;

namespace {

void* heapBlock = nullptr;

// 3 bytes take 4, but 4 take 8. The 64-bit sum cannot overflow for a large n.
int64_t BlockSize(int32_t n) { return (int64_t(n) + 4) & ~int64_t(3); }

}  // namespace

int InitMemPool(int32_t size) {
  if (size < 0) return 0;
  // Four bytes more than asked so that aligning the base never reaches past the block.
  void* block = platform_alloc(size_t(size) + 4);
  if (block == nullptr) return 0;
  // The old pool goes only once the new block exists, so a failed call leaves it usable.
  FreeMemPool();
  heapBlock = block;
  uintptr_t p = reinterpret_cast<uintptr_t>(block);
  poolBase = static_cast<uint8_t*>(block) + ((4 - (p & 3)) & 3);
  poolSize = size;
  poolUsed = 0;
  poolMark = 0;
  return 1;
}

void* PoolAlloc(int32_t n) {
  if (n < 0 || poolBase == nullptr) return nullptr;
  int64_t t = BlockSize(n);
  if (int64_t(poolUsed) + t >= int64_t(poolSize)) return nullptr;
  void* p = poolBase + poolUsed;
  poolUsed = int32_t(poolUsed + t);
  return p;
}

// Needs the same n as the allocation, because no sizes are stored.
int PoolRelease(int32_t n) {
  if (n < 0) return 0;
  int64_t t = BlockSize(n);
  if (int64_t(poolUsed) - t < 0) return 0;
  poolUsed = int32_t(poolUsed - t);
  return 1;
}

void FreeMemPool() {
  platform_free(heapBlock);
  heapBlock = nullptr;
  poolBase = nullptr;
  poolSize = poolUsed = poolMark = 0;
}
