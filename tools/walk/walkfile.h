// The walkthrough format: one player action a line, read into steps that keep their line number.
//
//   walk AREA | look OBJ | talk OBJ | take OBJ | kick OBJ | use OBJ | useitem ITEM OBJ | menu K | key NAME |
//   type TEXT | click X Y | rclick | drag X Y DY | lock D1 D2 D3 D4 D5 D6 | wait MS | save NAME | load NAME | quit |
//   expect loc N | expect dispatch L F E O | expect item N | expect exit N | milestone NAME |
//   start ARGS... | pockets ITEM... | got ITEM | lose ITEM | state NAME FILE | handoff FILE
//
// OBJ is an object number or its label in double quotes; `#` starts a comment (outside quotes);
// any action line may end with `@MS`, the virtual milliseconds to wait after it. tools/walk/README.md
// describes every word.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum class WalkAction {
  Start, Walk, Look, Talk, Take, Kick, Use, UseItem, Menu, Key, Type, Click, Wait, Save, Load, Quit,
  ExpectLoc, ExpectDispatch, ExpectItem, ExpectExit, Milestone, Pockets, Got, Lose, State, Handoff,
  Drag, Lock, RightClick,
};

// The full-screen screens of the toolkit (the number lock, the dials, the lift panel, the options
// screen and its choosers) hold the pointer's centre inside these bounds; `drag` and `lock` act
// there, so only points inside them can be reached.
constexpr int32_t kPanelMinX = 16, kPanelMaxX = 624, kPanelMinY = 16, kPanelMaxY = 464;

// An object of the current location: by number, or by its label when `label` is not empty.
struct WalkObject {
  int32_t number = 0;
  std::string label;
};

struct WalkStep {
  int line = 0;                  // 1-based line of the walk file
  WalkAction action = WalkAction::Wait;
  std::vector<int32_t> numbers;  // AREA, ITEM, K, X Y (DY), MS, N, L F E O (-1 = any), pockets, digits
  WalkObject object;             // look/talk/take/kick/use/useitem
  std::string text;              // key name, typed text, save or milestone name
  std::string file;              // state, handoff: a state file beside the walk file
  std::vector<std::string> args; // start: zeb's arguments
  int64_t wait_ms = -1;          // @MS; -1 = the action's default
};

// The verb word of an action as the walk file writes it ("useitem", "expect loc", ...).
const char* WalkActionName(WalkAction action);

// Reads a whole walk file. On the first bad line returns false with a message that starts with
// "line N: ".
bool ParseWalk(const std::string& text, std::vector<WalkStep>& out, std::string& error);
