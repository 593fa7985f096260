#include "tools/mkcd/script_files.h"

#include <cstdio>
#include <string>
#include <vector>

#include "tools/mkcd/clues.h"
#include "tools/mkcd/clubstreet_locations.h"
#include "tools/mkcd/corner_locations.h"
#include "tools/mkcd/clubstreet_locations.h"
#include "tools/mkcd/club_locations.h"
#include "tools/mkcd/downtown_locations.h"
#include "tools/mkcd/hall_ground_locations.h"
#include "tools/mkcd/hall_upper_locations.h"
#include "tools/mkcd/lab_locations.h"
#include "tools/mkcd/poolhall_locations.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/tower_locations.h"
#include "tools/mkcd/nutbar_locations.h"

std::string subtitle_file_text() {
  std::string t = "Subtitle texts: a line \"=id\" names a voice or caption, its lines follow.\n";
  char line[96];
  for (int v = 1; v <= 1853; ++v) {
    std::snprintf(line, sizeof line, "=%d\n[voice %d]\n", v, v);
    t += line;
  }
  for (const char* id : {"1287a", "212a", "690a", "713a", "853a", "1764a", "1833a", "1833b", "noway",
                         "silence1", "vegburg1", "pervy3", "fscreams", "giggle", "fart", "coinpick",
                         "ovenping", "fx1"}) {
    std::snprintf(line, sizeof line, "=%s\n[voice %s]\n", id, id);
    t += line;
  }
  for (const std::string& id : hall_upper_captions()) t += "=" + id + "\n[caption " + id + "]\n";
  for (const std::string& id : lab_captions()) t += "=" + id + "\n[caption " + id + "]\n";
  for (const std::string& id : downtown_captions()) t += "=" + id + "\n[caption " + id + "]\n";
  for (const std::string& id : nutbar_captions()) t += "=" + id + "\n[caption " + id + "]\n";
  for (const std::string& id : poolhall_captions()) t += "=" + id + "\n[caption " + id + "]\n";
  t += "=placeholder1\nA generic thing. Nothing more to say.\n";
  t += "=placeholder2\nJust an object.@ Nothing special.\n";
  t += "=placeholder3\nKicking it does nothing.\n";
  t += "=placeholder4\nOuch.@ It doesn't care.\n";
  // Captions without a voice of the story's locations, keyed by location and row.
  for (const char* id : {"loc3row10", "loc3row31", "loc4row1"}) {
    std::snprintf(line, sizeof line, "=%s\n[caption %s]\n", id, id);
    t += line;
  }
  t += hall_ground_captions();
  t += club_captions();
  t += tower_captions();
  t += corner_captions();
  t += clubstreet_subtitles();
  // The example location's lines: a two-line speech and the menu of its conversation.
  t += "=1900\n[example line 1 of 2]\n[example line 2 of 2]\n";
  t += "=1901\n[example reply]\n";
  t += "=1902\n[example choice: ask]\n";
  t += "=1903\n[example choice: leave]\n";
  return t;
}

LocationSpec placeholder_location_spec(int32_t number) {
  LocationSpec s;
  s.number = number;
  // Two halves of one floor: a new game enters at hotspot 1.
  s.areas.push_back(loc_rect_area(0, 330, 320, 480));
  s.areas.push_back(loc_rect_area(320, 330, 640, 480));
  // A row of narrow strips behind them, so that every entry point an exit of the story names
  // (up to 15) is a waypoint here too.
  for (int32_t a = 2; a < 16; ++a) s.areas.push_back(loc_rect_area(40 * a, 320, 40 * a + 40, 330));
  s.objects.push_back({"object one", 90, 180, 200, 320, 144, 350, 0, {}});
  s.objects.push_back({"object two", 450, 160, 560, 300, 500, 350, 0, {}});
  s.object_records = 2;
  return s;
}

LocationSpec example_location_spec() {
  LocationSpec s;
  s.number = kExampleLocation;
  s.areas.push_back(loc_rect_area(0, 330, 576, 480));
  s.areas.push_back(loc_rect_area(576, 330, 640, 480, 1, "TO 18"));   // the exit, area 1
  s.areas.push_back(loc_rect_area(200, 260, 440, 330));
  s.objects.push_back({"speaker", 90, 180, 200, 320, 144, 350, 0, {}});
  // The box has a background animation: four frames of a block on its lid.
  s.objects.push_back({"box", 400, 180, 520, 320, 460, 350, 0, loc_block_strip(440, 190, 16, 8, 4, 50)});
  s.object_records = 2;
  return s;
}

namespace {

// Voices whose words a player needs to solve a screen puzzle (a phone number, a code, a
// combination): the demo CD's subtitle file gives them these lines in place of the placeholder
// line. A voice the rows show in one slot has its answer on the first line.
struct ClueVoice {
  const char* id;
  std::string lines;
};
const std::vector<ClueVoice>& ClueVoices() {
  static const std::vector<ClueVoice> voices = {
      // Regina, just before she hands over the Nutcracker Suite's number (the phone at 53).
      {"882", std::string("[voice 882]\nRing the Nutcracker Suite on ") + kPhoneNumbers[kSuiteCall - 1] +
                  "\nand say Regina sent you.\n"},
      // Looking at either scrap of paper (the gallery courtyard's, the laboratory's): the cloning code.
      {"1345", std::string("Scribbled in biro: ") + kCloningCode + ". Some sort of code.\n"},
      // Looking at the cloning manual on the laboratory's shelf: the cloning room's combination.
      {"1350", "The cloning manual. Cloning room door: " + combination_text(kCloningRoomLock) + ".\n"},
      // Looking at the power-room door: its combination, scratched beside it.
      {"1376", "Power Room. Someone scratched " + combination_text(kPowerRoomLock) + " by the lock.\n"},
  };
  return voices;
}

std::string with_clues(std::string text) {
  for (const ClueVoice& c : ClueVoices()) {
    const std::string placeholder = std::string("=") + c.id + "\n[voice " + c.id + "]\n";
    const size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), std::string("=") + c.id + "\n" + c.lines);
  }
  return text;
}

}  // namespace

bool mkcd_write_script_files(const std::string& cd_root, std::string& error) {
  const std::string text = with_clues(subtitle_file_text());
  if (!mkcd_write_file(cd_root, "wavs/subtitle.txt", text.data(), text.size(), error)) return false;
  // Every location with rows gets a file, so that any start number can be entered: the demo
  // locations have their own; the others show their number and two objects.
  std::vector<LocationSpec> specs = {example_location_spec()};
  const std::vector<LocationSpec> demo = demo_location_specs();
  for (int32_t n = 0; n <= 130; ++n) {
    bool has_file = n == kExampleLocation;
    for (const LocationSpec& d : demo) has_file = has_file || d.number == n;
    if (!has_file) specs.push_back(placeholder_location_spec(n));
  }
  for (const LocationSpec& s : specs) {
    char name[40];
    std::snprintf(name, sizeof name, "location/dfile%03d.dat", int(s.number));
    if (!mkcd_write_file(cd_root, name, location_file_bytes(s), error)) return false;
  }
  return true;
}
