// Turns walk steps into the headless host's input script (VORLIX_INPUT) and the list of
// dispatches the run must show, using the location files for the click points.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/walk/walkfile.h"

// Reads location file N's bytes; false with a message when there is none.
using LocationSource = std::function<bool(int32_t number, std::vector<uint8_t>& bytes, std::string& error)>;
// Location files as the CD folder holds them ("location/dfileNNN.dat").
LocationSource CdLocations(const std::string& cd_root);

// The frame period (microseconds) of a video on the CD, named as the game opens it
// ("smack\\hits\\HITS_LE1.smk"); false when the CD has no such video.
using VideoSource = std::function<bool(const std::string& name, int64_t& frame_us)>;
// Videos as the CD folder holds them, the period read from the file's header.
VideoSource CdVideos(const std::string& cd_root);

// One dispatch of the trace; -1 in a field matches any value.
struct DispatchKey {
  int32_t loc = -1, func = -1, ewes = -1, object = -1;
};
std::string DispatchText(const DispatchKey& key);   // "Loc: 92, Func: 1, Ewes: 0, Object 3"

// What a walk line must cause: one of `any_of`, after the dispatch the line before it matched.
struct WalkCheck {
  int line = 0;
  std::string source;   // the line as written
  std::string shot;     // the shot taken before the action ("" when none)
  std::vector<DispatchKey> any_of;
};

// One run of zeb.
struct CompiledWalk {
  std::vector<std::string> zeb_args{"92"};   // `start`, else a new game at 92
  std::vector<std::pair<std::string, std::string>> states;   // `state NAME FILE`: saves written before the run
  std::string handoff;                        // `handoff FILE`: the hand-off file written before the run
  std::string input;                          // the input script
  std::vector<WalkCheck> checks;              // in walk order
  std::vector<std::string> milestones;        // shot names of the `milestone` lines
  uint64_t end_ms = 0;                        // virtual time after the last line's wait
  int expected_exit = -1;                     // `expect exit`, -1 = not checked
  bool quits = false;                         // the walk ends the program itself
};

// The waits each action kind gets when its line has no @MS.
uint64_t DefaultWaitMs(WalkAction action);

// What a walk is compiled against besides its text: the location files, the state files beside
// the walk file (by name), the names in the install's save folder before the first run, and the
// CD's videos (the information videos' lengths; without them such a video counts as absent).
struct WalkWorld {
  LocationSource locations;
  std::function<bool(const std::string& file, std::string& text, std::string& error)> states;
  std::vector<std::string> saves;
  VideoSource videos;
};

// One compiled run per `start` (a walk may run zeb again in the same install after a run ended
// with `quit` or `expect exit`). `source_text` (the walk file's text) supplies the lines quoted in
// the checks. On a line that names something the location files do not have, returns false with
// "line N: ...".
bool CompileWalk(const std::vector<WalkStep>& steps, const std::string& source_text, const WalkWorld& world,
                 std::vector<CompiledWalk>& runs, std::string& error);
