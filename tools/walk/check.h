// Matches a compiled walk's checks against the dispatch trace ("dlog.txt") of its run, in order.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/walk/compile.h"

// One dispatch of the trace with its line (1-based) in the trace file. The second dispatcher's
// echo of an event of locations 60..130 (the same event less 60) is not an entry of its own.
struct TraceEntry {
  DispatchKey key;
  int line = 0;
};
std::vector<TraceEntry> ParseTrace(const std::string& text);

bool DispatchMatches(const DispatchKey& want, const DispatchKey& got);

struct WalkVerdict {
  bool passed = false;
  size_t checks_passed = 0;   // checks matched before the first that failed
  int failed_line = 0;        // walk file line of the first failed check (0 = none)
  std::string failed_shot;    // the shot taken before its action ("" when the line has none)
  std::string report;         // what was missing and what the trace holds after the last match
};

// Each check must match a dispatch after the one the check before it matched.
WalkVerdict CheckTrace(const CompiledWalk& walk, const std::string& trace_text);
