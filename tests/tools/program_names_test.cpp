// The virtual PC's own messages under the name of the program that runs on it.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/support.h"

namespace {

// A drive table naming a folder that is not there stops every program before it runs, with the
// table's complaint on one line under the program's own name; the launcher's is "vorlix".
TEST(ProgramNames, ABadDriveTableIsReportedUnderTheProgramsOwnName) {
  TempDir dir;
  const std::string missing = dir.path + "/missing";
  const std::string complaint = "VORLIX_DRIVES: drive table: folder \"" + missing + "\" for C: does not exist\n";
  struct Case {
    const char* program;
    std::vector<std::string> args;
  } cases[] = {{"zeb", {"5"}},      {"ray", {}},      {"cinerun", {}},
               {"install", {}},     {"vpcprobe", {"13h"}}, {"vorlix", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    RunResult r = run_program(built(c.program), c.args, {{"VORLIX_DRIVES", "C=" + missing}}, dir.path, 20);
    EXPECT_EQ(r.exit_code, 2) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string(c.program) + ": " + complaint);
  }
}

}  // namespace
