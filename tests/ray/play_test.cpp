// Movement, the main loop's keys and composition, the panel, the hands, images, text, palette.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "common/zerocomp.h"
#include "platform/display.h"
#include "ray/draw.h"
#include "ray/fixed.h"
#include "ray/hands.h"
#include "ray/input.h"
#include "ray/level.h"
#include "ray/mainloop.h"
#include "ray/objects.h"
#include "ray/palette.h"
#include "ray/panel.h"
#include "ray/player.h"
#include "ray/pool.h"
#include "ray/raycast.h"
#include "ray/screen.h"
#include "ray/startup.h"
#include "support.h"
#include "tools/mkcd/zerocomp_encode.h"

namespace {

// The code under test keeps its state in globals, so the fixture resets input, player and main
// loop before each test and gives each test its own temporary directory for the files it writes.
class RayPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = tmp.path;
    SetUpRay(dir);
    ResetInputState();
    ResetPlayerState();
    ResetMainLoopState();
    levelSet = 0;
  }
  // ASSERT_TRUE in a helper leaves only the helper: after a failed load the test body runs on,
  // with the failure recorded.
  void Load(const RayLevelSpec& s) { ASSERT_TRUE(LoadSpec(dir, s)); }
  // One ControlPlayer call dt ticks after the previous frame.
  void Frame(uint32_t dt = 8) {
    // Counting from lastFrameTick makes the elapsed time exactly dt, whatever a test did to the
    // clock before.
    tickCount = lastFrameTick + dt;
    ControlPlayer();
  }
  // A hands file: frame f is a 4 x 2 block of colour 100 + f.
  void WriteHands(const char* name, int frames) {
    std::vector<std::vector<uint8_t>> code;
    // Each frame has a single colour, so one pixel read back names the frame that was drawn: 100
    // is frame 0, 109 is frame 9. The 320 is the row pitch of the back buffer.
    for (int f = 0; f < frames; ++f)
      code.push_back(zerocomp_code_frame(std::vector<uint8_t>(8, uint8_t(100 + f)), 4, 2, 320, false));
    WriteBytes(dir + "/hands/" + name, zerocomp_strip_bytes(150, 120, 4, 2, code));
  }
  TempDir tmp;
  std::string dir;
};

// A level without the box's walls, so that the player meets nothing but the lines a test adds
// itself.
RayLevelSpec OpenLevel(int32_t x, int32_t y, int32_t angle) {
  RayLevelSpec s = BoxLevel();
  s.lines.clear();
  s.vertices.clear();
  ray_level_start(s, x, y, angle);
  return s;
}

}  // namespace

TEST_F(RayPlay, ForwardSpeedsAndWholeUnitSteps) {
  Load(OpenLevel(4000, 4000, 0));
  moveForwardHeld = 1;
  // Speeds are 16.16 fixed point: 0.75, 1.5, then 2.0, where a third gain of 0.75 would have given
  // 2.25. The positions move by 1, 2, 2 and 2 units, so 0.75 and 1.5 each come out as the next
  // whole unit.
  const int32_t speeds[] = {0x0C000, 0x18000, 0x20000, 0x20000};
  const int32_t xs[] = {4001, 4003, 4005, 4007};
  for (int i = 0; i < 4; ++i) {
    Frame();
    EXPECT_EQ(playerSpeed, speeds[i]) << i;
    EXPECT_EQ(playerX, xs[i]) << i;
  }
  EXPECT_EQ(playerY, 4000);
  moveForwardHeld = 0;
  Frame();
  EXPECT_EQ(playerSpeed, 0x1C000);  // friction 0.25 a frame above 0.5
}

TEST_F(RayPlay, TurningIsPacedByTicksAndCappedAfterAStall) {
  Load(OpenLevel(4000, 4000, 100));
  turnRightHeld = 1;
  Frame(8);
  // One angle step per tick, with 2048 steps to the full turn: 100 + 8 = 108, and after the stall
  // 108 + 40 = 148.
  EXPECT_EQ(playerAngle, 108);
  Frame(400);  // a one-second stall counts as 40 ticks
  EXPECT_EQ(playerAngle, 148);
  turnLeftHeld = 1;  // both held: the right turn wins
  Frame(8);
  EXPECT_EQ(playerAngle, 156);
  turnRightHeld = 0;
  Frame(8);
  EXPECT_EQ(playerAngle, 148);
}

TEST_F(RayPlay, PerpendicularWallStopsAndAngledWallSlides) {
  RayLevelSpec s = BoxLevel();
  Load(s);
  moveForwardHeld = 1;
  for (int i = 0; i < 100; ++i) Frame();
  EXPECT_GE(playerX, 4238);
  EXPECT_LE(playerX, 4240);
  // A head-on hit must not push the player sideways, so y stays exactly at its starting value.
  EXPECT_EQ(playerY, 4128);

  RayLevelSpec angled = OpenLevel(4100, 4100, 0);
  // The wall leans 50 units in x over 250 in y. Walking along y = 4100, the player would cross it
  // at x = 4150 + 50 * 100 / 250 = 4170.
  ray_level_add_line(angled, 4150, 4000, 4200, 4250, 1);
  Load(angled);
  int32_t lastX = playerXFixed, lastY = playerYFixed;
  bool slid = false;
  for (int i = 0; i < 60; ++i) {
    Frame();
    // Distance covered in this frame. It is measured on the fixed-point positions and divided by
    // 65536 to get world units, because a slide moves along both axes by fractions of a unit.
    const double step = std::hypot(double(playerXFixed - lastX), double(playerYFixed - lastY)) / 65536.0;
    // Speed 0 together with a changed position is the sign of a slide. Frames in which the player
    // simply stands give a step of 0 and are passed over.
    if (playerSpeed == 0 && step > 0) {
      slid = true;
      EXPECT_NEAR(step, 1.0, 0.01);  // one unit along the wall, then the speed is 0
    }
    lastX = playerXFixed;
    lastY = playerYFixed;
  }
  EXPECT_TRUE(slid);
  EXPECT_NE(playerY, 4100);
  EXPECT_LT(playerX, 4200);
}

TEST_F(RayPlay, BackingIntoAWallNeverSlides) {
  // Angle 1024 is half a turn, so the player faces away from the wall and walking backwards leads
  // towards it. The wall is the one the forward walk slides along.
  RayLevelSpec s = OpenLevel(4100, 4100, 1024);
  ray_level_add_line(s, 4150, 4000, 4200, 4250, 1);
  Load(s);
  moveBackHeld = 1;
  for (int i = 0; i < 60; ++i) Frame();
  // Any slide along the leaning wall would change y, so an unchanged y shows that there was none.
  EXPECT_EQ(playerY, 4100);
  EXPECT_GT(playerX, 4120);
}

TEST_F(RayPlay, PlayerStaysInsideTheWorld) {
  // Angle 768 points towards smaller x and larger y, so from (5, 8190) the walk runs into two
  // world limits at once. Coordinates stay within 0 to 8191.
  Load(OpenLevel(5, 8190, 1024 - 256));
  moveForwardHeld = 1;
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(playerX, 0);
  EXPECT_EQ(playerY, 8191);
}

TEST_F(RayPlay, KeysOfTheMainLoop) {
  // One key press taken through a pass of the main loop. The cheat tracker looks at the code
  // before the dispatch, and after the pass the code is used up: lastScanCode reads 0, so a
  // tracker called later would find nothing.
  auto press = [](uint8_t code) {
    HandleScanByte(code);
    CheatTracker();
    DispatchKey();
  };
  gammaOffset = 0;
  press(0x41);  // F7
  EXPECT_EQ(gammaOffset, -1);
  EXPECT_STREQ(messageSlot.text, "Gamma -1");
  EXPECT_EQ(lastScanCode, 0);
  // With the first press this makes 101 steps down from 0, far past the limit, so the offset has
  // to rest at -63. The upper limit is tried next by starting on 63.
  for (int i = 0; i < 100; ++i) press(0x41);
  EXPECT_EQ(gammaOffset, -63);
  gammaOffset = 63;
  press(0x42);
  EXPECT_EQ(gammaOffset, 63);

  for (int i = 0; i < 40; ++i) press(0x4E);  // keypad plus, every pass
  EXPECT_EQ(mapZoom, 0x10000);

  WriteHands("SSFIST.ANM", 10);
  WriteHands("SSICE.ANM", 6);
  AllocHandAnim();
  // The 3 key selects weapon index 2. It is owned from the start here, so the ammunition alone
  // decides whether the change happens.
  weaponOwned[2] = 1;
  weaponAmmo[2] = 0;
  press(0x04);  // 3 without ammo does nothing
  EXPECT_EQ(currentWeapon, 0);
  weaponAmmo[2] = 5;
  press(0x04);
  EXPECT_EQ(currentWeapon, 2);
  EXPECT_EQ(newKeyFlag, 0);

  // The hidden sequence, broken once by an unrelated key, then typed whole.
  for (uint8_t c : {kCheatCodes[0], kCheatCodes[1], kCheatCodes[2], uint8_t(0x20), kCheatCodes[3]})
    press(c);
  EXPECT_EQ(godMode, 0);
  // The full sequence must work straight after the broken attempt, so the wrong key may leave no
  // half-finished progress behind that spoils it.
  for (uint8_t c : kCheatCodes) press(c);
  EXPECT_EQ(godMode, 1);
  // Bits 1, 2 and 4 together: three keys are owned at once.
  EXPECT_EQ(keysOwned, 7);
  EXPECT_EQ(weaponAmmo[3], 100);
  EXPECT_EQ(weaponOwned[3], 1);
}

// Mickeys in, turn and walking speed out: one MouseLook per row, from the state the row before
// left.
TEST_F(RayPlay, MouseLookTurnsAndWalks) {
  struct Step {
    const char* name;
    // These are running counts, not movements; a row moves by its difference from the row before.
    // From -5 to -2 is 3 towards the player, which lowers the speed from 5 * 4096 to 2 * 4096.
    int16_t mickeyX, mickeyY;  // the driver's counters (they wrap)
    uint8_t walkOff;
    int32_t angleFixed, speed;  // after the call
  } steps[] = {
      {"no motion at start", 0, 0, 0, 0, 0},
      {"right 10: half a step per mickey", 10, 0, 0, 10 * 32 * 1024, 0},
      {"away 5: faster", 10, -5, 0, 10 * 32 * 1024, 5 * 4096},
      {"towards 3: slower", 10, -2, 0, 10 * 32 * 1024, 2 * 4096},
      {"left 20", -10, -2, 0, -10 * 32 * 1024, 2 * 4096},
      {"away fast: capped at 6.0", -10, -1002, 0, -10 * 32 * 1024, 0x60000},
      {"towards fast: capped at -6.0", -10, 1000, 0, -10 * 32 * 1024, -0x60000},
      {"walking off: turns only", 0, -1000, 1, 0, -0x60000},
  };
  // The expected values add up from row to row, so angle and speed must start at 0. Ten mickeys
  // give 10 * 32 * 1024 = 327680, which is 5.0 angle steps in 16.16.
  viewAngleFixed = 0;
  playerSpeed = 0;
  for (const auto& st : steps) {
    SCOPED_TRACE(st.name);
    mickeyCountX = st.mickeyX;
    mickeyCountY = st.mickeyY;
    mouseWalkOff = st.walkOff;
    MouseLook();
    EXPECT_EQ(viewAngleFixed, st.angleFixed);
    EXPECT_EQ(playerSpeed, st.speed);
  }
  // A counter wrapping past 7FFFh still moves by its difference.
  mouseWalkOff = 0;
  // This first call only brings the counter close to its upper end. The angle is noted after it,
  // so the check covers the wrapping step alone.
  mickeyCountX = 32760;
  MouseLook();
  const int32_t before = viewAngleFixed;
  // 32760 + 10 = 32770, which as a signed 16-bit number is 32770 - 65536 = -32766.
  mickeyCountX = -32766;  // 10 further on
  MouseLook();
  EXPECT_EQ(viewAngleFixed - before, 10 * 32 * 1024);
}

// The left button and left Ctrl fire once per press; right Ctrl never. One FireButtons call per
// row; `fires` tells whether that pass started the shot animation.
TEST_F(RayPlay, FireButtonsFireOncePerPress) {
  // The rows form one sequence and depend on their order. A shot starts only when the pass before
  // had neither the button nor left Ctrl down; changing from one to the other without such a pass
  // gives no second shot.
  struct Pass {
    const char* name;
    int32_t left;  // leftButtonState: 0 none yet, 1 pressed, 2 released
    uint8_t leftCtrl, rightCtrl;
    bool fires;
  } passes[] = {
      {"nothing", 0, 0, 0, false},
      {"button pressed", 1, 0, 0, true},
      {"button held", 1, 0, 0, false},
      {"button released", 2, 0, 0, false},
      {"Ctrl down", 2, 1, 0, true},
      {"Ctrl held", 2, 1, 0, false},
      {"button while Ctrl is latched", 1, 1, 0, false},
      {"button up, Ctrl up", 2, 0, 0, false},
      {"right Ctrl", 2, 0, 1, false},
      {"Ctrl again", 2, 1, 0, true},
      {"button while Ctrl is held", 1, 1, 0, false},
      {"both up", 2, 0, 0, false},
      {"button again", 1, 0, 0, true},
      {"Ctrl while the button is latched", 1, 1, 0, false},
  };
  for (const auto& p : passes) {
    SCOPED_TRACE(p.name);
    leftButtonState = p.left;
    keyDown[0x1D] = p.leftCtrl;
    keyDown[0x9D] = p.rightCtrl;
    // Cleared before each call, so a nonzero value afterwards can only come from this pass and not
    // from a shot started in an earlier row.
    handAnimating = 0;
    FireButtons();
    EXPECT_EQ(handAnimating != 0, p.fires);
  }
}

TEST_F(RayPlay, MessageIsDrawnForExactlyItsFrames) {
  SetMessage("x", 3);
  int drawn = 0;
  for (int i = 0; i < 6; ++i) {
    // Looked at before ShowMessage, which uses up one frame per call: with a count of 3 the passes
    // 0, 1 and 2 find the message active. The three further passes show that it stays gone.
    if (messageSlot.active != 0) ++drawn;
    ShowMessage();
  }
  EXPECT_EQ(drawn, 3);
}

TEST_F(RayPlay, CompositionHandsPanelMapAndNotch) {
  RayLevelSpec s = BoxLevel();
  Load(s);
  WriteHands("SSFIST.ANM", 10);
  AllocHandAnim();
  LoadHandAnim("HANDS\\SSFIST.ANM");
  // The panel is 320 x 32 = 10240 bytes. Panel, notch and hands get different colours, so a pixel
  // of the finished picture tells which layer it came from.
  std::memset(panelImage, 200, 10240);
  std::memset(notchImage, 0, 48);
  notchImage[0] = 201;
  AllocPanelFonts();
  std::memset(digitImage1, 0, 1400);
  std::memset(digitImage2, 0, 1400);
  for (auto& l : lineTable) l.flags |= kLineSeen;
  mapOn = 1;
  mapLevel = 31;
  ComposeFrame();
  EXPECT_EQ(Pixel(150, 124), 100);  // hands at the file's (150, 120) plus 4 rows
  // The far corner of the 4 x 2 block: 150 + 3 and 124 + 1.
  EXPECT_EQ(Pixel(153, 125), 100);
  EXPECT_EQ(Pixel(33, 161), 201);
  int mapPixels = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      // Rows 167 to 198 belong to the panel. The map draws in colour 255, which must not show
      // there, while the rest of the picture has to hold more than 100 such pixels.
      if (y >= 167 && y < 199) {
        ASSERT_NE(Pixel(x, y), 255) << x << "," << y;
      }
      if (Pixel(x, y) == 255) ++mapPixels;
    }
  }
  EXPECT_GT(mapPixels, 100);
  EXPECT_EQ(Pixel(0, 170), 200);

  // A shot's animation plays frames 1..9 and returns to rest.
  handAnimating = 1;
  std::vector<int> seen;
  for (int i = 0; i < 10; ++i) {
    AdvanceHandFrame();
    seen.push_back(handFrame);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
  // The buffer is cleared first, since the hands drawn earlier would otherwise still be at this
  // place and hide whether the call drew anything.
  std::memset(backBuffer, 0, 64000);
  DrawHandFrame(handBuffer, 10);  // past the last frame: nothing
  EXPECT_EQ(Pixel(150, 124), 0);
}

TEST_F(RayPlay, PanelNumbersKeysAndFace) {
  AllocPanelFonts();
  // A digit image is 10 x 14 = 140 bytes. Filling digit d with 10 + d lets one pixel tell which
  // digit was drawn, so 15 means a 5.
  for (int d = 0; d < 10; ++d) std::memset(digitImage1 + 140 * d, 10 + d, 140);
  std::memset(keyImage, 0, 396);
  keyImage[132] = 7;  // green key's top-left pixel
  std::memset(backBuffer, 0, 64000);
  DrawPanelValue(5, digitImage1, 82);
  EXPECT_EQ(Pixel(82, 173), 15);
  EXPECT_EQ(Pixel(91, 186), 15);
  EXPECT_EQ(Pixel(81, 173), 0);
  // The given column is that of the last digit, and each digit before it sits 10 further left: 1
  // at 62, 5 at 72 and 0 at 82.
  DrawPanelValue(150, digitImage1, 82);
  EXPECT_EQ(Pixel(62, 173), 11);
  EXPECT_EQ(Pixel(72, 173), 15);
  EXPECT_EQ(Pixel(82, 173), 10);
  DrawPanelValue(-2147483647 - 1, digitImage1, 82);  // eleven characters reach past the left edge
  keysOwned = 2;
  // A background of 9 separates the two cases checked below: a 0 from the key image was drawn over
  // it, while a remaining 9 means nothing was drawn.
  std::memset(backBuffer, 9, 64000);
  DrawPanelKeys();
  EXPECT_EQ(Pixel(177, 174), 7);
  EXPECT_EQ(Pixel(178, 174), 0);   // opaque
  EXPECT_EQ(Pixel(164, 174), 9);   // red not owned
}

TEST_F(RayPlay, ZerocompDecoderStaysInsideItsBuffers) {
  const std::vector<uint8_t> pixels = {1, 0, 2, 3};
  auto code = zerocomp_code_frame(pixels, 2, 2, 10, false);
  std::vector<uint8_t> dest(20, 0);
  ZerocompDecode(code.data(), code.size(), dest.data(), dest.size(), 0, false);
  EXPECT_EQ(dest[0], 1);
  EXPECT_EQ(dest[1], 0);
  EXPECT_EQ(dest[10], 2);
  EXPECT_EQ(dest[11], 3);
  // Without its end mark, before and past the destination: only inside pixels are written.
  const uint8_t runaway[] = {5, 5, 5, 0, 200, 6, 6};
  std::vector<uint8_t> small(4, 0);
  // Decoding starts two places before the buffer, so the first two 5s fall outside and the third
  // lands at index 0. Nothing after it may change the remaining three bytes.
  ZerocompDecode(runaway, sizeof runaway, small.data(), small.size(), -2, false);
  EXPECT_EQ(small, (std::vector<uint8_t>{5, 0, 0, 0}));
  const auto strip = zerocomp_strip_bytes(0, 0, 2, 2, {code, code});
  size_t start = 0, length = 0;
  EXPECT_TRUE(ZerocompFrame(strip.data(), strip.size(), 1, start, length));
  EXPECT_FALSE(ZerocompFrame(strip.data(), strip.size(), 2, start, length));
  // One byte less cuts into the second and last frame, so this frame, found in the whole strip,
  // has to be refused.
  EXPECT_FALSE(ZerocompFrame(strip.data(), strip.size() - 1, 1, start, length));
}

TEST_F(RayPlay, PccImages) {
  std::vector<uint8_t> pixels(10 * 4);
  // The run of twelve equal pixels goes past the end of the first row of 10. Its value 0xC8 has
  // both top bits set, which in PCX run-length coding marks a count, so it can't be stored as a
  // plain byte.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = i < 12 ? 0xC8 : uint8_t(i);
  auto pal = ray_ramp_palette();
  WriteBytes(dir + "/a.pcc", ray_pcc_bytes(10, 4, pixels, pal));
  std::vector<uint8_t> out(40, 0xEE);
  ASSERT_EQ(LoadPcc("a.pcc", out.data(), 10, 4), 100);
  EXPECT_EQ(out, pixels);
  uint8_t r = 0, g = 0, b = 0;
  display_dac_get(255, &r, &g, &b);
  EXPECT_EQ(r, pal[765]);

  auto bad = ray_pcc_bytes(10, 4, pixels, pal);
  // The byte 769 from the end is the mark in front of the 768 palette bytes; any value but 12
  // there makes the image invalid.
  bad[bad.size() - 769] = 11;
  WriteBytes(dir + "/b.pcc", bad);
  std::fill(out.begin(), out.end(), 0xEE);
  // Noted after the good load, so the comparison concerns the refused image alone: it must leave
  // the pool as full as it was and the output untouched.
  const int32_t used = poolUsed;
  EXPECT_EQ(LoadPcc("b.pcc", out.data(), 10, 4), -1);
  EXPECT_EQ(out[0], 0xEE);
  EXPECT_EQ(poolUsed, used);

  // A pixel stream that stops early: the missing pixels are 0.
  std::vector<uint8_t> cut(128, 0);
  cut.push_back(7);
  // This 12 stands 769 bytes from the end and so serves as the palette mark, yet it is also read
  // as the second pixel, as the check on out[1] shows.
  cut.push_back(12);
  for (int i = 0; i < 768; ++i) cut.push_back(0);
  WriteBytes(dir + "/c.pcc", cut);
  ASSERT_EQ(LoadPcc("c.pcc", out.data(), 10, 4), 100);
  EXPECT_EQ(out[0], 7);
  EXPECT_EQ(out[1], 12);
  EXPECT_EQ(out[2], 0);
  EXPECT_EQ(out[39], 0);
}

TEST_F(RayPlay, FontTextAndClipping) {
  WriteBytes(dir + "/small.dat", ray_small_font_bytes());
  ASSERT_EQ(ReadFont("small.dat"), FontResult::Loaded);
  lightTable = {};
  // Each light level has a row of 256 entries. Storing the level itself at colour 255 makes a
  // drawn text pixel show the level of its shade. The table must be filled before PickTextShades
  // runs.
  for (int l = 0; l < 32; ++l) lightTable[size_t(l) * 256 + 255] = uint8_t(l);
  PickTextShades();
  EXPECT_EQ(TextWidth("  "), 8);
  EXPECT_EQ(TextWidth("AB C"), 4 + 4 + 4 + 4);
  std::memset(backBuffer, 0, 64000);
  DrawText("I", 10, 20);
  EXPECT_EQ(Pixel(10, 20), 16);  // row 0 of I in shade 0 (level 16)
  EXPECT_EQ(Pixel(11, 21), 26);
  EXPECT_EQ(Pixel(10, 21), 0);
  // The glyph is 3 columns wide: 317 + 3 = 320 just fits, while 318 + 3 = 321 does not.
  DrawText("I", 317, 20);  // ends exactly at column 320: drawn
  EXPECT_EQ(Pixel(319, 20), 16);
  std::memset(backBuffer, 0, 64000);
  DrawText("I", 318, 20);  // one further: skipped whole
  EXPECT_EQ(Pixel(318, 20), 0);
  DrawText("IIII", -6, -3);  // left of and above the picture: clipped, no stray writes
  EXPECT_EQ(Pixel(0, 2), 0);
  DrawTextLarge("W", 313, 190);

  auto bad = ray_small_font_bytes();
  const int32_t huge = 1 << 30;
  // Overwrites the 4-byte entry for A, found 15 bytes into the file plus 4 per character code,
  // with a value far beyond the size of the file.
  std::memcpy(bad.data() + 15 + 4 * 'A', &huge, 4);
  WriteBytes(dir + "/bad.dat", bad);
  EXPECT_EQ(ReadFont("bad.dat"), FontResult::Malformed);
  WriteBytes(dir + "/short.dat", std::vector<uint8_t>(bad.begin(), bad.begin() + 600));
  EXPECT_EQ(ReadFont("short.dat"), FontResult::Malformed);
  EXPECT_EQ(ReadFont("none.dat"), FontResult::Missing);
  EXPECT_EQ(TextWidth("AB C"), 16);  // the good font stays
}

// The font as the program reads and draws it: no two capitals differ in fewer than three pixels,
// so that one pixel more or less never reads as another letter.
TEST_F(RayPlay, NoTwoCapitalsOfTheFontDifferInFewerThanThreePixels) {
  WriteBytes(dir + "/small.dat", ray_small_font_bytes());
  ASSERT_EQ(ReadFont("small.dat"), FontResult::Loaded);
  lightTable = {};
  // Stored as l + 1 so that level 0 gives a nonzero pixel too: below, ink is whatever differs from
  // the cleared background of 0.
  for (int l = 0; l < 32; ++l) lightTable[size_t(l) * 256 + 255] = uint8_t(l + 1);
  PickTextShades();
  std::vector<std::vector<bool>> ink;   // per capital, its inked pixels in a 16 x 8 cell at (0, 0)
  for (char c = 'A'; c <= 'Z'; ++c) {
    const char text[2] = {c, 0};
    std::memset(backBuffer, 0, 64000);
    DrawText(text, 0, 0);
    std::vector<bool> cell;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 16; ++x) cell.push_back(Pixel(x, y) != 0);
    ink.push_back(cell);
  }
  // Starting b after a compares each pair once and no letter with itself: 26 * 25 / 2 = 325 pairs.
  for (size_t a = 0; a < ink.size(); ++a)
    for (size_t b = a + 1; b < ink.size(); ++b) {
      int differ = 0;
      for (size_t i = 0; i < ink[a].size(); ++i) differ += ink[a][i] != ink[b][i];
      EXPECT_GE(differ, 3) << char('A' + a) << " and " << char('A' + b);
    }
}

TEST_F(RayPlay, LinesDashesAndBoxes) {
  std::memset(backBuffer, 0, 64000);
  DrawLine(-10, 50, 10, 50, 9);
  for (int x = 0; x <= 10; ++x) EXPECT_EQ(Pixel(x, 50), 9);
  EXPECT_EQ(Pixel(11, 50), 0);
  // This line starts in the rows of the panel, where its first pixel must not be drawn.
  DrawLine(0, 170, 300, 180, 9);
  EXPECT_EQ(Pixel(0, 170), 0);
  // The dash pattern follows from this phase. At 0 it repeats every 8 rows, with 4 rows drawn and
  // 4 left out, beginning at row 3.
  dashPhase = 0;
  DashedVLine(5, 0, 15, 4);
  for (int y = 0; y < 16; ++y) EXPECT_EQ(Pixel(5, y), ((y >= 3 && y <= 6) || (y >= 11 && y <= 14)) ? 4 : 0) << y;
  // The box reaches past the left, right and bottom edges, so it must be cut to the picture and
  // still fill the last pixel.
  FillBox(-20, 190, 400, 50, 3);
  EXPECT_EQ(Pixel(319, 199), 3);
  ShadeBox(-5, -5, 10, 10, 0);
}

// The water texture (slot 11) is the source (slot 10) with every texel shaded by the plasma's
// light level at its place, and the phases move on after each pass.
TEST_F(RayPlay, WaterIsTheSourceShadedByThePlasma) {
  std::vector<uint8_t> source(16384), water(16384);
  // A texture is 128 x 128 texels. Without the k / 128 term every second row would be the same,
  // since 37 * 256 wraps to 0 in a byte, and a mixed-up row could go unnoticed.
  for (size_t k = 0; k < source.size(); ++k) source[k] = uint8_t(k * 37 + k / 128);
  // The two slots point to this test's own vectors for a while. The old pointers must be put back
  // at the end, or the slots would refer to freed memory.
  uint8_t* const saved[2] = {textureData[10], textureData[11]};
  textureData[10] = source.data();
  textureData[11] = water.data();
  // The k / 256 term makes the 32 light rows differ. As 7 * 256 wraps to 0, they would otherwise
  // be equal and a wrong light level would not show.
  for (int k = 0; k < 256 * 32; ++k) lightTable[size_t(k)] = uint8_t(k * 7 + k / 256);
  // Starting at 250 makes the first phase wrap within the three passes: 250, 254, then 2.
  plasmaPhase = {250, 3, 128, 77};
  for (int pass = 0; pass < 3; ++pass) {
    // Copied before the call, because AnimateWater moves the phases on once it has drawn with
    // them.
    const auto phase = plasmaPhase;
    AnimateWater();
    int differing = 0;
    for (int j = 0; j < 128; ++j)
      for (int i = 0; i < 128; ++i) {
        const uint8_t index = uint8_t(plasmaSine[uint8_t(phase[0] + 3 * j)] + plasmaSine[uint8_t(phase[1] + j)] +
                                      plasmaSine[uint8_t(phase[2] + 3 * i)] + plasmaSine[uint8_t(phase[3] + 2 * i)]);
        const uint8_t want = lightTable[size_t(plasmaShade[index] * 256 + source[size_t(j * 128 + i)])];
        differing += water[size_t(j * 128 + i)] != want ? 1 : 0;
      }
    EXPECT_EQ(differing, 0) << pass;
    EXPECT_EQ(plasmaPhase, (std::array<uint8_t, 4>{uint8_t(phase[0] + 4), uint8_t(phase[1] + 2),
                                                   uint8_t(phase[2] + 3), uint8_t(phase[3] + 1)}));
  }
  textureData[10] = saved[0];
  textureData[11] = saved[1];
}

TEST_F(RayPlay, PaletteGammaAndPlasma) {
  // Gamma -5 is added to each component with 0 as the floor: 3 becomes 0, 63 becomes 58 and 30
  // becomes 25.
  Palette p{};
  p[0] = 3;
  p[1] = 63;
  p[2] = 30;
  levelPalette = p;
  gammaOffset = -5;
  ApplyGamma();
  uint8_t r = 0, g = 0, b = 0;
  display_dac_get(0, &r, &g, &b);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(g, 58);
  EXPECT_EQ(b, 25);
  Palette all{};
  all.fill(17);
  // 250 + 10 = 260 goes past the 256 entries. The whole call is dropped, so even entry 250, which
  // exists, keeps its colour.
  SetPalette(250, 10, all.data());  // past the end: nothing
  display_dac_get(250, &r, &g, &b);
  EXPECT_NE(r, 17);
  EXPECT_EQ(plasmaSine[0], 100);
  EXPECT_EQ(plasmaShade[0], 31);
  EXPECT_EQ(plasmaShade[1], 30);
  EXPECT_EQ(plasmaShade[62], 15);
  EXPECT_EQ(plasmaShade[255], 31);
  tickCount = 1000;
  FlashScreen();
  // A second flash during the first moves the end on, counted from its own start: 1030 + 64 =
  // 1094. The flash is still active at 1093 and ends at 1094 itself.
  tickCount = 1030;
  FlashScreen();
  EXPECT_EQ(flashEnd, 1094u);
  tickCount = 1093;
  EndFlash();
  EXPECT_EQ(flashActive, 1);
  tickCount = 1094;
  EndFlash();
  EXPECT_EQ(flashActive, 0);
}
