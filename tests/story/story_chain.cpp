/*
 * Joins walk texts line by line, recording for each joined line the file and line it came from.
 * ChainWalkFiles hands the files in order to AppendWalk, which asks FindPrelude what to drop and
 * compares a loaded location with the last one expected so far. Failures return false with the
 * reason in `error`.
 */
#include "tests/story/story_chain.h"

#include <algorithm>
#include <sstream>

#include "tests/support/support.h"
#include "tools/walk/walkfile.h"

std::vector<std::string> WalkLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

int LastExpectedLoc(const std::string& text) {
  std::vector<WalkStep> steps;
  std::string error;
  if (!ParseWalk(text, steps, error)) return -1;
  int loc = -1;
  for (const WalkStep& s : steps)
    if (s.action == WalkAction::ExpectLoc) loc = s.numbers[0];
  return loc;
}

std::string ChainedWalk::Where(int line) const {
  return line >= 1 && size_t(line) <= origin.size() ? origin[size_t(line - 1)] : "line " + std::to_string(line);
}

bool FindPrelude(const std::string& name, const std::string& text, WalkPrelude& out, std::string& error) {
  out = WalkPrelude{};
  std::vector<WalkStep> steps;
  if (!ParseWalk(text, steps, error)) {
    error = name + ": " + error;
    return false;
  }
  bool after_load = false;
  for (const WalkStep& s : steps) {
    switch (s.action) {
      case WalkAction::Start:
      case WalkAction::State:
      case WalkAction::Handoff:
      case WalkAction::Pockets:
        after_load = false;
        break;
      case WalkAction::Load:
        after_load = true;
        break;
      case WalkAction::ExpectLoc:
        // Without a `load` just before it, an `expect loc` is the first real step; returning here
        // keeps its line out of the prelude.
        if (!after_load) return true;
        out.loaded_loc = s.numbers[0];
        after_load = false;
        break;
      default:
        return true;
    }
    out.lines.push_back(s.line);
  }
  return true;
}

bool AppendWalk(ChainedWalk& walk, const std::string& name, const std::string& text, std::string& error) {
  WalkPrelude prelude;
  if (!FindPrelude(name, text, prelude, error)) return false;
  // A caller that has already filled `origin` makes even its first file a later one, which loses
  // its prelude.
  const bool first = walk.origin.empty();
  if (!first && prelude.loaded_loc >= 0) {
    // The file must go on where the walk so far ends.
    const int last_loc = LastExpectedLoc(walk.text);
    if (last_loc != prelude.loaded_loc) {
      error = name + " starts at location " + std::to_string(prelude.loaded_loc) + ", but the walk before it ends at " +
              std::to_string(last_loc);
      return false;
    }
  }
  const std::vector<std::string> lines = WalkLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int line = int(i + 1);
    if (!first && std::find(prelude.lines.begin(), prelude.lines.end(), line) != prelude.lines.end()) continue;
    walk.text += lines[i] + "\n";
    walk.origin.push_back(name + ":" + std::to_string(line));
  }
  return true;
}

bool ChainWalkFiles(const std::string& dir, const std::vector<std::string>& names, ChainedWalk& out,
                    std::string& error) {
  out = ChainedWalk{};
  for (const std::string& name : names) {
    const std::string text = read_text(dir + "/" + name);
    if (text.empty()) {
      error = "cannot read " + dir + "/" + name;
      return false;
    }
    // On failure `out` keeps the files joined before this one.
    if (!AppendWalk(out, name, text, error)) return false;
  }
  return true;
}
