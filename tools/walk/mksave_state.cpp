/*
 * Turns a state text into the engine's global game variables and from there into the bytes of a
 * save. Both public writers lead to WriteState, which maps the install directory, lets ApplyState
 * reset and fill the variables, encodes them, decodes the bytes again as a check and only then
 * replaces the target file. ApplyState tries each name as an item list, then as an entry of the
 * scalar table, then as a story flag. The variables belong to the whole process, so two states
 * cannot be prepared side by side.
 */
#include "tools/walk/mksave_state.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <vector>

#include "engine/daycycle.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/locfile.h"
#include "engine/runtime.h"
#include "engine/savefile.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "platform/dosfs.h"
#include "platform/replace_file.h"
#include "script/storyflags.h"
#include "tools/walk/options_input.h"

namespace {

// The new game's state: what the program sets before its first location, and what the new game
// enters location 92 with.
void NewGame(bool sound_configured) {
  ResetStoryFlags();
  WorkoutCharOffsets();
  Loc = Room = 92;
  Hspot = 1;
  Dir = 0;
  Speedok = 8;
  zebmoney = 2;
  dayhits = scriptsnewday = 0;
  CodeManual_Taken = Code1_Taken = 0;
  oldroom = 0;
  // Both variables change together, here and in the text_on entry of kScalars.
  text_on = texton = sound_configured ? 0 : 1;
  sfvol = 255;
  // The same value the delayskip setter derives for 0, so a text that names delayskip = 0 changes
  // nothing.
  DelayOn = 900;
  delayskip = 0;
  doomend = 0;
}

// Takes a whole decimal number within lo..hi, both included, and leaves `out` alone on failure.
// "12x" fails because `end` stops at the x. The empty string needs its own test, since strtol
// would give 0 for it with `end` at the terminator.
bool ParseInt(const std::string& s, long lo, long hi, int32_t& out) {
  if (s.empty()) return false;
  // strtol sets errno on overflow but does not clear it on success, so a stale value would make a
  // good number fail.
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (*end != 0 || errno != 0 || v < lo || v > hi) return false;
  out = int32_t(v);
  return true;
}

// A name with one integer value: where it goes and its range.
struct Scalar {
  const char* name;
  int32_t lo, hi;
  // Lambdas without captures convert to this plain pointer, so one entry can set two variables or
  // derive a second one.
  void (*set)(int32_t);
  const char* range;   // for the message
};

// The range texts are written by hand, so a changed bound, or a changed kLastRoom, needs its text
// changed too. The table holds only bounds; the step of 13 for facing is checked in ApplyState.
const Scalar kScalars[] = {
    {"location", 0, kLastRoom, [](int32_t v) { Loc = Room = v; }, "0..130"},
    {"hotspot", 0, 31, [](int32_t v) { Hspot = v; }, "0..31"},
    {"facing", 0, 91, [](int32_t v) { Dir = v; }, "0, 13, ..., 91"},
    {"speed", 1, 255, [](int32_t v) { Speedok = v; }, "1..255"},
    {"zebmoney", 0, 999, [](int32_t v) { zebmoney = v; }, "0..999"},
    {"dayhits", 0, 9, [](int32_t v) { dayhits = v; }, "0..9"},
    {"scriptsnewday", 0, 2, [](int32_t v) { scriptsnewday = v; }, "0..2"},
    {"CodeManual_Taken", 0, 1, [](int32_t v) { CodeManual_Taken = v; }, "0..1"},
    {"Code1_Taken", 0, 1, [](int32_t v) { Code1_Taken = v; }, "0..1"},
    {"oldroom", -2, kLastRoom, [](int32_t v) { oldroom = v; }, "-2..130"},
    {"text_on", 0, 1, [](int32_t v) { text_on = texton = v; }, "0..1"},
    {"sfvol", 0, 255, [](int32_t v) { sfvol = v; }, "0..255"},
    {"delayskip", 0, 10, [](int32_t v) {
       delayskip = v;
       // 0 and 1 both give 900, and each step above 1 takes off 50: 2 gives 850 and 10 gives 450.
       DelayOn = 900 - 50 * (std::max(v, 1) - 1);
     }, "0..10"},
};

// Null when no flag matches. AM_SOUND is passed over, so a text that names it ends in the
// unknown-name error.
const StoryFlag* FindFlag(const std::string& name) {
  for (const StoryFlag& f : kStoryFlags)
    if (name == f.name && std::strcmp(f.name, "AM_SOUND") != 0) return &f;
  return nullptr;
}

// One item of a list: ITEM, or ITEM:USES when `uses` is given. False with the reason.
bool ParseItem(const std::string& word, bool allow_empty, int32_t& item, int32_t* uses, std::string& why) {
  // Without a colon this is npos and substr takes the whole word, so both forms share one item
  // check. "12:5" gives item 12 with 5 uses.
  const size_t colon = word.find(':');
  if (!ParseInt(word.substr(0, colon), allow_empty ? 0 : 1, kItemEntries - 1, item)) {
    why = "\"" + word + "\" is not an item (1..47" + std::string(allow_empty ? ", 0 = an empty pocket" : "") + ")";
    return false;
  }
  if (colon == std::string::npos) return true;
  // A null `uses` comes from the received list, where any colon is refused. "0:5" is refused too,
  // as an empty pocket has no uses.
  if (!uses || item == 0 || !ParseInt(word.substr(colon + 1), 1, 256, *uses)) {
    why = "\"" + word + "\": uses left are written ITEM:USES with USES 1..256, in the pockets only";
    return false;
  }
  return true;
}

// Dropping '\r' makes lines that end in CR LF read like those that end in LF.
std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

}  // namespace

bool ApplyState(const std::string& text, bool sound_configured, std::string& error) {
  NewGame(sound_configured);
  // Copied before any line is read, because a pockets line clears InventPockets and the marking
  // below still has to know the starting items.
  const std::array<int32_t, kPockets> new_game_pockets = InventPockets;
  std::set<std::string> named;
  // Kept across the whole text, so the two lists are checked against each other whichever comes
  // first.
  std::set<int32_t> carried_items, received_items, uses_given;
  std::istringstream in(text);
  std::string raw;
  int lineno = 0;
  // Holds lineno by reference, so the message names the line being read at the time of the call.
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineno) + ": " + why;
    return false;
  };
  while (std::getline(in, raw)) {
    ++lineno;
    const std::string line = Trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return fail("expected NAME = VALUE");
    const std::string name = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
    if (name.empty() || value.empty()) return fail("expected NAME = VALUE");
    if (!named.insert(name).second) return fail(name + " is named twice");

    if (name == "pockets" || name == "received") {
      const bool pockets = name == "pockets";
      // The line replaces the new game's pockets instead of adding to them; pockets past the end
      // of the list stay empty.
      if (pockets) InventPockets.fill(0);
      std::istringstream words(value);
      std::vector<std::string> list;
      for (std::string w; words >> w;) list.push_back(w);
      // This also keeps InventPockets[i] below inside the array.
      if (pockets && list.size() > size_t(kPockets)) return fail("more than 30 pockets");
      for (size_t i = 0; i < list.size(); ++i) {
        int32_t item = 0, uses = 0;
        std::string why;
        if (!ParseItem(list[i], pockets, item, pockets ? &uses : nullptr, why)) return fail(why);
        // An empty pocket stops here, since item - 1 would index before the arrays below.
        if (item == 0) continue;
        // The story may carry an item in two pockets; the uses left belong to the item.
        const bool carried = carried_items.count(item) != 0;
        if (!pockets && (received_items.count(item) || carried))
          return fail("item " + std::to_string(item) + " is named twice");
        if (pockets && received_items.count(item))
          return fail("item " + std::to_string(item) + " is named twice");
        if (pockets) {
          InventPockets[i] = item;
          carried_items.insert(item);
          if (uses > 0) {
            // "5:3 5" is accepted and "5:3 5:3" is not, even though the numbers agree.
            if (!uses_given.insert(item).second)
              return fail("the uses left of item " + std::to_string(item) + " are given twice");
            // Stored one lower than written: ITEM:1 stores 0 and ITEM:256 stores 255.
            InventLife[size_t(item - 1)] = uses - 1;
          }
        } else {
          received_items.insert(item);
        }
        // Items the story handed over are marked as received, so that it does not hand them again;
        // the items a new game starts with count only when `received` names them.
        const bool starts_with = std::find(new_game_pockets.begin(), new_game_pockets.end(), item) != new_game_pockets.end();
        // The slot of an item is its number less one and holds the number itself, so item 12 puts
        // 12 in slot 11.
        if (!pockets || !starts_with) InventTracker[size_t(item - 1)] = item;
      }
      continue;
    }

    bool done = false;
    for (const Scalar& s : kScalars) {
      if (name != s.name) continue;
      int32_t v = 0;
      // ParseInt comes first, so v is set before the remainder is taken: facing 26 passes and 27
      // is refused.
      if (!ParseInt(value, s.lo, s.hi, v) || (name == "facing" && v % 13 != 0))
        return fail(name + " = " + value + ": out of range (" + s.range + ")");
      s.set(v);
      done = true;
    }
    if (done) continue;

    // The scalar table wins where both tables know a name.
    if (const StoryFlag* flag = FindFlag(name)) {
      int32_t v = 0;
      const bool is_day = name == "day";
      if (!ParseInt(value, is_day ? 1 : INT32_MIN, is_day ? 3 : INT32_MAX, v))
        return fail(name + " = " + value + (is_day ? ": out of range (1..3)" : ": not a 32-bit integer"));
      *flag->value = v;
      continue;
    }
    return fail("unknown name \"" + name + "\"");
  }
  return true;
}

namespace {

// Puts the state into the game's variables inside the install directory and writes it as a save
// (`handoff` false) or as the hand-off file, through the checks the game's loader makes.
bool WriteState(const std::string& install_dir, const std::string& path, bool handoff, const std::string& text,
                std::string& error) {
  // Has to come before the dos_exists calls, which look up bare names on the drive mapped here.
  if (!dosfs_init("C=" + install_dir, install_dir, error)) return false;
  const char* folder = handoff ? "sound" : "SAVE";
  if (!dos_exists("ip.dat") || !dos_exists(folder)) {
    error = install_dir + " is not an install directory with a " + folder + " folder";
    return false;
  }
  // The presence of dig.ini counts as configured sound, which turns subtitles off unless the text
  // sets text_on.
  if (!ApplyState(text, dos_exists("dig.ini"), error)) return false;
  // CaptureSave takes its values from the variables ApplyState has just set, so nothing may change
  // them between the two calls.
  const std::string bytes = EncodeSave(CaptureSave(), handoff);
  SaveImage check;
  if (!DecodeSave(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), handoff, check, error)) {
    error = "the game would refuse this state: " + error;
    return false;
  }
  return replace_file(path, bytes, &error) == WriteFault::kNone;
}

}  // namespace

bool WriteStateSave(const std::string& install_dir, const std::string& name, const std::string& text,
                    std::string& error) {
  // Refused before SaveFilePath builds a path from the name.
  if (!ListableSaveName(name)) {
    error = "\"" + name + "\" is not a save name the load chooser lists (1 to 8 of 0-9, A-Z and '-')";
    return false;
  }
  return WriteState(install_dir, SaveFilePath(name), false, text, error);
}

bool WriteStateHandoff(const std::string& install_dir, const std::string& text, std::string& error) {
  return WriteState(install_dir, kHandoffFile, true, text, error);
}
