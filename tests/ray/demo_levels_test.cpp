// The demo CD's two levels as the renderer sees them: every line that can be seen spans the eye
// height, and every frame of each level's recorded walk draws every pixel of the view, so that
// nothing of an earlier frame stays on screen.
#include <gtest/gtest.h>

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
#include "ray/raycast.h"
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

// Puts the exit hook back when the test ends, and the environment it changed.
struct ProgramRun {
  explicit ProgramRun(ExitHook hook) : previous(platform_set_exit_hook(hook)) {}
  ~ProgramRun() {
    platform_set_exit_hook(previous);
    for (const char* name : {"VORLIX_HOST", "VORLIX_DRIVES", "VORLIX_INPUT", "VORLIX_STOP_MS"})
      unsetenv(name);
  }
  ExitHook previous;
};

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

struct Walk {
  const char* level;
  const char* script;
};

void PrintTo(const Walk& walk, std::ostream* os) { *os << walk.script; }

class RayDemoWalks : public ::testing::TestWithParam<Walk> {};

TEST_P(RayDemoWalks, EveryFrameDrawsEveryPixelOfTheView) {
  TempDir dir;
  WriteInstall(dir.path);
  const std::string script = std::string(VORLIX_SOURCE_DIR) + "/tests/story/walks/" + GetParam().script;
  ProgramRun run(ThrowOnExit);
  setenv("VORLIX_HOST", "headless", 1);
  setenv("VORLIX_DRIVES", ("C=" + dir.path).c_str(), 1);
  setenv("VORLIX_INPUT", script.c_str(), 1);
  setenv("VORLIX_STOP_MS", "90000", 1);
  std::string level = GetParam().level;
  char* argv[] = {const_cast<char*>("ray"), level.data(), nullptr};
  platform_start(2, argv);

  int frames = 0, frameOfFirstFault = -1, faultyPixels = 0, code = -1;
  try {
    StartRay(2, argv);
    std::vector<uint8_t> game(static_cast<size_t>(kBackBufferBytes));
    for (;;) {
      const std::array<int32_t, 4> box = {viewBoxMinX, viewBoxMinY, viewBoxMaxX, viewBoxMaxY};
      std::memcpy(game.data(), backBuffer, game.size());
      const auto a = ViewOver([](int) -> uint8_t { return 0; }, box);
      const auto b = ViewOver([](int i) -> uint8_t { return uint8_t(0x80 | (i * 7 + i / 320) % 127); }, box);
      viewBoxMinX = box[0], viewBoxMinY = box[1], viewBoxMaxX = box[2], viewBoxMaxY = box[3];
      std::memcpy(backBuffer, game.data(), game.size());
      if (a != b && frameOfFirstFault < 0) {
        frameOfFirstFault = frames;
        for (size_t i = 0; i < a.size(); ++i) faultyPixels += a[i] != b[i];
      }
      ++frames;
      MainLoopPass();
    }
  } catch (const RayEnded& end) {
    code = end.code;
  }
  EXPECT_EQ(code, 114) << "the walk did not win the level";
  EXPECT_GT(frames, 100);
  EXPECT_EQ(frameOfFirstFault, -1) << faultyPixels << " pixels of frame " << frameOfFirstFault
                                   << " (of " << frames << ") keep what lay there before";
}

INSTANTIATE_TEST_SUITE_P(Recorded, RayDemoWalks,
                         ::testing::Values(Walk{"93", "ray93.input"}, Walk{"226", "ray226.input"}),
                         [](const ::testing::TestParamInfo<Walk>& param) {
                           return std::string("Level") + param.param.level;
                         });

}  // namespace
