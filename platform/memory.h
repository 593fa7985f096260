// Program allocations on the virtual PC, with a DOS-like cap: a request of (size_t)-1, or above
// VORLIX_ALLOC_CAP bytes, fails instead of succeeding through the host's over-commit.
#pragma once
#include <cstddef>

void* platform_alloc(size_t size);    // zero-filled; nullptr on failure or size 0
void platform_free(void* p);          // nullptr is fine
bool platform_alloc_allowed(size_t size);
