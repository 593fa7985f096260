// The inventory screen in process on a CD written by mkcd, driven by timed mouse input: the
// pocket under the pointer and its panels, the information video on a first click, the item taken
// as the pointer on the second, an arriving item placed into a pocket, the closing events, the
// carried item kept when the player leaves without a choice, and the item that waits outside
// while every pocket is full.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/frameloop.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/palette.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/sound.h"
#include "engine/sprites.h"
#include "engine/startup.h"
#include "platform/clock.h"
#include "platform/scheduler.h"
#include "platform/video.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "engine/savefile.h"
#include "tests/engine/zeb_cd.h"
#include "tests/engine/zeb_fixture.h"
#include "tests/engine/zeb_location_fixture.h"
#include "tools/mkcd/inventory_files.h"
#include "tools/mkcd/location_files.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/smk_encode.h"

namespace {

// Timed mouse input from a known position: moves to absolute points, clicks and presses, each
// step 250 ms after the one before, starting once the screen has faded in.
struct Mouse {
  uint64_t t;
  int32_t x, y;
  Mouse(int32_t x0, int32_t y0) : t(clock_now_ns() + 1'500'000'000ull), x(x0), y(y0) {
    mousey_x = mouse_x = x0;
    mousey_y = mouse_y = y0;
    l_button = r_button = 2;
  }
  void Push(InputEvent::Kind kind, int32_t a, int32_t b, uint64_t at) {
    InputEvent ev;
    ev.kind = kind;
    ev.t_ns = at;
    ev.a = a;
    ev.b = b;
    sched_push(ev);
  }
  Mouse& MoveTo(int32_t nx, int32_t ny) {
    Push(InputEvent::Kind::MouseMove, nx - x, ny - y, t);
    x = nx;
    y = ny;
    t += 250'000'000;
    return *this;
  }
  Mouse& Button(int button, bool down) {
    Push(InputEvent::Kind::MouseButton, button, down ? 1 : 0, t);
    t += 250'000'000;
    return *this;
  }
  Mouse& Click(int button = 0) { return Button(button, true).Button(button, false); }
  // The centre of a pocket's icon.
  Mouse& ToPocket(int32_t p) { return MoveTo(InventCellPos(p).x + 24, InventCellPos(p).y + 32); }
};

bool Sent(int32_t loc, int32_t func, int32_t ewes, int32_t object) {
  for (int32_t i = 0; i < std::min(CallFuncCount, 256); ++i) {
    const auto& r = CallFuncRecord[size_t(i)];
    if (r.Loc == loc && r.Func == func && r.Ewes == ewes && r.Object == object) return true;
  }
  return false;
}

struct InventoryTest : ::testing::Test {
  LocationCd cd;
  std::vector<VideoDraw> draws;
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(mkcd_write_inventory_files(cd.dir.path, error)) << error;
    ASSERT_TRUE(mkcd_write_file(cd.dir.path, "gfx/invent/object.bin", invent_object_bin_bytes(), error)) << error;
    // The information video of item 1, told apart by its width.
    SmkVideo v;
    v.width = 24;
    v.height = 16;
    v.frame_period_us = 20'000;
    for (int f = 0; f < 3; ++f) {
      SmkFrame fr;
      fr.pixels.assign(24 * 16, uint8_t(10 + f));
      v.frames.push_back(fr);
    }
    ASSERT_TRUE(mkcd_write_file(cd.dir.path, "smack/hits/HITS_LE1.smk", smk_encode(v), error)) << error;
    video_record_draws(&draws);
    initint();
    ResetStoryFlags();
    WorkoutCharOffsets();
    day = 1;
    dayhits = scriptsnewday = 0;
    GotoRoom(12, 0, 0, 5);
    transfer = 0;
    CallFuncCount = 0;
    NewObject = 0;
    FlipCursPos = 0;
    ObjectOn = 0;
    TheObject = 0;
    InventOn = 1;
    // A screen that never closes ends the test program instead of spinning for ever.
    sched_set_stop_ns(clock_now_ns() + 120'000'000'000ull);
  }
  void TearDown() override {
    sched_set_stop_ns(0);
    video_record_draws(nullptr);
    InventoryScreenScripted = false;
    ShutdownSoundKit();
  }
  bool VideoPlayed() const {
    return std::any_of(draws.begin(), draws.end(), [](const VideoDraw& d) { return d.width == 24; });
  }
};

TEST_F(InventoryTest, TheFirstClickPlaysTheInformationVideoAndTheSecondTakesTheItem) {
  InventPockets[3] = 1;
  Func = ScriptMode = 4;   // opened from the icon with the verb use
  Mouse m(320, 240);
  m.ToPocket(3).Click();
  // After the video (180 frames of 20 ms and its fades) the pointer moves to another item and
  // back: the next click is a first click again and plays the video once more; the click after
  // it takes the item.
  m.t += 7'000'000'000ull;
  m.ToPocket(0).ToPocket(3).Click();
  m.t += 7'000'000'000ull;
  m.Click();
  InventoryScreen();
  // Two plays of 180 frames each.
  EXPECT_EQ(std::count_if(draws.begin(), draws.end(), [](const VideoDraw& d) { return d.width == 24; }), 2 * 180);
  EXPECT_EQ(InventOn, 0);
  EXPECT_EQ(ObjectOn, 1);
  EXPECT_EQ(TheObject, 1);
  EXPECT_EQ(InventPocketTaken, 3);
  EXPECT_EQ(InventPockets[3], 1);   // carrying an item leaves it in its pocket
  EXPECT_EQ(IconOffset, InventLocObjects[1]);
  EXPECT_EQ(sprtpoint.graphics, ObjectGFX.data());
  EXPECT_EQ(sprtpoint.width, 44);
  // The carried item's pointer picture is the record at its offset (record 1 is labelled "1").
  const std::vector<uint8_t> pictures = invent_object_bin_bytes();
  EXPECT_TRUE(std::equal(ObjectGFX.begin(), ObjectGFX.end(), pictures.begin() + InventLocObjects[1]));
  EXPECT_TRUE(Sent(12, 4, 1, 0));
  EXPECT_EQ(ScriptMode, 4);
  // The screen read the money digits.
  for (const ZebCdFile& f : inventory_files()) {
    if (f.name == "gfx/invent/mnums.bin") {
      EXPECT_TRUE(std::equal(f.bytes.begin(), f.bytes.end(), MoneyGFX.begin()));
    }
  }
}

TEST_F(InventoryTest, AnItemWithoutVideoIsTakenAtOnceButNotInLookMode) {
  Func = ScriptMode = 4;
  Mouse m(320, 240);
  m.ToPocket(1).Click();   // item 17 has no information video
  InventoryScreen();
  EXPECT_FALSE(VideoPlayed());
  EXPECT_EQ(ObjectOn, 1);
  EXPECT_EQ(TheObject, 17);
  EXPECT_TRUE(Sent(12, 4, 17, 0));

  // Look: the same clicks take nothing; the right button leaves with the inventory-closed event.
  ObjectOn = 0;
  TheObject = 0;
  InventPocketTaken = -1;
  CallFuncCount = 0;
  InventOn = 1;
  Func = ScriptMode = 1;
  InventPockets[3] = 1;
  Mouse look(320, 240);
  look.ToPocket(3).Click();   // the information video still plays
  look.t += 7'000'000'000ull;
  look.Click().ToPocket(1).Click().Click().Click(1);
  InventoryScreen();
  EXPECT_TRUE(VideoPlayed());
  EXPECT_EQ(ObjectOn, 0);
  EXPECT_EQ(TheObject, 0);
  EXPECT_EQ(InventPocketTaken, -1);
  EXPECT_TRUE(Sent(12, 15, 0, 0));
  EXPECT_EQ(ScriptMode, 0);   // the right button gives the plain pointer back
}

TEST_F(InventoryTest, AnArrivingItemMustBePlacedInAnEmptyPocketBeforeTheScreenCloses) {
  NewObject = 5;
  FlipCursPos = 1;
  Func = 3;
  ScriptMode = 3;
  Mouse m(320, 240);
  // The right button does not leave, a click on a full pocket does nothing; held down and moved
  // over an empty pocket the press places the item there.
  m.Click(1).ToPocket(0).Click().Button(0, true).ToPocket(1).ToPocket(6).Button(0, false);
  InventoryScreen();
  EXPECT_EQ(InventOn, 0);
  EXPECT_EQ(NewObject, 0);
  EXPECT_EQ(InventPockets[6], 5);
  EXPECT_EQ(InventPockets[0], 28);
  EXPECT_EQ(InventPockets[1], 17);
  EXPECT_EQ(ObjectOn, 0);
  EXPECT_TRUE(Sent(12, 15, 0, 5));
  EXPECT_EQ(dayhits, 1);   // item 5 is one of day 1's
  EXPECT_EQ(ScriptMode, 3);   // opened by the pick-up, left by the right button: the verb stays
}

TEST_F(InventoryTest, LeavingWithoutAChoiceKeepsTheCarriedItemAndItsPocket) {
  ObjectOn = 1;
  TheObject = 17;
  InventPocketTaken = 1;
  IconOffset = InventLocObjects[17];
  Func = ScriptMode = 4;
  Mouse m(320, 240);
  m.ToPocket(2).ToPocket(9).Click(1);   // over item 39, then an empty pocket, then leave
  InventoryScreen();
  EXPECT_EQ(ObjectOn, 1);
  EXPECT_EQ(TheObject, 17);
  EXPECT_EQ(InventPocketTaken, 1);
  EXPECT_TRUE(Sent(12, 4, 17, 0));
  // The next use counts down the carried item's own pocket.
  InventLife[17 - 1] = 0;
  CheckObject();
  EXPECT_EQ(InventPockets[1], 0);
  EXPECT_EQ(InventPockets[2], 39);
}

TEST_F(InventoryTest, WithEveryPocketFullTheItemWaitsOutsideUntilAPocketIsFree) {
  for (int32_t p = 0; p < kPockets; ++p) InventPockets[size_t(p)] = 10 + p % 30;
  NewObject = 9;
  Func = 3;
  Mouse m(320, 240);
  m.ToPocket(4).Click().Click(1);
  InventoryScreen();
  EXPECT_EQ(InventOn, 0);
  EXPECT_EQ(NewObject, 0);
  EXPECT_EQ(WaitingItem, 9);
  EXPECT_TRUE(Sent(12, 15, 0, 0));    // nothing arrived yet
  EXPECT_FALSE(Sent(12, 15, 0, 9));
  // The screen does not ask again while every pocket is full.
  CheckWaitingItem();
  EXPECT_EQ(InventOn, 0);

  remove_obj(InventPockets[12]);
  TravOn = -1;
  doscript = qelrep = 0;
  CheckWaitingItem();
  ASSERT_EQ(InventOn, 1);
  CallFuncCount = 0;
  Mouse again(320, 240);
  again.ToPocket(12).Click();
  InventoryScreen();
  EXPECT_EQ(InventPockets[12], 9);
  EXPECT_EQ(WaitingItem, 0);
  EXPECT_TRUE(Sent(12, 15, 0, 9));
}

TEST_F(InventoryTest, ThePocketUnderThePointerAndItsPanels) {
  InventPockets[4] = 42;
  InventPockets[10] = 45;
  InventPockets[11] = 47;
  SetTheInventory();
  const struct {
    int32_t x, y, pocket;
  } points[] = {
      {0, 0, 0},        {80, 63, 0},     {128, 100, 0},   // a shared edge belongs to the first cell
      {129, 100, 1},    {300, 127, 4},   {300, 128, 14},  {639, 479, 29},
      {79, 200, 20},    {600, 10, 9},
  };
  for (const auto& p : points) {
    mouse_x = p.x;
    mouse_y = p.y;
    l_button = 2;
    DoTheInventory();
    EXPECT_EQ(InventPocketTaken, p.pocket) << p.x << "," << p.y;
    EXPECT_EQ(sprtcursor.x, InventCellPos(p.pocket).x - 1);
    EXPECT_EQ(sprtcursor.y, InventCellPos(p.pocket).y + 8);
    EXPECT_EQ(TheObject, InventPockets[size_t(p.pocket)]);
  }
  auto over = [](int32_t pocket) {
    mouse_x = InventCellPos(pocket).x + 10;
    mouse_y = InventCellPos(pocket).y + 10;
    DoTheInventory();
  };
  over(4);
  EXPECT_EQ(Text2Offset, InventText2Table[42]);
  pizza_hot = 1;
  over(4);
  EXPECT_EQ(Text2Offset, InventText2Table[42] + kNamePanelBytes);
  // Items 45 and 47 share a name panel but not a caption.
  over(10);
  const int32_t name45 = Text2Offset, caption45 = Text1Offset;
  over(11);
  EXPECT_EQ(Text2Offset, name45);
  EXPECT_NE(Text1Offset, caption45);
}

TEST(InventoryFiles, EveryRecordTheScreenReadsLiesInsideItsFile) {
  WorkoutCharOffsets();
  size_t text = 0, wood = 0;
  for (const ZebCdFile& f : inventory_files()) {
    const struct {
      const char* name;
      size_t size;
    } fixed[] = {{"gfx/invent/inven3.bin", 307200}, {"gfx/invent/cursor.bin", 2400},
                 {"gfx/invent/icons.bin", 51488},   {"gfx/invent/mnums.bin", 1400},
                 {"gfx/palette/invent.pal", 768}};
    for (const auto& want : fixed) {
      if (f.name == want.name) {
        EXPECT_EQ(f.bytes.size(), want.size) << f.name;
      }
    }
    if (f.name == "gfx/invent/text.bin") text = f.bytes.size();
    if (f.name == "gfx/invent/wood.bin") wood = f.bytes.size();
  }
  for (int32_t item = 0; item < kItemEntries; ++item) {
    EXPECT_LE(size_t(InventText1Table[size_t(item)] + kCaptionPanelBytes), text) << item;
    EXPECT_LE(size_t(InventText2Table[size_t(item)] + kNamePanelBytes), wood) << item;
  }
  EXPECT_LE(size_t(InventText2Table[42] + 2 * kNamePanelBytes), wood);   // item 42 while hot
  EXPECT_LE(size_t(InventLocObjects[47] + 2200), invent_object_bin_bytes().size());
}

// ---- The real zeb on the demo CD ----

// Pixels of pocket p's icon in a shot that differ from item `item`'s icon seen through the
// inventory palette.
int IconMismatches(const Image& shot, int32_t pocket, int32_t item) {
  std::vector<uint8_t> icons, pal;
  for (const ZebCdFile& f : inventory_files()) {
    if (f.name == "gfx/invent/icons.bin") icons = f.bytes;
    if (f.name == "gfx/palette/invent.pal") pal = f.bytes;
  }
  int wrong = 0;
  const CellPos c = InventCellPos(pocket);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const uint8_t v = icons[size_t(item) * 1024 + size_t(y) * 32 + size_t(x)];
      if (v == 0) continue;
      const uint8_t* px = shot.at(c.x + 8 + x, c.y + 16 + y);
      wrong += px[0] != Scale6(pal[3 * v]) || px[1] != Scale6(pal[3 * v + 1]) || px[2] != Scale6(pal[3 * v + 2]);
    }
  return wrong;
}

// From the middle of the screen: the use verb shows the inventory icon, a click on it opens the
// screen (shot "inv" once it is up), then a click on pocket `pocket` and `after` more input.
std::string OpenAndTake(int32_t pocket, const std::string& after) {
  const int px = InventCellPos(pocket).x + 24, py = InventCellPos(pocket).y + 32;
  return "2000 key U\n2100 move 300 220\n2300 click left\n4000 shot inv\n4100 move " +
         std::to_string(px - 620) + " " + std::to_string(py - 460) + "\n4300 click left\n" + after;
}

TEST(InventoryE2E, AnItemChosenInTheScreenIsUsedOnAnObject) {
  ZebCd cd;
  // Pocket 1 holds item 17 (no information video): one click takes it; the screen closes with the
  // use event, and the item is then used on the object at (500, 230).
  RunResult r = cd.zeb({"18"}, OpenAndTake(1, "6000 shot carried\n6100 move 180 -10\n6300 click left\n") + F6Quit(8000),
                       {{"VORLIX_TRACE", "1"}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Image inv;
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/inv.png", inv));
  const int32_t start[kPockets] = {28, 17, 39};
  for (int32_t p = 0; p < kPockets; ++p) EXPECT_EQ(IconMismatches(inv, p, start[p]), 0) << "pocket " << p;
  const std::string trace = read_text(cd.install + "/dlog.txt");
  EXPECT_NE(trace.find("Loc: 18, Func: 4, Ewes: 17, Object 0\r\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("Loc: 18, Func: 4, Ewes: 17, Object 2\r\n"), std::string::npos) << trace;
  // The pointer is the item's picture now: the screen shows the location again.
  Image carried;
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/carried.png", carried));
  EXPECT_NE(IconMismatches(carried, 1, 17), 0);
}

TEST(InventoryE2E, TheMoneyPictureShowsTheMoneyUntilAClick) {
  ZebCd cd;
  // Pocket 0 holds the money (item 28) from the start: its picture comes up with the 2 in money
  // drawn over it, and a click brings the inventory screen back.
  RunResult r = cd.zeb({"18"}, OpenAndTake(0, "6000 shot money\n6300 click left\n8000 shot back\n8100 click right\n") +
                                   F6Quit(9500));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Image money, back;
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/money.png", money));
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/back.png", back));
  std::vector<uint8_t> digits;
  for (const ZebCdFile& f : inventory_files())
    if (f.name == "gfx/invent/mnums.bin") digits = f.bytes;
  ASSERT_EQ(digits.size(), 1400u);
  // The picture's clear area where the digits go, away from the digits.
  const uint8_t* clear = money.at(415, 255);
  EXPECT_GT(clear[0] + clear[1] + clear[2], 0) << "the money picture is black";
  // The units digit (hundreds and tens are not drawn for 2) at (464, 270): its pixels differ from
  // the clear area, the gaps between its strokes do not.
  int wrong = 0, strokes = 0;
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 10; ++x) {
      const bool stroke = digits[140 * 2 + size_t(y) * 10 + size_t(x)] != 0;
      const uint8_t* px = money.at(464 + x, 270 + y);
      const bool same = px[0] == clear[0] && px[1] == clear[1] && px[2] == clear[2];
      strokes += stroke;
      wrong += stroke == same;
    }
  EXPECT_GT(strokes, 10);
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(IconMismatches(back, 0, 28), 0);
}

TEST(InventoryE2E, TheHandoffFileFillsThePocketsAfterTheThreeDSection) {
  ZebCd cd;
  // Items in pockets that a new game leaves empty or fills otherwise; the pockets the hand-off
  // leaves empty are not looked at (location 1's own set-up may give items into them).
  ResetStoryFlags();
  WorkoutCharOffsets();
  const struct {
    int32_t pocket, item;
  } held[] = {{0, 12}, {1, 17}, {20, 31}, {29, 44}};
  for (const auto& h : held) InventPockets[size_t(h.pocket)] = h.item;
  cd.WriteHandoff(EncodeSave(CaptureSave(), true));
  WorkoutCharOffsets();
  // Location 1's set-up adds items 24, 25 and 9 and its scene at the door ends in 92, where the
  // screen is opened.
  RunResult r = cd.zeb({"1", "doomend"}, "6000 key U\n6100 move 300 220\n6300 click left\n8000 shot inv\n8100 click right\n" + F6Quit(10000));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Image inv;
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/inv.png", inv));
  for (const auto& h : held) EXPECT_EQ(IconMismatches(inv, h.pocket, h.item), 0) << "pocket " << h.pocket;
}

}  // namespace
