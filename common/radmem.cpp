/*
 * Keeps each block's shift in the byte below it, so that RADFREE can recover the heap pointer
 * without a table.
 */
#include "common/radmem.h"

#include <cstddef>

#include "platform/memory.h"

void* RADMALLOC(uint32_t size) {
  if (size == 0 || size == 0xFFFFFFFFu) return nullptr;
  uint64_t total = uint64_t(size) + 16;   // never wraps
  if (!platform_alloc_allowed(size_t(total))) return nullptr;
  auto* block = static_cast<uint8_t*>(platform_alloc(size_t(total)));
  if (!block) return nullptr;
  // An address ending in 4 moves by 12, an aligned one by 16; the step is never 0, which leaves
  // room for result[-1].
  uint8_t step = uint8_t(16 - (reinterpret_cast<uintptr_t>(block) & 15));
  uint8_t* result = block + step;
  result[-1] = step;
  return result;
}

void RADFREE(void* pointer) {
  if (!pointer) return;
  auto* p = static_cast<uint8_t*>(pointer);
  platform_free(p - p[-1]);
}
