/*
 * Reads the steady clock; two readings subtracted give elapsed time.
 */
#include "platform/stopwatch.h"

#include <chrono>

// The cast truncates: 1999 ns counts as 1 us.
uint64_t stopwatch_now_us() {
  return uint64_t(std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count());
}
