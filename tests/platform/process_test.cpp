// process: running a program with an explicit argument list and a DOS working directory.
#include "platform/process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dosfs.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kHelperFlag = "--vorlix-process-helper";

// Started as "<this test binary> --vorlix-process-helper OUT CODE ARGS...", the binary plays the
// child: it writes its folder, drive table and arguments (one a line) to OUT and exits with CODE,
// before any test runs.
const bool helper_mode = [] {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> argv;
  size_t p = 0;
  while (p < all.size()) {
    size_t q = all.find('\0', p);
    if (q == std::string::npos) q = all.size();
    argv.push_back(all.substr(p, q - p));
    p = q + 1;
  }
  if (argv.size() < 4 || argv[1] != kHelperFlag) return false;
  if (FILE* out = std::fopen(argv[2].c_str(), "w")) {
    char cwd[PATH_MAX];
    std::fprintf(out, "%s\n", ::getcwd(cwd, sizeof cwd) ? cwd : "?");
    const char* drives = std::getenv("VORLIX_DRIVES");
    std::fprintf(out, "%s\n", drives ? drives : "<unset>");
    for (const std::string& a : argv) std::fprintf(out, "%s\n", a.c_str());
    std::fclose(out);
  }
  ::_exit(std::atoi(argv[3].c_str()));
}();

std::string self_name() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::string s(buf, n > 0 ? size_t(n) : 0);
  return s.substr(s.rfind('/') + 1);
}

std::vector<std::string> read_lines(const std::string& path) {
  std::vector<std::string> v;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) v.push_back(line);
  return v;
}

class Process : public ::testing::Test {
 protected:
  std::string root, c, out;

  void SetUp() override {
    ASSERT_FALSE(helper_mode);
    char tmpl[] = "/tmp/process_test_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    char real[PATH_MAX];
    root = ::realpath(tmpl, real);
    c = root + "/c";
    out = root + "/out.txt";
    fs::create_directories(c + "/sub");
    std::ofstream(c + "/sub/f.txt") << "x";
    std::string err;
    // C: from the default (no table): the child must still get it as a table.
    ASSERT_TRUE(dosfs_init("", c, err)) << err;
  }
  void TearDown() override {
    std::string err;
    dosfs_init("C=/", "/", err);
    fs::remove_all(root);
  }
  std::vector<std::string> Helper(const std::string& code, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {kHelperFlag, out, code};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }
};

TEST_F(Process, RunsOurProgramWithItsArgumentsInTheDosFolder) {
  const std::vector<std::string> extra = {"a; echo pwned", "$HOME", "", "*", "x\"y' z"};
  EXPECT_EQ(process_run(self_name(), Helper("7", extra), "C:\\SUB"), 7);
  std::vector<std::string> lines = read_lines(out);
  std::vector<std::string> expect = {c + "/sub", "C=" + c, self_name(), kHelperFlag, out, "7"};
  expect.insert(expect.end(), extra.begin(), extra.end());
  EXPECT_EQ(lines, expect);
}

TEST_F(Process, PassesExitCodesThrough) {
  for (const char* code : {"0", "1", "124", "255"}) {
    EXPECT_EQ(process_run(self_name(), Helper(code), "C:\\"), std::atoi(code)) << code;
  }
  // Names not beside this program come from PATH; a name with a "/" is used as it is.
  EXPECT_EQ(process_run("true", {}, "C:\\"), 0);
  EXPECT_EQ(process_run("false", {}, "C:"), 1);
  EXPECT_EQ(process_run("sh", {"-c", "exit 9"}, "\\SUB"), 9);
  EXPECT_EQ(process_run("/bin/sh", {"-c", "exit 3"}, "SUB"), 3);
}

TEST_F(Process, WithoutAFolderTheChildStartsInTheCurrentDosDirectory) {
  ASSERT_TRUE(dos_chdir("sub"));
  EXPECT_EQ(process_run(self_name(), Helper("0"), nullptr), 0);
  std::vector<std::string> lines = read_lines(out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], c + "/sub");
}

TEST_F(Process, RefusesWhatCannotStart) {
  struct Case { std::string program; const char* dir; };
  const Case cases[] = {
    {"no-such-vorlix-program", "C:\\"},
    {"", "C:\\"},
    {self_name(), "C:\\NOPE"},
    {self_name(), "..\\x"},
    {self_name(), "E:\\"},
    {self_name(), "C:\\SUB\\F.TXT"},
    {root + "/c/sub/f.txt", "C:\\"},               // not executable
    {root + "/c/sub/noshell", "C:\\"},             // its interpreter is missing: exec fails
  };
  std::ofstream(c + "/sub/noshell") << "#!/no/such/shell\n";
  fs::permissions(c + "/sub/noshell", fs::perms::owner_all);
  for (const Case& k : cases) {
    EXPECT_EQ(process_run(k.program, Helper("0"), k.dir), -1) << k.program << " in " << k.dir;
    EXPECT_FALSE(fs::exists(out)) << k.program << " in " << k.dir;
  }
}

// A piped program: it reads what is written to it, its output and errors come back in order, the
// end of its input is seen as such, and its exit code comes through.
TEST_F(Process, APipedProgramTakesItsInputAndGivesItsOutputBack) {
  PipedProcess child;
  ASSERT_TRUE(process_start_piped(
      "sh", {"-c", "pwd; read a; echo \"got $a\"; echo oops >&2; read b || echo end; exit 5"}, "C:\\SUB",
      child));
  std::string got;
  char buffer[64];
  auto read_until = [&](const std::string& tail) {
    for (int i = 0; i < 5000 && !got.ends_with(tail); ++i) {
      const long n = process_read(child, buffer, sizeof buffer);
      if (n > 0) got.append(buffer, size_t(n));
      else if (n == 0) break;
      else ::usleep(1000);
    }
  };
  read_until("\n");
  EXPECT_EQ(got, c + "/sub\n");
  EXPECT_EQ(process_read(child, buffer, sizeof buffer), -1);   // nothing more until it is answered
  EXPECT_TRUE(process_write(child, "7\n"));
  process_close_input(child);
  read_until("end\n");
  EXPECT_EQ(got, c + "/sub\ngot 7\noops\nend\n");
  EXPECT_EQ(process_wait(child), 5);
  PipedProcess missing;
  EXPECT_FALSE(process_start_piped("no-such-vorlix-program", {}, "C:\\", missing));
}

}  // namespace
