// Location 71: the store cupboard off the operating side (84), left by floor areas 1 and 3. A
// cowardly biscuit sleeps on a pillow (item 38): the hero can give it a balloon (item 39), burst it
// with the kitchen knife (item 35) to wake it, question it in two menus, after which it runs off,
// and then take the pillow.
#include <array>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/pointer.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/lab/lab.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 71;

constexpr const char* kAwake = "smack\\GH_CUP\\biseyes.smk";
// The biscuit in slot 2: asleep with the balloon (video 3), asleep (video 2, "biss"), awake
// (video 2, "biseyes"), and talking (videos 12 and 8).
constexpr AnimCall kWithBalloon = {2, 3, 0, 80000, 0, 0, 0, 0, 252, 196, 124, 116};
constexpr AnimCall kAsleep = {2, 2, 0, 80000, 0, 0, 0, 0, 252, 200, 128, 112};
constexpr AnimCall kOpensEyes = {2, 2, 0, 26, 0, 0, 0, 0, 268, 196, 112, 108};

constexpr AnimCall Frames(AnimCall c, int32_t frames) {
  c.frames = frames;
  return c;
}

void SetUp() {
  RenameObject(1, "Pillow");
  RenameObject(2, "Cowardly Biscuit");
  RenameObject(3, "Balloon");
  RenameObject(4, "Manual");
  open_videos({{1, "smack\\GH_CUP\\zebsh1.smk", 212, 152, 180, 264},
               {3, "smack\\GH_CUP\\bikbal2z.smk", 252, 196},
               {4, "smack\\GH_CUP\\zebbl.smk", 212, 152},
               {5, "smack\\GH_CUP\\bikbal3.smk", 212, 152},
               {6, "smack\\GH_CUP\\zebun.smk", 212, 152},
               {7, "smack\\GH_CUP\\bisex.smk", 0, 192},
               {8, "smack\\GH_CUP\\bist2.smk", 260, 196},
               {9, "smack\\GH_CUP\\zebpik.smk", 212, 152},
               {10, "smack\\GH_CUP\\zebsh2.smk", 212, 152, 180, 264},
               {11, "smack\\GH_CUP\\ptlkg.smk", 212, 152, 136, 260},
               {12, "smack\\GH_CUP\\bist2a.smk", 268, 196}});
  stamp("smack\\gh_cup\\doorl.smk", 172, 116);
  stamp("smack\\gh_cup\\doorr.smk", 376, 128);
  if (GH_LAB_MANUAL == 1) PlayANM(4, 1, 1, 0, 37);
  else objectoff(4, 1);
  if (GH_CUP_BISGONE == 0) {
    objectoff(2, 0);
    objectoff(1, 1);   // the pillow is under it
    if (GH_CUP_BALLOON == 1) {
      anim(kWithBalloon);
      objectoff(3, 0);
    } else if (GH_CUP_AWAKE == 1) {
      objectoff(3, 1);
      OpenSmack2(CD(kAwake), 268, 196);
      anim(kOpensEyes);
    } else {
      OpenSmack2(CD("smack\\GH_CUP\\biss.smk"), 252, 200);
      anim(kAsleep);
      objectoff(3, 1);
    }
  } else {
    objectoff(2, 1);
    objectoff(3, 1);
    if (GH_CUP_PILLOW == 0) {
      objectoff(1, 1);
      stamp("smack\\GH_CUP\\nopillow.smk", 304, 228);
    } else {
      objectoff(1, 0);
    }
  }
  set_exit_points(1, 3, 65535, 65535, 65535);
}

// The sleeper breathes on for `frames` frames (with the balloon or without), then step k.
template <int32_t Frames_, int32_t K = 0>
void Sleeper() {
  anim(Frames(GH_CUP_BALLOON == 1 ? kWithBalloon : kAsleep, Frames_));
  if (K != 0) after_slot(L, 2, K, 2);
}

// The hero's talking video in slot 1 (video 11), started and stopped.
void HeroTalks() {
  ani();
  anim({1, 11, 1, 80000, 1, 268, 429, 65, 212, 152, 136, 260});
}
void HeroStops() { anim_in_place({1, 11, 1, 1, 1, 268, 429, 65, 0, 0, 0, 0}); }
// The biscuit's talking videos in slot 2, and the one frame that stops video 12.
void BiscuitTalks12() { anim({2, 12, 0, 80000, 0, 0, 0, 0, 268, 196, 112, 108}); }
void BiscuitTalks8() { anim({2, 8, 0, 80000, 0, 0, 0, 0, 260, 196, 128, 116}); }
void BiscuitStops12() { anim_in_place({2, 12, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}); }

void TalkToBiscuit() {
  if (!at(2)) return;
  const bool asked = BISCUIT_BASTARD == 1 || BISCUIT_HAPPEN == 1 || BISCUIT_DREAM == 1;
  if (GH_CUP_AWAKE == 0 && asked) {
    // Asked before: the hero only screams at it.
    SpinZeb(65);
    caption("zebsh1", 0, 0);
    ani();
    anim({1, 1, 1, 46, 1, 270, 429, 65, 212, 152, 180, 264});
    after_slot(L, 1, 17, 2);
  } else if (GH_CUP_AWAKE == 0) {
    SpinZeb(65);
    menu(0, {1243, 1245, "zebsh2"});
  } else if (GH_CUP_AWAKE == 1) {
    SpinZeb(65);
    menu(1, {1253, 1254, 1255});
  }
}

// (9, 0, k): a question to the sleeping biscuit, which sleeps on and talks in its sleep.
template <int32_t Voice, int32_t Step>
void AskSleeper() {
  close_menu(3);
  say(Voice, 0, 0);
  after_voice(L, Step, 2);
}

// (9, 1, k): any of the three first questions gets the same answers.
template <int32_t Voice>
void AskAwake() {
  close_menu(3);
  HeroTalks();
  say(Voice, 0, 0);
  after_voice(L, 30, 2);
}

// (9, 2, k): the hero's question while the biscuit's video 12 stands still.
template <int32_t Voice, int32_t Step>
void AskAgain() {
  close_menu(3);
  HeroTalks();
  BiscuitStops12();
  say(Voice, 0, 0);
  after_voice(L, Step, 2);
}

// The biscuit's last answer (video 8), after which it runs off.
template <int32_t Voice, int32_t Last>
void LastAnswer() {
  HeroStops();
  ani();
  BiscuitTalks8();
  say(Voice, 1, Last, 2);
  after_voice(L, 24, 2);
}

constexpr std::array<HandlerRow, 47> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // the sleeping biscuit
    {1, 0, 2, [] {
       if (!at(2)) return;
       face(65);
       if (GH_CUP_AWAKE == 1) {
         say(1773, 0, 1);
         anim(kOpensEyes);
       } else {
         say(1242, 0, 1, 1);
       }
     }},
    {5, 0, 2, TalkToBiscuit},
    {9, 0, 1, [] {
       AskSleeper<1243, 11>();
       BISCUIT_HAPPEN = 1;
     }},
    {13, 11, 2, Sleeper<24, 12>},
    {13, 12, 2, [] {
       say(1244, 1, 0);
       after_voice(L, 13, 2);
     }},
    {13, 13, 2, Sleeper<80000>},
    {9, 0, 2, [] {
       AskSleeper<1245, 14>();
       BISCUIT_DREAM = 1;
     }},
    {13, 14, 2, Sleeper<24, 15>},
    {13, 15, 2, [] {
       say(1246, 1, 0);
       after_voice(L, 16, 2);
     }},
    {13, 16, 2, Sleeper<80000>},
    // the hero's shout
    {9, 0, 3, [] {
       close_menu(3);
       BISCUIT_BASTARD = 1;
       zeb_gfx_off = 1;
       caption("zebsh2", 0, 0);
       anim({1, 10, 1, 46, 1, 270, 427, 65, 212, 152, 180, 264});
       after_slot(L, 1, 17, 2);
     }},
    {13, 17, 2, [] { zeb_gfx_off = 0; }},
    // kicking it: only while it sleeps without the balloon
    {2, 0, 2, [] {
       if (GH_CUP_AWAKE == 0 && GH_CUP_BALLOON == 0) {
         if (!at(2)) return;
         face(65);
         say(1250, 0, 1);
         after_voice(L, 2, 2);
       } else {
         say(1378, 0, 1);
       }
     }},
    {13, 2, 2, [] {
       say(1251, 1, 0);
       after_voice(L, 3, 2);
     }},
    {13, 3, 2, [] {
       say(1252, 2, 1);
       after_voice(L, 4, 2);
     }},
    {13, 4, 2, [] {
       ani();
       anim_in_place({2, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
       anim({1, 6, 0, 72, 1, 264, 424, 65, 212, 152, 180, 264});
       after_slot(L, 1, 5, 2);
     }},
    {13, 5, 2, [] { anim({2, 2, 0, 80000, 0, 0, 0, 0, 252, 196, 124, 116}); }},
    // the balloon (item 39) given to the sleeper
    {4, 39, 2, [] {
       if (!at(2)) return;
       SpinZeb(65);
       set_cross();
       anim_in_place({2, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
       anim({1, 4, 0, 89, 1, 268, 420, 65, 212, 152, 180, 264});
       objectoff(3, 0);
       GH_CUP_BALLOON = 1;
       use_up();
       after_slot(L, 1, 1, 2);
     }},
    {13, 1, 2, [] { anim(kWithBalloon); }},
    // the knife (item 35) on the balloon, from the biscuit's point: it bursts and the biscuit wakes
    {4, 35, 3, [] {
       if (!at(2)) return;
       anim_in_place({2, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
       anim({1, 5, 0, 82, 1, 270, 427, 65, 212, 152, 180, 264});
       objectoff(3, 1);
       GH_CUP_AWAKE = 1;
       GH_CUP_BALLOON = 0;
       use_up();
       after_slot(L, 1, 60, 3);
     }},
    {13, 60, 3, [] {
       closesmk2();
       OpenSmack2(CD(kAwake), 268, 196);
       anim_in_place(kOpensEyes);
       objectoff(3, 1);
       SetSmallFrames(2, 268, 196, 112, 108);
     }},
    // the awake biscuit: the first menu
    {9, 1, 1, AskAwake<1253>},
    {9, 1, 2, AskAwake<1254>},
    {9, 1, 3, AskAwake<1255>},
    {13, 30, 2, [] {
       HeroStops();
       BiscuitTalks12();
       ani();
       say(1256, 1, 4, 2);
       after_voice(L, 31, 2);
     }},
    {13, 31, 2, [] {
       BiscuitStops12();
       ani();
       anim({1, 11, 1, 26, 1, 263, 429, 65, 212, 152, 136, 260});
       say(1257, 0, 0);
       after_voice(L, 32, 2);
     }},
    {13, 32, 2, [] {
       ani();
       BiscuitTalks12();
       say(1258, 1, 5, 2);
       after_voice(L, 38, 2);
     }},
    {13, 38, 2, [] {
       BiscuitStops12();
       menu(2, {1259, 1261, 1265});
     }},
    // the second menu
    {9, 2, 1, AskAgain<1259, 23>},
    {13, 23, 2, LastAnswer<1260, 5>},
    {9, 2, 2, AskAgain<1261, 34>},
    {13, 34, 2, [] {
       HeroStops();
       BiscuitTalks12();
       say(1262, 1, 3, 2);
       after_voice(L, 35, 2);
     }},
    {13, 35, 2, [] {
       HeroTalks();
       BiscuitStops12();
       say(1263, 0, 0);
       after_voice(L, 36, 2);
     }},
    {13, 36, 2, LastAnswer<1264, 5>},
    {9, 2, 3, [] {
       close_menu(3);
       BiscuitStops12();
       HeroTalks();
       say(1265, 0, 0);
       after_voice(L, 44, 2);
     }},
    {13, 44, 2, LastAnswer<1266, 2>},
    // it runs off
    {13, 24, 2, [] {
       anim_in_place({2, 8, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
       anim({7, 7, 0, 41, 0, 0, 0, 0, 0, 192, 392, 268});
       after_slot(L, 7, 51, 2);
       GH_CUP_BISGONE = 1;
     }},
    {13, 51, 2, [] {
       objectoff(1, 0);
       objectoff(2, 1);
       face(13);
       say(1267, 0, 1);
       after_voice(L, 52, 2);
     }},
    {13, 52, 2, [] { SpinZeb(65); }},
    // the pillow (item 38)
    {1, 0, 1, Remark<1, 1269, 65>},
    {5, 0, 1, Remark<1, 1270, 65>},
    {4, 0, 1, Remark<1, 1270, 65>},
    {3, 0, 1, [] {
       if (!at(2)) return;
       SpinZeb(65);
       NewObject = 38;
       anim({1, 9, 0, 32, 1, 267, 428, 65, 212, 152, 164, 260});
       GH_CUP_PILLOW = 0;
       object_took(1, 38, 0, 0);
     }},
    // the pillow is in a pocket: the room without it
    {15, 0, 38, [] { stamp("smack\\GH_CUP\\nopillow.smk", 304, 228); }},
    // floor areas 3 and 1: back to the operating side
    {6, 0, 3, [] { exit_to(L, 84, 7, 13, 5); }},
    {6, 0, 1, [] { exit_to(L, 84, 9, 0, 5); }},
}};

}  // namespace

const LocationRows Loc071Rows{kRows};
