// The demo CD's two levels as the renderer sees them: every line that can be seen spans the eye
// height, and every frame of each level's recorded walk draws every pixel of the view (nothing of
// an earlier frame stays on screen), shows no black the textures do not hold, and writes the
// message line's letters whole and standing out from the view. A second start of the program in
// the same process plays a walk as the first did.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "ray/draw.h"
#include "ray/level.h"
#include "ray/mainloop.h"
#include "ray/objects.h"
#include "ray/palette.h"
#include "ray/player.h"
#include "ray/raycast.h"
#include "ray/rng.h"
#include "ray/screen.h"
#include "ray/startup.h"
#include "support.h"

namespace {

// A slice shows only where its upper edge (top + 64) lies above its lower edge (bottom + 96) on
// screen; a line wholly above or below the eye still moves the floor and ceiling runs of the
// columns it crosses while drawing nothing there.
TEST(RayDemoLevels, EveryLineThatCanBeSeenSpansTheEyeHeight) {
  for (int set = 0; set < 2; ++set) {
    const RayLevelSpec s = ray_demo_level(set);
    for (size_t l = 0; l < s.lines.size(); ++l) {
      const RayLevelLine& line = s.lines[l];
      if ((line.flags & kLineDoorBits) != 0) continue;
      if (s.vertices[size_t(line.a)] == s.vertices[size_t(line.b)]) continue;  // never met by a ray
      SCOPED_TRACE("set " + std::to_string(set) + " line " + std::to_string(l));
      EXPECT_LT(line.bottom + 96, s.eyeHeight);
      EXPECT_GT(line.top + 64, s.eyeHeight);
    }
  }
}

struct RayEnded {
  int code;
};

void ThrowOnExit(int code) { throw RayEnded{code}; }

// The view as the frame's drawing leaves it over a back buffer filled with `fill`, the game's
// state untouched: the billboards are registered for this drawing alone, from the view box the
// game's own frame will use.
std::vector<uint8_t> ViewOver(uint8_t (*fill)(int), const std::array<int32_t, 4>& box) {
  for (int i = 0; i < kBackBufferBytes; ++i) backBuffer[i] = fill(i);
  viewBoxMinX = box[0], viewBoxMinY = box[1], viewBoxMaxX = box[2], viewBoxMaxY = box[3];
  PlaceBillboards();
  RenderView();
  if (spanCount > 0) DrawFlatSpans();
  if (columnCount > 0) DrawColumns();
  ClearBillboards();
  return std::vector<uint8_t>(backBuffer, backBuffer + 320 * kViewRows);
}

// Brightness of a level colour (6-bit components), as the eye weighs red, green and blue.
int Luma(uint8_t colour) {
  const uint8_t* c = &levelPalette[size_t(colour) * 3];
  return (30 * c[0] + 59 * c[1] + 11 * c[2]) / 100;
}

bool Black(uint8_t colour) { return Luma(colour) == 0; }

// Whether a drawn texel of any loaded texture is black in the level's palette.
bool TexturesHoldBlack() {
  for (int slot = 0; slot < kTextureSlots; ++slot) {
    if (textureSlot[size_t(slot)].present == 0 || textureData[size_t(slot)] == nullptr) continue;
    for (int i = 0; i < kTextureBytes; ++i) {
      const uint8_t t = textureData[size_t(slot)][i];
      if (t != 0 && Black(t)) return true;
    }
  }
  return false;
}

// The pixels `text` inks when drawn at (0, 0): 1 where ink falls, over the whole screen.
std::vector<uint8_t> InkOf(const char* text) {
  std::vector<uint8_t> saved(backBuffer, backBuffer + kBackBufferBytes), ink(size_t(kBackBufferBytes), 0);
  for (uint8_t fill : {uint8_t(0), uint8_t(0xFF)}) {
    std::memset(backBuffer, fill, size_t(kBackBufferBytes));
    DrawText(text, 0, 0);
    for (int i = 0; i < kBackBufferBytes; ++i) ink[size_t(i)] |= backBuffer[i] != fill ? 1 : 0;
  }
  std::memcpy(backBuffer, saved.data(), saved.size());
  return ink;
}

// Less brightness difference than this between a letter's ink and the view under it, and the
// letter's row melts into the wall or ceiling.
constexpr int kLegibleContrast = 4;

struct Walk {
  const char* level;
  const char* script;
};

void PrintTo(const Walk& walk, std::ostream* os) { *os << walk.script; }

// The program in this process as main brings it up, on the walk's level with its recorded input
// over the install in `dir`, under the headless host; its exits throw RayEnded. Puts the exit
// hook back when the test ends, and the environment it changed.
struct ProgramRun {
  ProgramRun(const std::string& dir, const Walk& walk)
      : previous(platform_set_exit_hook(ThrowOnExit)), level(walk.level) {
    const std::string script = std::string(VORLIX_SOURCE_DIR) + "/tests/story/walks/" + walk.script;
    setenv("VORLIX_HOST", "headless", 1);
    setenv("VORLIX_DRIVES", ("C=" + dir).c_str(), 1);
    setenv("VORLIX_INPUT", script.c_str(), 1);
    setenv("VORLIX_STOP_MS", "90000", 1);
    platform_start(2, argv);
  }
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;
  ~ProgramRun() {
    platform_set_exit_hook(previous);
    for (const char* name : {"VORLIX_HOST", "VORLIX_DRIVES", "VORLIX_INPUT", "VORLIX_STOP_MS"})
      unsetenv(name);
  }
  // The start-up; throws RayEnded when the program ends there.
  void Start() { StartRay(2, argv); }
  ExitHook previous;
  std::string level;
  char* argv[3] = {const_cast<char*>("ray"), level.data(), nullptr};
};

// The first frame a check of the walk found at fault, with what it saw there.
struct Fault {
  int frame = -1, pixels = 0, x = 0, y = 0, angle = 0;
  void Note(int f, int n) {
    if (n == 0 || frame >= 0) return;
    frame = f, pixels = n, x = playerX, y = playerY, angle = playerAngle;
  }
};

std::ostream& operator<<(std::ostream& os, const Fault& f) {
  return os << f.pixels << " pixels of frame " << f.frame << " (player at " << f.x << ", " << f.y
            << ", angle " << f.angle << ")";
}

class RayDemoWalks : public ::testing::TestWithParam<Walk> {};

// Every frame of the walk draws the whole view (nothing of an earlier frame stays on screen),
// shows black only where a texture is black (a far wall seen through a gap in the dark, or a
// room's wall above a lower door, must not turn into black holes), and writes every row of the
// message line's letters inside the view, standing out from the view under them.
TEST_P(RayDemoWalks, EveryFrameDrawsTheWholeViewInTheLevelsColoursUnderAReadableMessage) {
  TempDir dir;
  WriteInstall(dir.path);
  ProgramRun run(dir.path, GetParam());

  int frames = 0, messageFrames = 0, code = -1;
  Fault undrawn, black, unlit, faint;
  bool texturesHoldBlack = false;
  try {
    run.Start();
    texturesHoldBlack = TexturesHoldBlack();
    std::vector<uint8_t> game(static_cast<size_t>(kBackBufferBytes));
    for (;;) {
      const std::array<int32_t, 4> box = {viewBoxMinX, viewBoxMinY, viewBoxMaxX, viewBoxMaxY};
      std::memcpy(game.data(), backBuffer, game.size());
      const auto a = ViewOver([](int) -> uint8_t { return 0; }, box);
      const auto b = ViewOver([](int i) -> uint8_t { return uint8_t(0x80 | (i * 7 + i / 320) % 127); }, box);
      viewBoxMinX = box[0], viewBoxMinY = box[1], viewBoxMaxX = box[2], viewBoxMaxY = box[3];
      std::memcpy(backBuffer, game.data(), game.size());
      int differing = 0, blackPixels = 0;
      for (size_t i = 0; i < a.size(); ++i) {
        differing += a[i] != b[i];
        blackPixels += a[i] == b[i] && Black(a[i]);
      }
      undrawn.Note(frames, differing);
      black.Note(frames, blackPixels);

      // The pass composes this same view, then writes the message over it.
      const MessageSlot before = messageSlot;
      const std::string text = before.text != nullptr ? before.text : "";
      ++frames;
      MainLoopPass();
      if (before.active == 0 || messageSlot.text != before.text || text != messageSlot.text) continue;
      ++messageFrames;
      const auto ink = InkOf(text.c_str());
      int missing = 0, melting = 0;
      for (int i = 0; i < kBackBufferBytes; ++i) {
        if (ink[size_t(i)] == 0) continue;
        const int row = i / kScreenWidth;
        if (row >= kViewRows || backBuffer[i] != textShade[size_t(row)]) {
          ++missing;
          continue;
        }
        melting += std::abs(Luma(backBuffer[i]) - Luma(a[size_t(i)])) < kLegibleContrast;
      }
      unlit.Note(frames - 1, missing);
      faint.Note(frames - 1, melting);
    }
  } catch (const RayEnded& end) {
    code = end.code;
  }
  EXPECT_EQ(code, 114) << "the walk did not win the level";
  EXPECT_GT(frames, 100);
  EXPECT_GT(messageFrames, 100);
  EXPECT_FALSE(texturesHoldBlack) << "the check of black pixels needs textures without black";
  EXPECT_EQ(undrawn.frame, -1) << undrawn << " keep what lay there before";
  EXPECT_EQ(black.frame, -1) << black << " are black";
  EXPECT_EQ(unlit.frame, -1) << unlit << " of the message's letters are not drawn in their row's shade";
  EXPECT_EQ(faint.frame, -1) << faint << " of the message's letters are hardly brighter or darker than the view";
}

// What a run of the walk shows and leaves: every frame's screen, where the player stands and how
// he fares, and the random generator's next number.
struct RunTrace {
  uint64_t screens = 1469598103934665603ull;   // FNV-1a over every frame's back buffer
  int frames = 0, code = -1;
  int32_t x = 0, y = 0, angle = 0, health = 0, random = 0;
  bool operator==(const RunTrace&) const = default;
};

std::ostream& operator<<(std::ostream& os, const RunTrace& t) {
  return os << t.frames << " frames (screens " << t.screens << "), exit " << t.code << ", player at "
            << t.x << ", " << t.y << " angle " << t.angle << " health " << t.health
            << ", next random " << t.random;
}

// Starts ray in this process, as main does, and plays the walk's first `passes` passes of the
// main loop.
RunTrace PlayStart(const std::string& dir, const Walk& walk, int passes) {
  ProgramRun run(dir, walk);
  RunTrace t;
  try {
    run.Start();
    for (; t.frames < passes; ++t.frames) {
      MainLoopPass();
      for (int i = 0; i < kBackBufferBytes; ++i) t.screens = (t.screens ^ backBuffer[i]) * 1099511628211ull;
    }
  } catch (const RayEnded& end) {
    t.code = end.code;
  }
  ShutdownSystem();
  t.x = playerX, t.y = playerY, t.angle = playerAngle, t.health = playerHealth;
  t.random = NextRandom();
  return t;
}

// The program's start-up brings back everything a run depends on: a later start in the same
// process plays the same walk frame for frame, whether the run before it went on for hundreds of
// passes (moving the tick count, the face, the water and the rest on) or stopped after the first
// (its view still covering the start).
TEST(RayStart, ALaterStartInOneProcessReplaysTheFirstRun) {
  TempDir dir;
  WriteInstall(dir.path);
  const Walk walk{"93", "ray93.input"};
  const RunTrace first = PlayStart(dir.path, walk, 400);
  ASSERT_EQ(first.frames, 400) << first;
  EXPECT_EQ(PlayStart(dir.path, walk, 400), first) << "after a run of 400 passes";
  PlayStart(dir.path, walk, 1);
  EXPECT_EQ(PlayStart(dir.path, walk, 400), first) << "after a run of one pass";
}

INSTANTIATE_TEST_SUITE_P(Recorded, RayDemoWalks,
                         ::testing::Values(Walk{"93", "ray93.input"}, Walk{"226", "ray226.input"}),
                         [](const ::testing::TestParamInfo<Walk>& param) {
                           return std::string("Level") + param.param.level;
                         });

}  // namespace
