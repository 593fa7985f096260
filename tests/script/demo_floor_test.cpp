// Every place the location scripts leave the hero lies on the floor of the location file the demo
// CD holds for that location. Each row of each location runs once, from a fresh visit of its
// location (the hero put at the walk-to point of the row's object when that point is floor, so
// that an at-object guard lets the body run); after every pass of the frame loop the hero's
// position, the entry point of a location just entered and the end point of a parked hero
// animation are tested against the floor grid of the location file on the CD. The same run notes
// every room video and stamp the handlers open, with its place, for the place table of the CD's
// room videos.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "engine/frameloop.h"
#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/locfile.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/walk.h"
#include "platform/clock.h"
#include "platform/scheduler.h"
#include "script/dispatch.h"
#include "screens/overlays.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/engine/zeb_fixture.h"
#include "tests/script/seam.h"
#include "tests/script/video_opens.h"
#include "tests/support/support.h"
#include "tools/mkcd/location_files.h"
#include "tools/mkcd/script_files.h"
#include "tools/mkcd/video_files.h"

namespace {

// Passes a row may take; rows that loop a video for ever are cut off here.
constexpr int32_t kMaxPasses = 1500;

LocationRows RowsOf(int32_t location) {
  if (location < kFirstHalfLocations) return FirstHalfRows[size_t(location)];
  if (location >= 60 && location < 60 + kSecondHalfLocations) return SecondHalfRows[size_t(location - 60)];
  return {};
}

// The floor of a location file: the grid cell under a screen point holds an area the walk block
// knows.
struct FileFloor {
  std::vector<uint8_t> bytes;
  int32_t first_row = 0, rows = 0, areas = 0;
  explicit FileFloor(std::vector<uint8_t> b) : bytes(std::move(b)) {
    LocationFile file;
    std::string error;
    EXPECT_TRUE(ParseLocationFile(bytes.data(), bytes.size(), file, error)) << error;
    first_row = file.first_floor_row;
    rows = file.floor_rows;
    areas = file.areas;
  }
  bool On(int32_t x, int32_t y) const {
    const int32_t row = y / 2 - 1 - first_row;
    if (x < 0 || x > 639 || y < 0 || y > 479 || row < 0 || row >= rows) return false;
    // The grid: 76,798 cells from byte 38 of the floor block, which starts at byte 17.
    const size_t at = size_t(row) * 320 + size_t(x / 2);
    return at < 76798 && bytes[17 + 38 + at] < areas;
  }
};

// Runs every location's rows once; the tests below read what the run found.
struct DemoRun {
  std::optional<Scene> scene;
  std::map<int32_t, FileFloor> floors;
  std::vector<std::string> faults;   // in the order found, each once
  std::string doing;   // the row under way, for the messages

  // The seam's scene on a CD with every location file of the demo CD.
  void Prepare() {
    scene.reset();
    scene.emplace(18);
    std::string error;
    ASSERT_TRUE(mkcd_write_zeb_locations(scene->cd.dir.path, error)) << error;
    ASSERT_TRUE(mkcd_write_script_files(scene->cd.dir.path, error)) << error;
    // Location 1's set-up reads the hand-off file back; it holds a subtitle time the game can
    // set (the seam's short one is not one), and every visit goes back to the seam's.
    scene_delay = DelayOn;
    DelayOn = 450;
    write_text(scene->cd.dir.sub("sound") + "/vek_dont.wav", NewGameHandoff());
    DelayOn = scene_delay;
  }
  int32_t scene_delay = 0;

  const FileFloor& Floor(int32_t location) {
    auto it = floors.find(location);
    if (it == floors.end()) {
      char name[40];
      std::snprintf(name, sizeof name, "/location/dfile%03d.dat", int(location));
      std::ifstream f(scene->cd.dir.path + name, std::ios::binary);
      it = floors.emplace(location, FileFloor({std::istreambuf_iterator<char>(f), {}})).first;
    }
    return it->second;
  }

  void Expect(int32_t x, int32_t y, const char* what) {
    if (Floor(Loc).On(x, y)) return;
    const std::string f = "location " + std::to_string(Loc) + ": " + what + " (" + std::to_string(x) + ", " +
                          std::to_string(y) + ") is off the floor, after " + doing;
    if (std::find(faults.begin(), faults.end(), f) == faults.end()) faults.push_back(f);
  }

  // The places the passes so far left the hero.
  int32_t entered_room = -1, entered_hotspot = -1;
  void Sample() {
    if (RoomNum != entered_room || HotSpot != entered_hotspot) {
      entered_room = RoomNum;
      entered_hotspot = HotSpot;
      if (Loc == RoomNum) Expect(WaypointX(HotSpot), WaypointY(HotSpot), ("entry point " + std::to_string(HotSpot)).c_str());
    }
    Expect(ZebyX, ZebyY, "the hero");
    if (setsmackflag == 1 && HeroRequest.nozebstuff == 1)
      Expect(HeroRequest.endx, HeroRequest.endy, "the parked animation's end point");
  }

  void RunSampled() {
    for (int32_t pass = 0; pass < kMaxPasses; ++pass) {
      FrameLoopPass();
      if (ObjectOn == 1 && doscript == 0) ObjectOn = 0;
      Sample();
      if (Dialog == 1 && ChoiceCount > 0 && qelrep == 0 && doscript == 0) break;
      if (doscript == 0 && qelrep == 0 && TravOn == -1 && transfer != 2) break;
    }
  }

  // A new game's state (on day `on_day`), then a visit of `location` at its entry point 0.
  void Visit(int32_t location, int32_t on_day = 1) {
    scene->NewGame();
    day = on_day;
    DelayOn = scene_delay;
    FIRST_TIME_AT_GHLOV = 0;
    Dialog = 0;
    ObjectOn = 0;
    oldroom = 0;
    // The full-screen screens answer at once.
    NextOverlayResults = {0, 0, 0, 0, 0, 0};
    entered_room = entered_hotspot = -1;
    GotoRoom(location, 0, 0, 5);
    transfer = 0;
    Sample();
    RunSampled();
  }

  // Runs one row's event in a fresh visit of its location.
  void RunRow(int32_t location, const HandlerRow& row) {
    const int32_t ewes = row.Ewes == kAnyKey ? 0 : row.Ewes;
    const int32_t object = row.Object == kAnyKey ? 1 : row.Object;
    doing = "row (" + std::to_string(row.Func) + ", " + std::to_string(row.Ewes) + ", " +
            std::to_string(row.Object) + ") of location " + std::to_string(location);
    // A screen that never closes ends the program (and the row) instead of spinning for ever.
    sched_set_stop_ns(clock_now_ns() + 600'000'000'000ull);
    Visit(location);
    if (Loc != location) return;   // the set-up went elsewhere at once
    if (row.Func >= 1 && row.Func <= 5 && object >= 1 && object <= CurrentLocation.objects) {
      const LocationObject& o = CurrentLocation.object[size_t(object - 1)];
      if (o.has_walkto && Floor(Loc).On(o.walkto_x, o.walkto_y)) {
        ZebyX = ZebX = o.walkto_x;
        ZebyY = ZebY = o.walkto_y;
      }
    }
    Func = row.Func;
    ScriptMode = row.Func >= 1 && row.Func <= 5 ? row.Func : 0;
    Ewes = ewes;
    Object = object;
    if (row.Func == 4 && ewes != 0) {
      TheObject = ewes;
      ObjectOn = 1;
    }
    doscript = 1;
    RunSampled();
  }

  int32_t rows = 0;
  std::string ended;   // a row that ended the program, with what it said
  std::vector<VideoOpen> opens;

  void RunAll() {
    Prepare();
    record_video_opens(&opens);
    for (int32_t location = 0; location <= kLastRoom && ended.empty(); ++location) {
      const LocationRows own = RowsOf(location);
      for (const HandlerRow& row : own) {
        if (row.Func == kUnwrittenKey) continue;
        try {
          RunRow(location, row);
        } catch (const std::exception& e) {
          // The engine has shut down. A hand-over to the 3D section (exit code 40 or 50) is the
          // row's own end: the scene is set up again for the next row; anything else is a fault.
          const std::string what = e.what();
          if (what.find("exit code 40 ") == std::string::npos && what.find("exit code 50 ") == std::string::npos) {
            ended = doing + " ended the program: " + what;
            break;
          }
          Prepare();
        }
        ++rows;
      }
    }
    // The set-ups once more on the later days, which open other videos.
    for (int32_t on_day : {2, 3})
      for (int32_t location = 0; location <= kLastRoom && ended.empty(); ++location) {
        if (RowsOf(location).empty()) continue;
        doing = "the set-up of location " + std::to_string(location) + " on day " + std::to_string(on_day);
        sched_set_stop_ns(clock_now_ns() + 600'000'000'000ull);
        try {
          Visit(location, on_day);
        } catch (const std::exception& e) {
          ended = doing + " ended the program: " + e.what();
        }
      }
    record_video_opens(nullptr);
    sched_set_stop_ns(0);
    scene.reset();
  }

  static const DemoRun& Once() {
    static DemoRun* run = [] {
      auto* r = new DemoRun;
      r->RunAll();
      return r;
    }();
    return *run;
  }
};

TEST(DemoFloor, EveryPlaceAScriptLeavesTheHeroIsFloor) {
  const DemoRun& run = DemoRun::Once();
  ASSERT_TRUE(run.ended.empty()) << run.ended;
  EXPECT_GT(run.rows, 2000);   // every location's rows ran
  std::string all;
  for (const std::string& f : run.faults) all += f + "\n";
  EXPECT_TRUE(run.faults.empty()) << run.faults.size() << " places off the floor:\n" << all;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// Rows of the place table no handler row opens from a new game's visit (nor a set-up on day 2 or
// 3): the state that opens each.
struct Indirect {
  const char* name;
  const char* reason;
};
constexpr Indirect kOpenedIndirectly[] = {
    {"smack/DT_awnb/awnb4.smk", "location 7's set-up once the bouncers have gone (BOUNCERS 0)"},
    {"smack/DT_awnb/awnb5.smk", "location 7's set-up once the bouncers have gone (BOUNCERS 0)"},
    {"smack/DT_awnb/awnb6.smk", "location 7's set-up once the bouncers have gone (BOUNCERS 0)"},
    {"smack/DT_awnb/awnb7.smk", "location 7's set-up once the bouncers have gone (BOUNCERS 0)"},
    {"smack/DT_awnb/awnb8.smk", "location 7's set-up once the bouncers have gone (BOUNCERS 0)"},
    {"smack/GH_BR/CROPGBR2.smk", "the bedroom's set-up after the guitar was played once (TIMES_GUITAR 1)"},
    {"smack/GH_BR/CROPGBR3.smk", "the bedroom's set-up after the guitar was played twice"},
    {"smack/GH_LG2PF/cogs.smk", "location 90's set-up with the generator on (GEN_POWER)"},
    {"smack/nbb_bar/pour.smk", "talking to the barmaid once the register is wet (REG_WET 1)"},
    {"smack/NBB_E/leave.smk", "location 37's set-up without the bouncers (BOUNCERS not 1)"},
    {"smack/NBB_STGC/cguitst2.smk", "location 42's set-up on the second visit (GIT_PLAY 1)"},
    {"smack/TT_LL/hitdoor.smk", "using the lift on day 1 or 2 after the first try (LIFT_TT_LL 1)"},
    {"smack/TT_LL/pd4stc.smk", "talking to the repairman, there on day 2"},
    {"smack/TT_LL/pd2stc.smk", "talking to the repairman, there on day 2"},
    {"smack/TT_LL/pd1stc.smk", "talking to the repairman again (TALK_TT_LL 1), day 2"},
    {"smack/TT_LL/swap.smk", "talking to the repairman again (TALK_TT_LL 1), day 2"},
    {"smack/TT_LL/twirl.smk", "talking to the repairman again (TALK_TT_LL 1), day 2"},
    {"smack/TT_LL/ftot2sf.smk", "talking to the repairman again (TALK_TT_LL 1), day 2"},
    {"smack/TT_LL/ftot4sf.smk", "talking to the repairman again (TALK_TT_LL 1), day 2"},
    {"smack/TT_LL/enter.smk", "talking to the repairman again (TALK_TT_LL 1), day 2"},
    {"smack/TT_LL/tot4sc.smk", "talking to the repairman, there on day 2"},
    {"smack/TT_LL/tot1sc.smk", "talking to the repairman, there on day 2"},
    {"smack/TT_LOV/tlvd6c.smk", "location 114's set-up on day 3 after the hero was thrown out (ZEB_EJECTED)"},
    {"smack/TT_LOV/tlvd7.smk", "location 114's set-up on day 3 after the hero was thrown out (ZEB_EJECTED)"},
};

TEST(DemoRoomVideos, ThePlaceTableHoldsEveryVideoAndStampTheHandlersOpenWhereTheyOpenIt) {
  const DemoRun& run = DemoRun::Once();
  ASSERT_TRUE(run.ended.empty()) << run.ended;
  using Key = std::tuple<std::string, int32_t, int32_t, int32_t>;
  std::set<Key> table, opened;
  for (const RoomVideoPlace& p : room_video_places()) table.insert({Lower(p.name), p.location, p.x, p.y});
  std::string missing;
  for (const VideoOpen& o : run.opens) {
    const Key k{Lower(o.file), o.location, o.x, o.y};
    if (!opened.insert(k).second || table.count(k)) continue;
    const RoomVideoPlace* p = room_video_place(o.file);
    missing += "  " + o.file + " in location " + std::to_string(o.location) + " at (" + std::to_string(o.x) + ", " +
               std::to_string(o.y) + ")" +
               (p ? ", the table has it in " + std::to_string(p->location) + " at (" + std::to_string(p->x) + ", " +
                        std::to_string(p->y) + ")"
                  : "") +
               "\n";
  }
  EXPECT_TRUE(missing.empty()) << "opened by the handlers but not in the place table:\n" << missing;
  std::set<std::string> indirect;
  for (const Indirect& i : kOpenedIndirectly) indirect.insert(Lower(i.name));
  std::string unopened;
  for (const Key& k : table)
    if (!opened.count(k) && !indirect.count(std::get<0>(k)))
      unopened += "  " + std::get<0>(k) + " in location " + std::to_string(std::get<1>(k)) + "\n";
  EXPECT_TRUE(unopened.empty()) << "in the place table but opened by no handler row:\n" << unopened;
  // A file listed as opened indirectly that a row does open should leave the list.
  for (const Indirect& i : kOpenedIndirectly)
    for (const Key& k : opened) EXPECT_NE(std::get<0>(k), Lower(i.name)) << i.name << " is opened directly";
}

TEST(DemoLocations, EachHasTheEntryPointOfAStartFromTheCommandLineOnItsFloor) {
  // A start from the command line enters entry point 1 of its location.
  TempDir cd;
  std::string error;
  ASSERT_TRUE(mkcd_write_zeb_locations(cd.path, error)) << error;
  ASSERT_TRUE(mkcd_write_script_files(cd.path, error)) << error;
  for (int32_t location = 0; location <= kLastRoom; ++location) {
    char name[40];
    std::snprintf(name, sizeof name, "/location/dfile%03d.dat", int(location));
    std::ifstream f(cd.path + name, std::ios::binary);
    const FileFloor floor({std::istreambuf_iterator<char>(f), {}});
    LocationFile file;
    ASSERT_TRUE(ParseLocationFile(floor.bytes.data(), floor.bytes.size(), file, error)) << location << ": " << error;
    EXPECT_TRUE(CheckLocationEntry(location, 1, 8, file, error)) << location << ": " << error;
    if (file.areas < 2) continue;
    const uint8_t* walk = floor.bytes.data() + file.walk_buffer + 33 + 4;
    const int32_t x = 2 * (walk[0] | walk[1] << 8), y = 2 * (walk[2] | walk[3] << 8);
    EXPECT_TRUE(floor.On(x, y)) << location << ": entry point 1 (" << x << ", " << y << ")";
  }
}

}  // namespace
