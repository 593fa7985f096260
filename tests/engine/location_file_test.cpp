// The location file reader on files from the location writer: a faithful round trip, and a
// table of malformed files each refused with a message naming the fault.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/locfile.h"
#include "engine/screen.h"
#include "engine/walk.h"
#include "tools/mkcd/location_files.h"
#include "tools/mkcd/zerocomp_encode.h"

namespace {

// Writes the low byte first, as the file stores its numbers; higher bits of v are dropped.
void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  b[at] = uint8_t(v);
  b[at + 1] = uint8_t(v >> 8);
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}
// Each byte is widened to unsigned before the shift, so a top byte of 0x80 or more does not shift
// into a sign bit.
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// Frame f is one solid colour, 10 + f. Frames are coded for rows of 640 bytes, the screen's width,
// and the header takes width and height less one.
std::vector<uint8_t> Animation(int x, int y, int w, int h, int frames) {
  std::vector<std::vector<uint8_t>> coded;
  for (int f = 0; f < frames; ++f)
    coded.push_back(zerocomp_code_frame(std::vector<uint8_t>(size_t(w) * h, uint8_t(10 + f)), w, h, 640, false));
  return zerocomp_strip_bytes(x, y, uint32_t(w - 1), uint32_t(h - 1), coded);
}

// Three floor areas: two side by side below y 300 and a narrow one above that touches both. Four
// object records are asked for but only two objects given, so the last two are empty. The crate
// has a walk-to point; the door has none (-1, -1), but a depth of 180 and an animation.
LocationSpec Sample() {
  LocationSpec s;
  s.number = 42;
  s.areas.push_back(loc_rect_area(0, 300, 320, 480, 2));
  s.areas.push_back(loc_rect_area(320, 300, 640, 480, 1, "TO 8"));
  s.areas.push_back(loc_rect_area(280, 240, 360, 300, 2));
  s.back_height = 60;
  s.front_height = 120;
  s.objects.push_back({"crate", 40, 100, 120, 200, 80, 320, 0, {}});
  s.objects.push_back({"door", 500, 60, 600, 280, -1, -1, 180, Animation(500, 60, 32, 20, 2)});
  s.object_records = 4;
  return s;
}

TEST(LocationFile, RoundTripFromTheWriter) {
  const LocationSpec spec = Sample();
  const auto bytes = location_file_bytes(spec);
  LocationFile f;
  std::string error;
  ASSERT_TRUE(ParseLocationFile(bytes.data(), bytes.size(), f, error)) << error;
  EXPECT_EQ(f.objects, 4);
  EXPECT_EQ(f.areas, 3);
  EXPECT_EQ(f.back_buffer, kLocBackBuffer);
  EXPECT_EQ(f.walk_buffer, kLocWalkBuffer);
  EXPECT_EQ(f.object_buffer, kLocObjectBuffer);
  // The highest area begins at y 240, and 240 / 2 - 1 = 119; the 120 rows reach down to y 480.
  EXPECT_EQ(f.first_floor_row, 119);
  EXPECT_EQ(f.floor_rows, 120);
  EXPECT_EQ(f.back_height, 60);
  EXPECT_EQ(f.front_height, 120);
  EXPECT_STREQ(f.object[0].name.data(), "crate");
  EXPECT_TRUE(f.object[0].has_walkto);
  EXPECT_EQ(f.object[0].walkto_x, 80);
  EXPECT_EQ(f.object[0].walkto_y, 320);
  EXPECT_FALSE(f.object[0].animated);
  EXPECT_STREQ(f.object[1].name.data(), "door");
  EXPECT_FALSE(f.object[1].has_walkto);
  ASSERT_TRUE(f.object[1].animated);
  // The animation follows directly on the record's 38 bytes.
  EXPECT_EQ(f.object[1].anim, f.object[1].record + 38);
  EXPECT_EQ(f.object[1].anim_size, spec.objects[1].animation.size());
  EXPECT_STREQ(f.object[3].name.data(), "");

  // The planes are filled by offsets taken from f, so this comes after a successful parse.
  LoadLocationPlanes(bytes.data(), bytes.size(), f);
  EXPECT_EQ(std::memcmp(Screen2, bytes.data() + kLocBackBuffer + 772, size_t(kPlaneSize)), 0);
  EXPECT_EQ(MaskScreen[100 * 640 + 550], 180);   // the door hides the hero
  EXPECT_EQ(MaskScreen[100 * 640 + 50], 0);
  // The click map has half the screen's resolution: column 40, row 75 is the point (80, 150) on
  // the crate, and column 275 is x 550 on the door. Ids are the object's index plus 1, and 0 means
  // no object.
  EXPECT_EQ(ClickScreen[75 * 320 + 40], 1);
  EXPECT_EQ(ClickScreen[75 * 320 + 275], 2);
  EXPECT_EQ(ClickScreen[10 * 320 + 10], 0);
  // FloorAt takes screen coordinates, not half ones. The point (100, 260) lies above area 0 and
  // left of area 2, so it has no floor.
  EXPECT_EQ(FloorAt(100, 400), 0);
  EXPECT_EQ(FloorAt(500, 400), 1);
  EXPECT_EQ(FloorAt(320, 260), 2);
  EXPECT_EQ(FloorAt(100, 260), kNoFloor);
  EXPECT_EQ(FloorAreaType(0), 2);
  EXPECT_EQ(FloorAreaType(1), 1);
  EXPECT_EQ(WalkAreaCount(), 3);
  // The waypoint is the centre of the area: (320 + 640) / 2 = 480 and (300 + 480) / 2 = 390.
  EXPECT_EQ(WaypointX(1), 480);
  EXPECT_EQ(WaypointY(1), 390);
  EXPECT_EQ(RouteNext(0, 1), 1);
  EXPECT_EQ(ObjectSectionSize(bytes.size(), f), bytes.size() - kLocObjectBuffer);
  std::string entry_error;
  // Entry hotspots are area numbers from 0, so 2 is the last one valid for three areas.
  EXPECT_TRUE(CheckLocationEntry(42, 2, 5, f, entry_error)) << entry_error;
}

TEST(LocationFile, MalformedFilesAreRefusedWithAMessage) {
  const auto good = location_file_bytes(Sample());
  const size_t walk = kLocWalkBuffer, floor = 17, scale = kLocBackBuffer + 691972;
  const size_t obj = kLocObjectBuffer;
  // The object section opens with a table of 4-byte offsets counted from the start of the file.
  // They are read from the good file because the records' places depend on the sizes of what is
  // stored before them.
  const size_t rec1 = Get32(good, obj), rec2 = Get32(good, obj + 4), rec4 = Get32(good, obj + 12);
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> spoil;
    const char* message;
  };
  // Waypoints take 4 bytes for each of the three areas, so the route matrix starts 12 bytes after
  // them, and byte 4 of it is row 1, column 1. Area numbers run from 0 to 2, which makes 3 the
  // first bad one. Floor cells are rows of 320 bytes. Points are stored at half resolution, so x
  // 320 and y 240 are the first values off the screen.
  const Case cases[] = {
      {"truncated in the floor block", [](auto& b) { b.resize(5000); }, "too short"},
      {"truncated in the walk block", [&](auto& b) { b.resize(walk + 10); }, "walk block"},
      {"truncated in the object section", [&](auto& b) { b.resize(rec2 + 40); }, "animation of object 2"},
      {"no objects", [](auto& b) { b[0] = 0; }, "0 objects"},
      {"thirty objects", [](auto& b) { b[0] = 30; }, "30 objects"},
      {"picture block past the end", [](auto& b) { Put32(b, 5, 0xFFFFFF00u); }, "picture block"},
      {"walk block past the end", [](auto& b) { Put32(b, 9, uint32_t(b.size() - 100)); }, "walk block"},
      {"no areas", [&](auto& b) { b[walk + 32] = 0; }, "0 floor areas"},
      {"31 areas", [&](auto& b) { b[walk + 32] = 31; }, "31 floor areas"},
      {"matrix names a missing area", [&](auto& b) { b[walk + 33 + 12 + 4] = 3; }, "route matrix entry (1, 1)"},
      {"matrix names area 255", [&](auto& b) { b[walk + 33 + 12] = 0xFF; }, "route matrix"},
      {"floor cell names a missing area", [&](auto& b) { b[floor + 38 + 320 * 100 + 5] = 7; }, "floor cell"},
      {"floor cell of 32 and more", [&](auto& b) { b[floor + 38 + 320 * 100 + 5] = 40; }, "floor cell"},
      {"237 floor rows", [&](auto& b) { Put16(b, floor + 4, 237); Put16(b, floor + 1, 0); }, "237 floor rows"},
      {"floor below the screen", [&](auto& b) { Put16(b, floor + 1, 200); }, "below the screen"},
      {"waypoint off the screen", [&](auto& b) { Put16(b, walk + 33, 320); }, "waypoint of area 0"},
      {"negative height", [&](auto& b) { Put16(b, scale + 2, 10); }, "negative height"},
      {"no height", [&](auto& b) { Put16(b, scale + 2, 100); Put16(b, scale + 6, 100); }, "no height"},
      {"object table past the end", [](auto& b) { Put32(b, 1, uint32_t(b.size() - 8)); }, "object table"},
      {"record past the end", [&](auto& b) { Put32(b, obj, uint32_t(b.size() - 10)); }, "record of object 1"},
      {"record before the section", [&](auto& b) { Put32(b, obj + 4, 100); }, "record of object 2"},
      {"record offset huge", [&](auto& b) { Put32(b, obj + 8, 0xFFFFFFF0u); }, "record of object 3"},
      {"name without its end", [&](auto& b) { std::memset(b.data() + rec1 + 1, 'a', 32); }, "name of object 1"},
      {"walk-to point off the screen", [&](auto& b) { Put16(b, rec1 + 36, 240); }, "walk-to point of object 1"},
      {"animation without data", [&](auto& b) { b[rec4 + 33] = 1; }, "animation of object 4"},
      {"animation with a billion frames", [&](auto& b) { Put32(b, rec2 + 38, 0x40000000u); }, "animation of object 2"},
      {"animation with no frames", [&](auto& b) { Put32(b, rec2 + 38, 0); }, "animation of object 2"},
      {"animation off the screen", [&](auto& b) { Put32(b, rec2 + 38 + 4, 620); }, "inside the screen"},
      {"animation frame past the end", [&](auto& b) { Put32(b, rec2 + 38 + 20, 0x7FFFFFFFu); }, "past the end"},
  };
  // Offsets near the top of the 32-bit range are there to catch sums that wrap: 0xFFFFFFF0 plus a
  // record of 38 bytes would come out as 22 and look like a place inside the file.
  for (const auto& c : cases) {
    // Each case spoils a fresh copy, so the faults do not add up.
    std::vector<uint8_t> bytes = good;
    c.spoil(bytes);
    LocationFile f;
    std::string error;
    EXPECT_FALSE(ParseLocationFile(bytes.data(), bytes.size(), f, error)) << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
}

// Only the first four animate (the background animations' records); the fifth loads and stays
// still.
TEST(LocationFile, FiveAnimatedObjectsLoad) {
  LocationSpec s = Sample();
  s.objects.clear();
  // The objects are 30 wide and 40 apart, the first from x 10 to 40 and the last from 170 to 200,
  // so none overlaps another.
  for (int i = 0; i < 5; ++i)
    s.objects.push_back({"anim", 10 + 40 * i, 10, 40 + 40 * i, 40, -1, -1, 0, Animation(10 + 40 * i, 10, 8, 8, 1)});
  const auto bytes = location_file_bytes(s);
  LocationFile f;
  std::string error;
  ASSERT_TRUE(ParseLocationFile(bytes.data(), bytes.size(), f, error)) << error;
  EXPECT_TRUE(f.object[4].animated);
}

TEST(LocationFile, EntryValuesAreChecked) {
  const auto bytes = location_file_bytes(Sample());
  LocationFile f;
  std::string error;
  // The entry check is given the parsed file because the limit for hotspots is its number of
  // areas, three here, so 3 is already too high.
  ASSERT_TRUE(ParseLocationFile(bytes.data(), bytes.size(), f, error));
  struct Case {
    int room, hspot, speed;
    const char* message;
  };
  const Case cases[] = {{131, 0, 5, "location 131"}, {-1, 0, 5, "location -1"},
                        {5, 3, 5, "entry hotspot 3"}, {5, -1, 5, "entry hotspot -1"},
                        {5, 0, 0, "walk speed 0"}};
  // The same error string serves all cases, so each refusal must replace the text of the one
  // before.
  for (const auto& c : cases) {
    EXPECT_FALSE(CheckLocationEntry(c.room, c.hspot, c.speed, f, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(LocationFile, DemoLocationsAreAccepted) {
  for (const auto& s : demo_location_specs()) {
    const auto bytes = location_file_bytes(s);
    LocationFile f;
    std::string error;
    EXPECT_TRUE(ParseLocationFile(bytes.data(), bytes.size(), f, error)) << s.number << ": " << error;
    // Every object's walk-to point lies on the floor.
    LoadLocationPlanes(bytes.data(), bytes.size(), f);
    // FloorAt reads the planes loaded last, so each location is checked before the next one is
    // loaded. Objects without a walk-to point are passed over.
    for (int k = 0; k < f.objects; ++k) {
      const LocationObject& o = f.object[size_t(k)];
      if (o.has_walkto) {
        EXPECT_NE(FloorAt(o.walkto_x, o.walkto_y), kNoFloor) << s.number;
      }
    }
  }
}

}  // namespace
