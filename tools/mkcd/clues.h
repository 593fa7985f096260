// The answers of the story's screen puzzles as the demo CD draws them where a player reads them:
// subtitles carry them too, but those are off whenever sound is set up. The answers themselves
// are the ones the phone, the console and the locks accept.
#pragma once
#include <string>

#include "screens/qelbert2.h"
#include "script/lab/locks.h"

// A lock's combination as its wheels read from left to right: "4 8 1 5 2 6".
inline std::string combination_text(const LockCombination& lock) {
  std::string s;
  for (int32_t w : lock.wheel) s += (s.empty() ? "" : " ") + std::to_string(w);
  return s;
}
