// The story's walk files joined into the walks of the whole story. Each day's walk file begins
// where the one before it ends, but can also be run on its own: it then starts with a prelude
// that brings zeb there (a `start` at a quiet location, the `load` of a save written from a state
// file, the `expect loc` of the loaded location, the `pockets` it assumes). Joined, the later
// files lose that prelude, so that one run plays on from the end of the file before; the walk
// files stay the only source of the story's steps.
#pragma once
#include <string>
#include <vector>

struct ChainedWalk {
  std::string text;                  // the joined walk
  std::vector<std::string> origin;   // for each of its lines (0-based): "day2.walk:14"
  // Where a line of the joined walk comes from ("day2.walk:14"), for reports.
  std::string Where(int line) const;
};

// The text's lines, without their line ends.
std::vector<std::string> WalkLines(const std::string& text);

// The location a walk expects last (-1 for none, or when the text is no walk).
int LastExpectedLoc(const std::string& text);

// The lines of a walk file before its first step that are there only to run it on its own:
// `start`, `load`, `state`, `handoff` and `pockets`, and the `expect loc` that checks a load's
// location. `loaded_loc` is that location (-1 when the prelude loads nothing). False with
// "FILE: line N: ..." when the file is no walk.
struct WalkPrelude {
  std::vector<int> lines;   // 1-based line numbers
  int loaded_loc = -1;
};
bool FindPrelude(const std::string& name, const std::string& text, WalkPrelude& out, std::string& error);

// Appends a walk file to `walk`: the first file whole, each later one without its prelude. A
// later file that loads a location other than the one the walk so far last expects does not
// continue it: false with the reason.
bool AppendWalk(ChainedWalk& walk, const std::string& name, const std::string& text, std::string& error);

// The joined walk of the files in `dir`, in order.
bool ChainWalkFiles(const std::string& dir, const std::vector<std::string>& names, ChainedWalk& out,
                    std::string& error);
