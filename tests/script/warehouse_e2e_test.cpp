// The hand-overs through the real programs on the demo CD: a save written by the test is loaded
// through the options screen; from the warehouse the door, the doorway's pass-through and the
// warehouse door end zeb with 50; from the sewer the freed hero's three kicks write the hand-off
// file (over what 100 interrupted hand-overs left) and end zeb with 40, ray runs its sewer level
// on the same install directory, and zeb started with "doomend" carries the story on at the
// gallery door.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/daycycle.h"
#include "engine/calllib.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/savefile.h"
#include "engine/startup.h"
#include "platform/dosfs.h"
#include "script/script.h"
#include "tests/engine/zeb_cd.h"
#include "tests/support/input_script.h"
#include "tests/support/support.h"

namespace {

// F6, the load row, the first saved game listed, OK; the loaded location is then on screen with
// the pointer back in the middle.
void LoadFirstSave(Input& in) {
  in.key("F6").wait(1500).click(320, 164).wait(1500).click(300, 138).click(243, 367).wait(2500);
  in.x = 320;
  in.y = 240;
}

// A new game's state at `room` with the changes `story` makes, as the save file holds it.
std::string SaveAt(int32_t room, void (*story)()) {
  ResetStoryFlags();
  WorkoutCharOffsets();
  zebmoney = 2;
  doomend = 0;
  oldroom = 0;
  dayhits = scriptsnewday = 0;
  text_on = texton = 1;
  Loc = Room = room;
  Hspot = Dir = 0;
  Speedok = 5;
  story();
  return EncodeSave(CaptureSave(), false);
}

TEST(WarehouseE2E, FromTheWarehouseTheDoorwayPassesThroughToTheDoorAndZebEndsWithFifty) {
  ZebCd cd;
  write_text(cd.install + "/save/W119.ZEB", SaveAt(119, [] {
               day = 2;
               doomend = 3;
             }));
  Input in;
  LoadFirstSave(in);
  in.key("U").click(262, 180).wait(9000);   // the door from day 2 on: 118, 120, then 117
  in.key("U").click(330, 170).wait(6000);   // the warehouse door
  RunResult r = cd.zeb({"10"}, in.text, {{"VORLIX_TRACE", "1"}, {"VORLIX_STOP_MS", "60000"}});
  EXPECT_EQ(r.exit_code, 50) << r.err << r.out;
  const std::string trace = read_text(cd.install + "/dlog.txt");
  size_t at = 0;
  for (const char* line : {"Loc: 119, Func: 11,", "Loc: 119, Func: 4, Ewes: 0, Object 4", "Loc: 118, Func: 11,",
                           "Loc: 120, Func: 11,", "Loc: 120, Func: 13, Ewes: 1, Object 10", "Loc: 117, Func: 11,",
                           "Loc: 117, Func: 13, Ewes: 2, Object 1"}) {
    const size_t found = trace.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << "\n" << trace;
    at = found;
  }
  EXPECT_FALSE(std::filesystem::exists(cd.install + "/sound/vek_dont.wav"));
}

// The third kick with the "sound" folder read-only: the hand-off file cannot be written, so the
// game goes on at the pipe (the quit row is still there to click) and the old file stays; with
// the folder writable again the same kick hands over with 40.
TEST(WarehouseE2E, AHandoffFileThatCannotBeWrittenKeepsTheGameAtThePipeUntilItCan) {
  ZebCd cd;
  write_text(cd.install + "/save/S116.ZEB", SaveAt(116, [] {
               ZEB_FREE = 1;
               PIPE = 2;
             }));
  const std::string sound = cd.install + "/sound", handoff = sound + "/vek_dont.wav";
  write_text(handoff, "the old file");
  Input in;
  LoadFirstSave(in);
  in.key("A").click(530, 200).wait(40000);
  const std::string input = in.text + F6Quit(in.t);
  const Env env = {{"VORLIX_STOP_MS", std::to_string(in.t + 10000)}};
  std::filesystem::permissions(sound, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  RunResult r = cd.zeb({"10"}, input, env);
  std::filesystem::permissions(sound, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");
  EXPECT_NE(r.err.find("(read-only)"), std::string::npos) << r.err;
  EXPECT_EQ(read_text(handoff), "the old file");

  r = cd.zeb({"10"}, input, env);
  EXPECT_EQ(r.exit_code, 40) << r.err;
  EXPECT_EQ(read_text(handoff).size(), kHandoffFileBytes + kTrailerBytes);
}

TEST(WarehouseE2E, TheSewerHandsOverToTheSewerLevelAndTheStoryComesBackAtTheGalleryDoor) {
  ZebCd cd;
  constexpr int32_t kPocket = 3;
  write_text(cd.install + "/save/S116.ZEB", SaveAt(116, [] {
               day = 2;
               InventPockets[kPocket] = 11;
               InventTracker[11 - 1] = 11;
             }));
  Input in;
  LoadFirstSave(in);
  // Item 11 from the inventory (the use verb shows its icon), used on the restraints.
  in.key("U").click(620, 460).wait(1700);
  in.click(InventCellPos(kPocket).x + 24, InventCellPos(kPocket).y + 32).wait(800);
  in.x = 320;
  in.y = 240;
  in.click(410, 200).wait(5000);
  for (int kick = 0; kick < 3; ++kick) in.key("A").click(530, 200).wait(5000);
  // What 100 interrupted hand-overs left beside the hand-off file: the hand-over removes it all.
  const std::string sound = cd.install + "/sound";
  write_text(cd.dir.path + "/outside", "precious");
  plant_stale_temporaries(sound, "vek_dont.wav", cd.dir.path + "/outside");
  RunResult r = cd.zeb({"10"}, in.text, {{"VORLIX_TRACE", "1"}, {"VORLIX_STOP_MS", "60000"}});
  ASSERT_EQ(r.exit_code, 40) << r.err << r.out << read_text(cd.install + "/dlog.txt");
  for (const auto& e : std::filesystem::directory_iterator(sound))
    EXPECT_EQ(e.path().filename().string().find(".$"), std::string::npos) << e.path();
  EXPECT_EQ(read_text(cd.dir.path + "/outside"), "precious");

  // The hand-off file: the records, then the trailer, with the freed hero and the kicks.
  const std::string handoff = read_text(cd.install + "/sound/vek_dont.wav");
  ASSERT_EQ(handoff.size(), kHandoffFileBytes + kTrailerBytes);
  std::string error;
  ASSERT_TRUE(dosfs_init("C=" + cd.install, cd.install, error)) << error;
  ResetStoryFlags();
  WorkoutCharOffsets();
  doomload();   // the reader location 1 uses
  EXPECT_EQ(ZEB_FREE, 1);
  EXPECT_EQ(PIPE, 2);
  EXPECT_EQ(day, 2);
  EXPECT_EQ(oldroom, 116);
  EXPECT_EQ(object_in_inventory(11), 0);

  // The 3D program on the same install directory, quit at once.
  write_text(cd.dir.path + "/ray.txt", "1000 key Esc\n1300 key Y\n");
  RunResult ray = run_program(built("ray"), {"93"},
                              {{"VORLIX_DRIVES", cd.drives}, {"VORLIX_INPUT", cd.dir.path + "/ray.txt"}}, cd.install);
  EXPECT_EQ(ray.exit_code, 186) << ray.err;
  EXPECT_EQ(read_text(cd.install + "/sound/vek_dont.wav"), handoff);

  // Back in the adventure: the gallery door reads the file and its scene ends in the living room.
  // The living-room door was never unlocked (LR_LOCKED 0 in the file), yet after the return from
  // the 3D section it opens: the use verb on it (the verb pointer's hot spot lies 22, 17 up and
  // left of the mouse) takes the hero out to the upper corridor.
  EXPECT_EQ(LR_LOCKED, 0);
  // With a sound device the scene's lines end with their voices.
  RunResult s = run_program(built("setsound"), {"--device", "default"}, {}, cd.install, 20);
  ASSERT_EQ(s.exit_code, 0) << s.err;
  Input back;
  back.t = 8000;
  back.key("U");
  back.line("move -1000 -1000");   // from the top left corner, wherever the pointer was
  back.x = back.y = 0;
  back.t += 100;
  back.click(348 + 22, 200 + 17).wait(6000);
  r = cd.zeb({"1", "doomend"}, back.text + F6Quit(back.t), {{"VORLIX_TRACE", "1"}, {"VORLIX_STOP_MS", "30000"}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");
  const std::string trace = read_text(cd.install + "/dlog.txt");
  size_t at = 0;
  for (const char* line : {"Loc: 1, Func: 11,", "Loc: 92, Func: 11,", "Loc: 92, Func: 4, Ewes: 0, Object 6",
                           "Loc: 92, Func: 13, Ewes: 100, Object 100", "Loc: 63, Func: 11,"}) {
    const size_t found = trace.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << "\n" << trace;
    at = found;
  }
}

}  // namespace
