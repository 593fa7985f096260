/*
 * Gives out zeroed heap blocks, but only for sizes that pass the check against the configured cap.
 */
#include "platform/memory.h"

#include <cstdlib>

#include "platform/config.h"

bool platform_alloc_allowed(size_t size) {
  // FFFFFFFFh is a 32-bit -1 widened to a 64-bit size_t, so it is refused whatever the cap.
  if (size == 0 || size == size_t(-1) || size == size_t(0xFFFFFFFFu)) return false;
  return uint64_t(size) <= platform_config().alloc_cap;
}

void* platform_alloc(size_t size) {
  if (!platform_alloc_allowed(size)) return nullptr;
  return std::calloc(1, size);
}

void platform_free(void* p) { std::free(p); }
