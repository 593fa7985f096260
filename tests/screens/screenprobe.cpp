// screenprobe: zeb's start-up up to the story reset, then the screens named on the command line,
// one after another in one process, each printing one line:
//   lift G                              -> "lift R"
//   dials                               -> "dials R"
//   bod A B C D E F                     -> "bod R"
//   qelhits STAND MONEY DAY NB_BAR_VISITED USED_HITS -> "qelhits LOCATION MONEY"
//   qelphone CARD COIN                  -> "qelphone PHONED"
//   qelconsole CANGO7 CDS               -> "qelconsole CODE"
//   save / load                         -> "save R FNAME" / "load R FNAME"
//   options VIDEO                       -> "options R SFVOL AFVOL VOICEVOL SMACKVOL VIDEOVOL"
//     (VIDEO 1 first opens "smack\volume.smk" as room video 1 and decodes its first frame)
// Calls are joined by "+". It runs in the install directory under the headless host like zeb,
// and ends through the engine's shutdown (exit 0).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/frameloop.h"
#include "engine/smack.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "screens/bod.h"
#include "screens/choosers.h"
#include "screens/dials.h"
#include "screens/lift.h"
#include "screens/options.h"
#include "screens/qelbert2.h"
#include "screens/storyflags.h"
#include "platform/video.h"

namespace {

struct Call {
  std::string name;
  std::vector<int32_t> args;
};

bool Parse(int argc, char** argv, std::vector<Call>& calls) {
  Call call;
  for (int i = 1; i <= argc; ++i) {
    if (i == argc || std::strcmp(argv[i], "+") == 0) {
      if (call.name.empty()) return false;
      calls.push_back(call);
      call = Call{};
      continue;
    }
    if (call.name.empty()) {
      call.name = argv[i];
      continue;
    }
    char* stop = nullptr;
    long v = std::strtol(argv[i], &stop, 10);
    if (*stop != 0 || stop == argv[i]) return false;
    call.args.push_back(int32_t(v));
  }
  return !calls.empty();
}

bool Run(const Call& c) {
  auto want = [&](size_t n) { return c.args.size() == n; };
  transfer = 2;
  if (c.name == "lift" && want(1)) {
    std::printf("lift %d\n", int(lift(c.args[0])));
  } else if (c.name == "dials" && want(0)) {
    std::printf("dials %d\n", int(dials()));
  } else if (c.name == "bod" && want(6)) {
    const auto& a = c.args;
    std::printf("bod %d\n", int(bod(a[0], a[1], a[2], a[3], a[4], a[5])));
  } else if (c.name == "qelhits" && want(5)) {
    qellocation = c.args[0];
    qelmoney = c.args[1];
    day = c.args[2];
    NB_BAR_VISITED = c.args[3];
    USED_HITS = c.args[4];
    qelhits();
    std::printf("qelhits %d %d\n", int(qellocation), int(qelmoney));
  } else if (c.name == "qelphone" && want(2)) {
    qelcango1 = c.args[0];
    qelcds = c.args[1];
    qelphone();
    std::printf("qelphone %d\n", int(qelphoned));
  } else if (c.name == "qelconsole" && want(2)) {
    qelcango7 = c.args[0];
    qelcds = c.args[1];
    qelconsole();
    std::printf("qelconsole %d\n", int(qelcode));
  } else if ((c.name == "save" || c.name == "load") && want(0)) {
    char fname[20] = "-";
    const int32_t r = c.name == "save" ? pre_save(fname) : pre_load(fname);
    std::printf("%s %d %s\n", c.name.c_str(), int(r), fname);
  } else if (c.name == "options" && want(1)) {
    if (c.args[0] == 1) {
      OpenSmack(1, CD("smack\\volume.smk"), 0, 0);
      SMACKDOFRAME(smkR[1]);
    }
    const int32_t r = optionscreens();
    std::printf("options %d %d %d %d %u %u\n", int(r), int(sfvol), int(afvol), int(voicevol),
                unsigned(smackvol), unsigned(smack_volume(smkR[1])));
  } else {
    return false;
  }
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Call> calls;
  if (!Parse(argc, argv, calls)) {
    std::fputs("usage: screenprobe CALL [ARGS] [+ CALL [ARGS]]...\n", stderr);
    return 2;
  }
  char* program[] = {argv[0], nullptr};
  zeb_start(1, program);
  for (const Call& c : calls)
    if (!Run(c)) end("screenprobe: unknown call or wrong number of values");
  end("");
}
