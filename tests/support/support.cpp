/*
 * Gives the tests their file and process plumbing: scratch folders that delete themselves,
 * whole-file text reads and writes, a child process run to its end, and PNG decoding into packed
 * RGB. A run sends the child's output to two files in its own scratch folder and reads them back
 * once the child is reaped, so a large output cannot block it as a full pipe would.
 */
#include "tests/support/support.h"

#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;
namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string tmpl = (fs::temp_directory_path() / "vorlix-test-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) std::abort();
  path = buf.data();
}

TempDir::~TempDir() {
  std::error_code ec;
  // Tests may leave read-only files behind; make them removable first.
  for (auto& e : fs::recursive_directory_iterator(path, ec))
    fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  // The error is dropped: a folder that cannot be removed stays behind without failing the test.
  fs::remove_all(path, ec);
}

std::string TempDir::sub(const std::string& name) const {
  std::string p = path + "/" + name;
  fs::create_directories(p);
  return p;
}

std::string built(const std::string& name) {
  static const char* const kPrograms[] = {"zeb", "ray", "install", "cinerun", "vorlix", "setsound",
                                          "vpcprobe"};
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
  const std::string file = name.substr(name.rfind('/') + 1);
  for (const char* program : kPrograms)
    if (file == program) return std::string(VORLIX_BIN_DIR) + "/bin/" + file;
  return std::string(VORLIX_BIN_DIR) + "/" + name;
}

// The folder must exist and hold none of these names, since create_symlink throws otherwise. For
// example, i = 37 gives ".$37" with a lower-case first letter, and 37 % 3 = 1 makes it a dangling
// link.
void plant_stale_temporaries(const std::string& folder, const std::string& name, const std::string& outside) {
  namespace fs = std::filesystem;
  for (int i = 0; i < 100; ++i) {
    std::string temp = name + (i == 0 ? std::string(".$$$") : ".$" + std::to_string(i / 10) + std::to_string(i % 10));
    if (i % 2) temp[0] = char(std::tolower(static_cast<unsigned char>(temp[0])));
    const std::string path = folder + "/" + temp;
    if (i % 3 == 0) fs::create_symlink(outside, path);
    else if (i % 3 == 1) fs::create_symlink(folder + "/nowhere", path);
    else write_text(path, "half a file");
  }
}

void write_text(const std::string& path, const std::string& text) {
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  // A bare file name has no parent to create.
  if (!parent.empty()) fs::create_directories(parent, ec);
  std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string.
std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

RunResult run_program(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<std::pair<std::string, std::string>>& env,
                      const std::string& cwd, int timeout_s) {
  RunResult result;
  TempDir io;
  std::string out_path = io.path + "/out", err_path = io.path + "/err";

  std::vector<std::string> envs;
  bool host_set = false;
  for (auto& [k, v] : env) host_set |= k == "VORLIX_HOST";
  for (char** e = environ; *e; ++e) {
    std::string s = *e;
    bool overridden = false;
    // Matching up to the "=" keeps an override of PATH from also dropping PATHEXT.
    for (auto& [k, v] : env) overridden |= s.rfind(k + "=", 0) == 0;
    if (!overridden && !(host_set && s.rfind("VORLIX_HOST=", 0) == 0)) envs.push_back(s);
  }
  for (auto& [k, v] : env) envs.push_back(k + "=" + v);
  if (!host_set) envs.push_back("VORLIX_HOST=headless");
  // The pointers refer into the strings of envs, which must not grow from here on.
  std::vector<char*> envp;
  for (auto& s : envs) envp.push_back(s.data());
  envp.push_back(nullptr);

  std::vector<std::string> argv_s{program};
  argv_s.insert(argv_s.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& s : argv_s) argv.push_back(s.data());
  argv.push_back(nullptr);

  pid_t pid = fork();
  if (pid == 0) {
    // The child leaves by _exit, so the test program's exit handlers and copied stdio buffers
    // don't run twice. Code 126 means the setup failed, 127 that the program could not be started.
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
    FILE* o = std::freopen(out_path.c_str(), "w", stdout);
    FILE* e = std::freopen(err_path.c_str(), "w", stderr);
    if (!o || !e) _exit(126);
    // No PATH search is done, and a relative program path is resolved after the chdir, from cwd.
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  int status = 0;
  for (int waited = 0;; waited += 10) {
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    // Time is counted in 10 ms sleeps, so the real limit runs slightly longer. The killed child is
    // still reaped, and what it had printed is kept.
    if (waited > timeout_s * 1000) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      result.exit_code = -2;
      result.out = read_text(out_path);
      result.err = read_text(err_path);
      return result;
    }
    usleep(10000);
  }
  // Death by a signal is reported as the shell does: SIGSEGV (11) gives 139.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = read_text(out_path);
  result.err = read_text(err_path);
  return result;
}

bool read_png(const std::string& path, Image& out) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by jumping back here, so a damaged file met in any later call is cleaned
  // up and returns false, possibly with `out` partly filled.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_read_info(png, info);
  // Only 8-bit RGB is accepted, as no conversion is set up and Image counts on three bytes a
  // pixel.
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_RGB || png_get_bit_depth(png, info) != 8) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return false;
  }
  out.width = int(png_get_image_width(png, info));
  out.height = int(png_get_image_height(png, info));
  out.rgb.assign(size_t(out.width) * out.height * 3, 0);
  for (int y = 0; y < out.height; ++y) png_read_row(png, out.rgb.data() + size_t(y) * out.width * 3, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return true;
}
