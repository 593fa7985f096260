// Location 60: the hall's first-floor corridor: the turbo lift (101), the stairs up to the upper
// corridor (63), the janitor's door, the chalked door and floor area 4 down to the staircase (98),
// and a dead biscuit with the janitor's keys (item 31) in its pocket. After the return from the 3D
// section the corpse is gone, the doors refuse, and the set-up plays the scenes of the return.
#include <array>

#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/hall/hall.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 60;

void SetUp() {
  RenameObject(1, "Turbo lift");
  RenameObject(2, "Door");
  RenameObject(3, "Door");
  RenameObject(4, "Door");
  RenameObject(5, "Keys");
  RenameObject(6, "Dead biscuit");
  RenameObject(7, " ");
  stamp("smack\\GH_1FL\\bulldor1.smk", 448, 24);
  open_videos({{1, "smack\\GH_1FL\\1FL-1.smk", 200, 152},
               {2, "smack\\GH_1FL\\1FL-2.smk", 196, 156},
               {3, "smack\\GH_1FL\\1FL-4.smk", 296, 164, 112, 252},
               {4, "smack\\GH_1FL\\1FL-5.smk", 288, 164, 120, 252},
               {5, "smack\\GH_1FL\\1FL-6.smk", 300, 164, 120, 256},
               {6, "smack\\GH_1FL\\1FL-7.smk", 200, 160},
               {7, "smack\\GH_1FL\\1FL-8.smk", 212, 164},
               {8, "smack\\GH_1FL\\1FL-9.smk", 300, 160}});
  if (doomend == 0) stamp("smack\\GH_1FL\\dead.smk", 140, 404);
  else objectoff(6, 1);
  if (PRE_GOT_KEY == 0 && KEY_VISABLE != 0) {
    PlayANM(5, 1, 1, 0, 31);
    objectoff(5, 0);
  } else {
    objectoff(5, 1);
  }
  if (doomend == 1) {
    // The return from the 3D section goes on in the entrance hall.
    playvids(CD("smack\\GH_1FL\\1fl12.smk"), 44);
    GotoRoom(94, 0, 52, 5);
    return;
  }
  if (doomend == 2 && oldroom != 101) {
    playvids(CD("smack\\GH_1FL\\1fl13.smk"), 130);
    doomend = 3;
  }
  set_exit_points(4, 65535, 65535, 65535, 65535);
}

// After the return from the 3D section the doors refuse at once.
bool Refused() {
  if (doomend == 0) return false;
  say(1137, 0, 0);
  return true;
}

// Talking to the corpse: three one-sided talks, each a video of its own, then a line.
void TalkToCorpse() {
  if (!at(5)) return;
  SpinZeb(13);
  if (PRE_BISK_TALK == 3) {
    say(1123, 0, 1);
    return;
  }
  static constexpr AnimCall kTalks[3] = {
      {1, 3, 1, 100, 1, 366, 419, 13, 296, 164, 112, 252},
      {1, 4, 1, 55, 1, 366, 419, 13, 288, 164, 120, 252},
      {1, 5, 1, 54, 1, 366, 419, 13, 300, 164, 120, 256}};
  static constexpr const char* kCaptions[3] = {"1FL-4", "1FL-5", "1FL-6"};
  const int32_t talk = PRE_BISK_TALK;
  if (talk < 0 || talk > 2) return;
  ani();
  lines(kCaptions[talk], 0, 1, 0);
  anim(kTalks[talk]);
  if (talk == 0) after_slot(L, 1, 5, 6);
  PRE_BISK_TALK = talk + 1;
}

// The chalked door: the way down alternates between two entry scenes; which video plays depends
// on whether the keys show and whether the matches of the staircase were taken.
void UseChalkedDoor() {
  if (Refused()) return;
  if (!at(4) || (PRE_GDOORT != 0 && PRE_GDOORT != 1)) return;
  const bool keys = KEY_VISABLE != 0, matches = GH_MEHST_MATCHES != 0;
  SpinZeb(78);
  GH_BULL_HIT = 1;
  if (PRE_GDOORT == 0) {
    PRE_GDOORT = 1;
    static constexpr const char* kVideo[2][2] = {
        {"smack\\GH_1FL\\1fl11fc.smk", "smack\\GH_1FL\\1fl11fa.smk"},
        {"smack\\GH_1FL\\1fl11fd.smk", "smack\\GH_1FL\\1fl11fb.smk"}};
    playvids(CD(kVideo[keys][matches]), 222);
    now(L, 25, 100);
  } else {
    PRE_GDOORT = 0;
    static constexpr int32_t kStep[2][2] = {{70, 50}, {60, 40}};
    now(L, kStep[keys][matches], 100);
  }
}

// The keys used on a door of the corridor: three answers in turn, whichever door.
template <int32_t Door>
void KeysOnDoor() {
  if (Refused()) return;
  if (!at(Door)) return;
  face(78);
  switch (PRE_1FLUSED) {
    case 0: say(1126, 0, 0); PRE_1FLUSED = 1; break;
    case 1: say(1127, 0, 0); PRE_1FLUSED = 2; break;
    case 2: say(1128, 0, 0); PRE_1FLUSED = 0; break;
    default: break;
  }
}

// A row the tables hold for this location without a description: it matches no event.
constexpr HandlerRow kUndescribed = {kUnwrittenKey, kUnwrittenKey, kUnwrittenKey, nullptr};

constexpr std::array<HandlerRow, 40> kRows = {{
    // (11, 0, 0) set-up
    {11, 0, 0, SetUp},
    // the corpse, object 6
    // (1, 0, 6): the first look shows the keys in its pocket
    {1, 0, 6, [] {
       if (!at(6)) return;
       face(0);
       if (PRE_GOT_KEY == 0 && KEY_VISABLE == 0) {
         say(1106, 0, 1);
         after_voice(L, 1, 6);
       } else {
         say(1109, 0, 1);
       }
     }},
    {13, 1, 6, [] {
       ani();
       caption("1FL-1", 1, 0);
       anim({1, 1, 0, 60, 1, 249, 400, 0, 200, 152, 108, 248});
       after_slot(L, 1, 2, 6);
     }},
    {13, 2, 6, [] {
       say(1108, 2, 1);
       objectoff(5, 0);
       KEY_VISABLE = 1;
       PlayANM(5, 1, 1, 0, 31);
     }},
    // (2, 0, 6) kicking it
    {2, 0, 6, [] {
       if (!at(6)) return;
       face(0);
       say(1110, 0, 1, 1);
       after_voice(L, 3, 6);
     }},
    {13, 3, 6, [] {
       ani();
       caption("1FL-2", 2, 0);
       anim({1, 2, 0, 17, 1, 249, 400, 0, 196, 156, 104, 240});
       after_slot(L, 1, 4, 6);
     }},
    {13, 4, 6, [] { say(1112, 3, 1); }},
    {4, 0, 6, [] { if (at(6)) { face(0); say(1113, 0, 1); } }},
    {3, 0, 6, [] { if (at(6)) { face(0); say(1114, 0, 1); } }},
    // (5, 0, 6) talking to it, from the keys' spot
    {5, 0, 6, TalkToCorpse},
    {13, 5, 6, [] {
       say(1117, 2, 1);
       after_voice(L, 6, 6);
     }},
    {13, 6, 6, [] {
       ani();
       caption("1FL-9", 3, 0);
       anim({1, 8, 0, 25, 1, 366, 419, 13, 300, 160, 112, 260});
     }},
    // the keys, object 5, from the corpse's spot
    {1, 0, 5, [] {
       if (!at(6)) return;
       ani();
       caption("1FL-7", 0, 0);
       anim({1, 6, 0, 70, 1, 249, 400, 0, 200, 160, 124, 240});
       after_slot(L, 1, 1, 5);
     }},
    {13, 1, 5, [] { say(1125, 1, 2, 1); }},
    {3, 0, 5, [] {
       if (!at(6)) return;
       NewObject = 31;
       object_took(5, 31, 0, 0);
       anim({1, 7, 0, 20, 1, 249, 400, 0, 212, 164, 108, 232});
       KEY_VISABLE = 0;
       PRE_GOT_KEY = 1;
       objectoff(5, 1);
     }},
    // the chalked door, object 4, and floor area 4: down to the staircase
    {1, 0, 4, [] {
       if (!at(4)) return;
       face(78);
       if (PRE_GDOORLOOKED == 0) {
         say(1129, 0, 1, 0);
         PRE_GDOORLOOKED = 1;
       } else {
         say(1130, 0, 0);
       }
     }},
    {4, 0, 4, UseChalkedDoor},
    {13, 25, 100, [] { exit_via(L, "smack\\GH_BULL\\gh_bull1.smk", 85, 98, 0, 52, 5); }},
    {13, 40, 100, [] { now(L, 45, 100); }},
    {13, 45, 100, [] { exit_via(L, "smack\\GH_1FL\\1fl11gb.smk", 247, 98, 0, 52, 5); }},
    {13, 50, 100, [] { now(L, 55, 100); }},
    {13, 55, 100, [] { exit_via(L, "smack\\GH_1FL\\1fl11ga.smk", 247, 98, 0, 52, 5); }},
    {13, 60, 100, [] { now(L, 65, 100); }},
    {13, 65, 100, [] { exit_via(L, "smack\\GH_1FL\\1fl11gd.smk", 247, 98, 0, 52, 5); }},
    {13, 70, 100, [] { now(L, 75, 100); }},
    {13, 75, 100, [] { exit_via(L, "smack\\GH_1FL\\1fl11gc.smk", 247, 98, 0, 52, 5); }},
    {6, 0, 4, [] {
       if (doomend == 0) now(L, 1, 100);
       else say(1136, 0, 1, 0);
     }},
    {13, 1, 100, [] {
       GH_BULL_HIT = 0;
       exit_to(L, 98, 0, 52, 5);
     }},
    // the janitor's door, object 3: it only shows what is behind it
    {1, 0, 3, [] { if (at(3)) { face(78); say(1132, 0, 0); } }},
    {4, 0, 3, [] {
       if (Refused() || !at(3)) return;
       if (PRE_JDOORT == 0) {
         cutaway("smack\\GH_1FLJ\\gh_1flj.smk", 100);
         PRE_JDOORT = 1;
       } else if (PRE_JDOORT == 1) {
         cutaway("smack\\GH_1FLJ\\gh_1flje.smk", 95);
         PRE_JDOORT = 0;
       }
     }},
    // the door to the stairs, object 2: up to the upper corridor
    {1, 0, 2, [] { if (at(2)) { face(78); say(1133, 0, 0); } }},
    {4, 0, 2, [] {
       if (Refused() || !at(2)) return;
       SpinZeb(78);
       exit_via(L, "smack\\GH_1FLST\\flst1.smk", 58, 63, 9, 52, 5);
     }},
    // (4, 31, 2), (4, 31, 3), (4, 31, 4) the keys on the doors
    {4, 31, 2, KeysOnDoor<2>},
    {4, 31, 3, KeysOnDoor<3>},
    {4, 31, 4, KeysOnDoor<4>},
    // the turbo lift, object 1
    {1, 0, 1, [] { if (at(1)) { face(26); say(1338, 0, 0); } }},
    {4, 0, 1, [] { if (at(1)) now(L, 6, 100); }},
    {13, 6, 100, [] { exit_via(L, "smack\\GH_TL1FL\\tl1-in.smk", 40, 101, 0, 13, 5); }},
    // two rows without a description
    kUndescribed,
    kUndescribed,
}};

}  // namespace

const LocationRows Loc060Rows{kRows};
