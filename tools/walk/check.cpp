/*
 * Checks a walk against the text of its dispatch trace. ParseTrace reduces the text to numbered
 * entries, and CheckTrace moves through them once, taking for each check the earliest entry that
 * fits one of its alternatives. The first check without a match ends the run with a report.
 */
#include "tools/walk/check.h"

#include <cstdio>
#include <sstream>

std::vector<TraceEntry> ParseTrace(const std::string& text) {
  std::vector<TraceEntry> out;
  std::istringstream in(text);
  std::string line;
  int lineno = 0;
  while (std::getline(in, line)) {
    ++lineno;
    int l = 0, f = 0, e = 0, o = 0;
    if (std::sscanf(line.c_str(), "Loc: %d, Func: %d, Ewes: %d, Object %d", &l, &f, &e, &o) != 4) continue;
    const DispatchKey key{l, f, e, o};
    if (!out.empty()) {
      const DispatchKey& prev = out.back().key;
      // Location 63 directly followed by 3 with the other fields equal is one event. Line numbers
      // count unparsed lines too, so any line in between keeps both entries.
      if (out.back().line == lineno - 1 && prev.loc >= 60 && l == prev.loc - 60 && f == prev.func &&
          e == prev.ewes && o == prev.object)
        continue;
    }
    out.push_back({key, lineno});
  }
  return out;
}

bool DispatchMatches(const DispatchKey& want, const DispatchKey& got) {
  // A negative wanted field matches any value.
  auto field = [](int32_t w, int32_t g) { return w < 0 || w == g; };
  return field(want.loc, got.loc) && field(want.func, got.func) && field(want.ewes, got.ewes) &&
         field(want.object, got.object);
}

WalkVerdict CheckTrace(const CompiledWalk& walk, const std::string& trace_text) {
  WalkVerdict v;
  const std::vector<TraceEntry> trace = ParseTrace(trace_text);
  size_t at = 0;
  for (const WalkCheck& c : walk.checks) {
    // The trace size stands for "not found" and also keeps the outer loop going.
    size_t found = trace.size();
    for (size_t i = at; i < trace.size() && found == trace.size(); ++i)
      for (const DispatchKey& k : c.any_of)
        if (DispatchMatches(k, trace[i].key)) {
          found = i;
          break;
        }
    if (found < trace.size()) {
      // Moving past the match keeps one dispatch from satisfying two checks.
      at = found + 1;
      ++v.checks_passed;
      continue;
    }
    v.failed_line = c.line;
    v.failed_shot = c.shot;
    std::ostringstream r;
    r << "line " << c.line << ": \"" << c.source << "\": no dispatch ";
    for (size_t k = 0; k < c.any_of.size(); ++k) r << (k ? " or " : "") << DispatchText(c.any_of[k]);
    r << " in the trace";
    if (at > 0) r << " after its line " << trace[at - 1].line;
    r << "\n";
    if (!c.shot.empty()) r << "the shot before the action: " << c.shot << ".png\n";
    r << "the trace from there:\n";
    // With 20 entries left, 12 are listed and "8 more" follows.
    size_t shown = 0;
    for (size_t i = at; i < trace.size() && shown < 12; ++i, ++shown)
      r << "  " << trace[i].line << ": " << DispatchText(trace[i].key) << "\n";
    if (at + shown < trace.size()) r << "  ... " << trace.size() - at - shown << " more\n";
    if (shown == 0) r << "  (nothing)\n";
    v.report = r.str();
    return v;
  }
  v.passed = true;
  return v;
}
