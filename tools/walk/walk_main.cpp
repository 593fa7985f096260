// walk run FILE [--dir DIR] [--cd CD] [--build DIR]
//     writes an install directory into DIR (default: a new folder under /tmp) for the demo CD in
//     CD (default DIR/cd; written with its videos unless it is there already), runs the walk
//     and checks it
// walk compile FILE --cd CD                  prints the input script and the checks
// walk regions N --cd CD                     lists location N's floor areas and objects
//
// Exit code: 0 the walk passed, 1 it failed (the report names the first line without its
// dispatch and the shot taken before it), 2 the walk file or the command line was refused.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/walk/compile.h"
#include "tools/walk/regions.h"
#include "tools/walk/runner.h"
#include "tools/walk/walkfile.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: walk run FILE [--dir DIR] [--cd CD] [--build DIR]\n       walk compile FILE --cd CD\n       walk regions N --cd CD\n");
  return 2;
}

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  text.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1], file = argv[2];
  std::string dir, build = BuildOfSelf(), cd;
  for (int i = 3; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    if (a == "--dir") dir = argv[++i];
    else if (a == "--build") build = argv[++i];
    else if (a == "--cd") cd = argv[++i];
    else return Usage();
  }
  if (command == "regions") {
    LocationRegions r;
    std::vector<uint8_t> bytes;
    std::string error;
    const int32_t n = std::atoi(file.c_str());
    if (cd.empty()) return Usage();
    if (!CdLocations(cd)(n, bytes, error) || !r.Load(n, bytes, error)) {
      std::fprintf(stderr, "walk: %s\n", error.c_str());
      return 2;
    }
    for (int32_t a = 0; a < r.areas(); ++a) {
      ScreenPoint p;
      if (r.AreaPoint(a, p)) std::printf("area %d: clicked at %d, %d\n", int(a), int(p.x), int(p.y));
      else std::printf("area %d: no floor on the screen\n", int(a));
    }
    for (int32_t k = 1; k <= r.objects(); ++k) {
      ScreenPoint p;
      const bool on = r.ObjectPoint(k, nullptr, p);
      std::printf("object %d \"%s\"%s\n", int(k), r.Label(k).c_str(), on ? "" : " (no click region)");
    }
    return 0;
  }
  std::string text;
  if (!ReadFile(file, text)) {
    std::fprintf(stderr, "walk: cannot read %s\n", file.c_str());
    return 2;
  }
  std::string error;
  if (command == "compile") {
    if (cd.empty()) return Usage();
    std::vector<WalkStep> steps;
    std::vector<CompiledWalk> walks;
    const WalkWorld world{CdLocations(cd), nullptr, {}, CdVideos(cd)};
    if (!ParseWalk(text, steps, error) || !CompileWalk(steps, text, world, walks, error)) {
      std::fprintf(stderr, "walk: %s: %s\n", file.c_str(), error.c_str());
      return 2;
    }
    for (const CompiledWalk& walk : walks) {
      std::printf("# zeb");
      for (const std::string& a : walk.zeb_args) std::printf(" %s", a.c_str());
      std::printf("\n%s", walk.input.c_str());
      for (const WalkCheck& c : walk.checks) {
        std::printf("# line %d:", c.line);
        for (const DispatchKey& k : c.any_of) std::printf(" [%s]", DispatchText(k).c_str());
        std::printf("\n");
      }
    }
    return 0;
  }
  if (command != "run") return Usage();
  // The walk file is checked before anything is written.
  {
    std::vector<WalkStep> steps;
    if (!ParseWalk(text, steps, error)) {
      std::fprintf(stderr, "walk: %s: %s\n", file.c_str(), error.c_str());
      return 2;
    }
  }
  if (dir.empty()) {
    char tmpl[] = "/tmp/walk-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) {
      std::fprintf(stderr, "walk: cannot make a folder under /tmp\n");
      return 2;
    }
    dir = tmpl;
  }
  const WalkPrograms programs = ProgramsOfBuild(build);
  DemoInstall demo;
  if (!PrepareDemo(programs, dir, cd, demo, error)) {
    std::fprintf(stderr, "walk: %s\n", error.c_str());
    return 2;
  }
  WalkResult result;
  if (!RunWalkText(programs, demo, text, file, demo.dir + "/frames", result, error)) {
    std::fprintf(stderr, "walk: %s: %s\n", file.c_str(), error.c_str());
    return 2;
  }
  std::printf("walk %s (trace %s/dlog.txt, shots %s)\n%s", file.c_str(), demo.install.c_str(),
              result.frames.c_str(), result.report.c_str());
  return result.passed ? 0 : 1;
}
