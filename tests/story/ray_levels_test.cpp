// The story's two 3D levels played from the demo install to their win, each with its recorded
// input script (tests/story/walks/ray93.input and ray226.input), as the launcher starts them: the
// install directory current, the level's number as the argument, sound on the virtual device.
// Each level is played twice; both runs must win and give the same shots on the way.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/zeb_cd.h"

namespace {

struct Level {
  const char* number;
  const char* script;
  std::vector<const char*> shots;   // the shots the script takes, the last just before the win
};

void PrintTo(const Level& level, std::ostream* os) { *os << level.script; }

const Level kLevels[] = {
    {"93", "ray93.input", {"keys", "lastcd"}},
    {"226", "ray226.input", {"keys", "boss"}},
};

constexpr int kRayWon = 114;

class RayLevels : public ::testing::TestWithParam<Level> {
 protected:
  static void SetUpTestSuite() {
    cd_ = std::make_unique<ZebCd>();
    RunResult s = run_program(built("setsound"), {"--device", "default"}, {}, cd_->install, 20);
    ASSERT_EQ(s.exit_code, 0) << s.err;
  }
  static void TearDownTestSuite() { cd_.reset(); }

  // Plays the level with its script; shots go to a folder of their own for each run.
  RunResult Play(const Level& level, const std::string& frames) {
    const std::string script = std::string(VORLIX_SOURCE_DIR) + "/tests/story/walks/" + level.script;
    return run_program(built("ray"), {level.number},
                       {{"VORLIX_DRIVES", cd_->drives},
                        {"VORLIX_INPUT", script},
                        {"VORLIX_FRAMES", frames},
                        {"VORLIX_STOP_MS", "90000"}},
                       cd_->install, 120);
  }

  static std::unique_ptr<ZebCd> cd_;
};

std::unique_ptr<ZebCd> RayLevels::cd_;

TEST_P(RayLevels, TheScriptWinsTheLevelTheSameWayTwice) {
  const Level& level = GetParam();
  std::string frames[2];
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    frames[run] = cd_->dir.sub(std::string("frames-") + level.number + "-" + std::to_string(run));
    RunResult r = Play(level, frames[run]);
    EXPECT_EQ(r.exit_code, kRayWon) << r.out << r.err;
  }
  for (const char* name : level.shots) {
    SCOPED_TRACE(name);
    Image a, b;
    ASSERT_TRUE(read_png(frames[0] + "/" + name + ".png", a));
    ASSERT_TRUE(read_png(frames[1] + "/" + name + ".png", b));
    EXPECT_EQ(a.width, 320);
    EXPECT_TRUE(a.width == b.width && a.height == b.height && a.rgb == b.rgb);
  }
}

INSTANTIATE_TEST_SUITE_P(Story, RayLevels, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<Level>& param) {
                           return std::string("Ray") + param.param.number;
                         });

}  // namespace
