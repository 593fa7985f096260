// Location 85: the lower ground's lift corridor, with a nutshell, the power room's door (on to the
// corridor 86 by floor area 2), the cloning room's door with its entry panel (a number lock, into
// 69) and floor area 0 into the turbo lift (101).
#include <array>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/subtitles.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/lab/lab.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 85;

void SetUp() {
  if (NUT_SMASHED != 0) PlayANM(5, 1, 1, 0, 20);   // the broken nut
  else PlayANM(1, 1, 1, 0, 20);                    // the whole nutshell
  RenameObject(3, "Cloning Room Door");
  RenameObject(4, "Entry Panel");
  RenameObject(2, "Power Room Door");
  RenameObject(1, "Nutshell");
  RenameObject(5, "Broken Nut");
  open_videos({{1, "smack\\GH_LG1LC\\GHLRDOR.smk", 220, 180}, {2, "smack\\GH_LG1LC\\GHLRNUT.smk", 252, 240}});
  stamp("smack\\GH_LG1LC\\door.smk", 216, 181);
  set_exit_points(0, 2, 65535, 65535, 65535);
}

// Any verb on the whole nutshell smashes it; the line stays until another replaces it.
void SmashNut() {
  if (!at(1)) return;
  ChangeANMType(1, 0, 0);
  ani();
  const char* line = SubtitleLineCount("GHLRNUT") > 0 ? SubtitleLine("GHLRNUT", 0) : " ";
  TextDisplayer(0, 0, -1, 0, line, 0);
  anim({1, 2, 0, 162, 1, 352, 424, 0, 252, 240, 184, 200});
  NUT_SMASHED = 1;
  objectoff(1, 1);
}

// The cloning room's panel: the right combination opens the door.
void UsePanel() {
  if (!at(4)) return;
  if (RunLock(kCloningRoomLock) == 1) {
    zeb_gfx_off = 1;
    anim({1, 1, 0, 9, 1, 305, 399, 26, 220, 180, 96, 228});
    after_slot(L, 1, 1, 4);
  } else {
    WrongCombination(1);
  }
}

constexpr std::array<HandlerRow, 23> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // the nutshell: look, pick up, use, talk, kick
    {1, 0, 1, SmashNut},
    {3, 0, 1, SmashNut},
    {4, 0, 1, SmashNut},
    {5, 0, 1, SmashNut},
    {2, 0, 1, SmashNut},
    // the entry panel
    {4, 0, 4, UsePanel},
    {13, 1, 4, [] {
       zeb_gfx_off = 0;
       exit_to(L, 69, 0, 0, 5);   // into the cloning room
     }},
    {1, 0, 4, Remark<4, 1366, 26, 1>},
    {2, 0, 4, Remark<4, 1373, 26, 1>},
    {3, 0, 4, Remark<4, 1374, kNoTurn>},
    {5, 0, 4, Remark<4, 1375, kNoTurn>},
    // the power room's door
    {1, 0, 2, Remark<2, 1376, kNoTurn>},
    {4, 0, 2, Remark<2, 1382, kNoTurn>},
    {4, 31, 2, Remark<2, 1380, 52, 1>},
    // the cloning room's door
    {1, 0, 3, Remark<3, 1381, 26>},
    {4, 0, 3, Remark<3, 1382, 26>},
    {4, 31, 3, Remark<3, 1380, 26, 1>},
    {5, 0, 3, Remark<3, 1379, 26>},
    // floor area 0: into the turbo lift
    {6, 0, 0, [] { now(L, 105, 100); }},
    {13, 105, 100, [] { exit_via(L, "smack\\GH_LG1TL\\lg1tlin.smk", 65, 101, 0, 78, 5); }},
    // floor area 2: on to the power room's corridor
    {6, 0, 2, [] { now(L, 110, 100); }},
    {13, 110, 100, [] { exit_to(L, 86, 1, 52, 5); }},
}};

}  // namespace

const LocationRows Loc085Rows{kRows};
