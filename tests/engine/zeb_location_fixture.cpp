/*
 * Builds a small two-room location and puts the engine's globals into a known state before a test
 * changes location. The constructor writes the files to a temporary folder, maps that folder as a
 * drive, fills the picture buffers in memory and then clears what an earlier test left behind.
 * Those globals outlive the object, so each new instance has to reset them itself.
 */
#include "tests/engine/zeb_location_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "engine/walk.h"
#include "platform/dosfs.h"
#include "script/dispatch.h"
#include "script/script.h"
#include "tests/engine/zeb_fixture.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/zeb_files.h"

LocationSpec CorridorSpec(int32_t number) {
  LocationSpec s;
  s.number = number;
  s.areas.push_back(loc_rect_area(40, 300, 300, 480));    // left room
  s.areas.push_back(loc_rect_area(340, 300, 600, 480));   // right room
  // Below y 340 nothing joins x 300 to 340, so a walk from (100, 460) to (520, 460) has to detour
  // through this strip.
  s.areas.push_back(loc_rect_area(300, 300, 340, 340));   // corridor
  s.back_height = 60;
  s.front_height = 200;
  s.objects.push_back({"crate", 420, 200, 520, 290, 470, 440, 0, {}});
  // The walk-to point of -1, -1 means there is none.
  s.objects.push_back({"pillar", 150, 330, 190, 480, -1, -1, 255, {}});
  s.object_records = 2;
  return s;
}

LocationCd::LocationCd() {
  std::string error;
  for (int32_t n : {1, 12}) {
    char name[40];
    std::snprintf(name, sizeof name, "location/dfile%03d.dat", int(n));
    // EXPECT, because ASSERT returns from the function and cannot be used in a constructor.
    EXPECT_TRUE(mkcd_write_file(dir.path, name, location_file_bytes(CorridorSpec(n)), error)) << error;
  }
  EXPECT_TRUE(mkcd_write_file(dir.path, "gfx/zebgfx/adbig.wlk", hero_walk_file_bytes(), error)) << error;
  // The corridor stands in for a location without handlers of its own.
  TestLocationRows = {12, LocationRows{}};
  EXPECT_TRUE(dosfs_init("D=" + dir.path, dir.path, error)) << error;
  std::snprintf(cdpath.data(), cdpath.size(), "D:\\");

  // Static, since zebbuffer still points here after this object is gone.
  static std::vector<uint8_t> hero_buffer(kZebBufferSize);
  zebbuffer = hero_buffer.data();
  ZebTestScreen();
  ZebPal = zeb_demo_palette();
  const std::vector<ZebCdFile> files = zeb_resident_files();
  for (const ResidentFile& r : kResidentFiles)
    for (const ZebCdFile& f : files) {
      // Names are listed with forward slashes but looked up with backslashes; the size must match
      // too, which keeps the copy within the buffer.
      std::string dos = f.name;
      for (char& c : dos) c = c == '/' ? '\\' : c;
      if (dos == r.name && f.bytes.size() == size_t(r.size)) std::copy(f.bytes.begin(), f.bytes.end(), r.buffer);
    }
  GraphicsMemSet();
  CallFuncCount = 0;
  Loc = 0;
  // Non-zero would force every change to location 1.
  gameset = 0;
  start = 0;
  // A pending continuation would block clicks.
  qelrep = qelrepgo = 0;
  FreezeMouse = 0;
  // -1 is standing; 0 is a walk under way.
  TravOn = -1;
  ScriptMode = CursorType = ModePos = 0;
  Dialog = 0;
  soundplay = 0;
  // Lines queued by an earlier scene (also silent ones, which take their time) are not this one's.
  for (soundlist_t& e : soundlist) e = soundlist_t{};
  startsound.fill(255);
  smplstore1.fill(255);
  PanelState = -1;
  PanOn = 0;
  ObjectOn = 0;
  doscript = 0;
  SaveID = 0;
  currentkey = 0;
  currentkeys = 0;
  reset_exit_points();
}

LocationCd::~LocationCd() { TestLocationRows = {}; }
