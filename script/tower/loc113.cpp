// Location 113: the ground-floor lift lobby. The lift works only on day 3 (then it leads into the
// lift, 112); on day 2 a repairman works at it, who swaps his wire cutters (item 23) for the
// hero's crowbar (item 29) at the second talk and leaves. A wired painting hangs on the wall:
// touched by hand it gets the hero thrown out (110); cut with item 23 it is the hero's (item 21).
// The floor exit leads back to the lobby (114).
#include <array>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/subtitles.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/storyflags.h"
#include "script/tower/tower.h"

namespace {

constexpr int32_t L = 113;

bool RepairmanThere() { return day == 2 && TT_LL_REP_GONE == 0; }

// The painting scenes show their lines for a fixed time instead of the player's text speed.
constexpr int32_t kPaintingDelay = 200;
void LineFor(VoiceId v, int32_t slot, int32_t set) {
  TextDisplayer(0, 16 * slot, kPaintingDelay, slot, SubtitleLineCount(v.id) > 0 ? SubtitleLine(v.id, 0) : " ",
                set);
}

// The repairman at work: video 7 in slot 2, endless; held on one frame while he talks.
constexpr AnimCall kAtWork = {2, 7, 0, 80000, 0, 0, 0, 0, 260, 164, 132, 188};
constexpr AnimCall kWorkHeld = {2, 7, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
// The hero's turns in the talk with him, slot 1 as a sprite.
constexpr AnimCall kHeroTurn = {1, 2, 1, 28, 1, 336, 410, 52, 284, 216, 96, 184};
constexpr AnimCall kHeroLong = {1, 1, 1, 55, 1, 336, 410, 52, 288, 208, 84, 192};
constexpr AnimCall kHeroHands = {1, 3, 1, 14, 1, 336, 410, 52, 296, 216, 72, 184};

void SetUp() {
  RenameObject(1, "Lift");
  RenameObject(2, "Lift");
  RenameObject(3, "Vega Lisa");
  if (RepairmanThere()) {
    RenameObject(1, "Lift Repairman");
    objectoff(2, 1);
    OpenSmack7(CD("smack\\TT_LL\\liftdrc.smk"), 260, 164);
    anim(kAtWork);
  } else {
    objectoff(1, 1);
    stamp("smack\\TT_LL\\blankll.smk", 240, 160);
  }
  if (TT_LL_R == 0) stamp("smack\\TT_LL\\vegastil.smk", 516, 100);   // the painting on the wall
  if (oldroom == 112) {   // out of the lift
    OpenSmack14(CD("smack\\TT_LL\\walking.smk"), 256, 168);
    anim({1, 14, 0, 39, 1, 318, 387, 0, 256, 168, 140, 216});
    after_slot(L, 1, 1, 2);
  }
  set_exit_points(0, 65535, 65535, 65535, 65535);
}

// The painting touched by hand: the guard's videos, and his warning.
void PaintingScene(bool all_videos) {
  if (all_videos) face(52);
  open_videos({{1, "smack\\TT_LL\\lunge.smk", 40, 192, 344, 280},
               {2, "smack\\TT_LL\\vega.smk", 464, 100},
               {3, "smack\\TT_LL\\pimenter.smk", 0, 220},
               {4, "smack\\TT_LL\\pim1s.smk", 40, 244}});
  if (all_videos) {
    open_videos({{5, "smack\\TT_LL\\grass.smk", 464, 224}, {6, "smack\\TT_LL\\overther.smk", 444, 208}});
  } else {
    face(52);
  }
  LineFor(1657, 0, 1);
  voice(1657);
  after_voice(L, 1, 3);
}

// Using the lift: out of order on days 1 and 2 (a remark, then the door and two more lines), into
// the lift on day 3.
void UseLift() {
  if (!at(2)) return;
  if ((day == 1 || day == 2) && LIFT_TT_LL == 0) {
    say(1666, 0, 1);
    LIFT_TT_LL = 1;
  } else if (day == 1 || day == 2) {
    OpenSmack1(CD("smack\\TT_LL\\hitdoor.smk"), 284, 188);
    say(1666, 0, 1);
    after_voice(L, 10, 2);
  } else if (day == 3) {
    exit_to(L, 112, 2, 91, 8);
  }
}

constexpr std::array<HandlerRow, 44> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // (13, 1, 2) the arrival video is closed
    {13, 1, 2, [] { closesmk14(); }},
    // the painting: look, use by hand, pick up by hand
    {1, 0, 3, [] {
       if (!at(3)) return;
       say(1656, 0, 1, 1);
     }},
    {4, 0, 3, [] {
       if (!at(3)) return;
       PaintingScene(true);
     }},
    {3, 0, 3, [] {
       if (!at(3)) return;
       PaintingScene(false);
     }},
    // (13, 1, 3) .. (13, 16, 3) the guard comes and throws the hero out
    {13, 1, 3, [] {
       zeb_gfx_off = 1;
       LineFor("vega", 1, 0);
       anim({1, 2, 0, 105, 1, 547, 470, 26, 464, 100, 136, 352});
       after_slot(L, 1, 3, 3);
     }},
    {13, 3, 3, [] {
       LineFor(1659, 2, 1);
       voice(1659);
       after_voice(L, 5, 3);
     }},
    {13, 5, 3, [] {
       anim({3, 3, 0, 21, 0, 0, 0, 0, 0, 220, 236, 248});
       after_slot(L, 3, 10, 3);
     }},
    {13, 10, 3, [] {
       ani();
       LineFor(1660, 0, 2);
       voice(1660);
       anim({3, 4, 0, 80000, 0, 0, 0, 0, 40, 244, 128, 224});
       after_voice(L, 15, 3);
     }},
    {13, 15, 3, [] {
       anim({3, 4, 0, 1, 0, 0, 0, 0, 40, 244, 128, 224});
       after_slot(L, 3, 16, 3);
     }},
    {13, 16, 3, [] { exit_to(L, 110, 1, 0, 8); }},
    // (4, 23, 3) the wire cut with item 23: the painting is the hero's
    {4, 23, 3, [] {
       if (!at(3)) return;
       set_cross();
       open_videos({{1, "smack\\TT_LL\\cutwire.smk", 468, 148}, {2, "smack\\TT_LL\\getvega.smk", 488, 216}});
       anim({1, 1, 0, 28, 1, 547, 470, 26, 468, 148, 140, 304});
       after_slot(L, 1, 60, 3);
     }},
    {13, 60, 3, [] {
       anim({1, 2, 0, 21, 1, 547, 470, 26, 488, 216, 108, 236});
       give(21);
       objectoff(3, 1);
       TT_LL_R = 1;
       after_slot(L, 1, 65, 3);
     }},
    {13, 65, 3, [] {
       closesmk2();
       closesmk1();
     }},
    // the lift (object 2; object 1 while the repairman is not there)
    {1, 0, 2, [] { say(1665, 0, 1); }},
    {4, 0, 2, UseLift},
    {4, 0, 1, [] {
       if (!RepairmanThere()) UseLift();
       else randomresponse();
     }},
    {13, 10, 2, [] {
       anim({1, 1, 0, 32, 1, 335, 368, 52, 284, 188, 92, 172});
       after_slot(L, 1, 15, 2);
     }},
    {13, 15, 2, [] {
       say(1667, 1, 0);
       after_voice(L, 20, 2);
     }},
    {13, 20, 2, [] {
       say(1668, 2, 1);
       after_voice(L, 25, 2);
     }},
    {13, 25, 2, [] { closesmk1(); }},
    // (1, 0, 1) the lift, or the repairman
    {1, 0, 1, [] {
       if (!RepairmanThere()) say(1665, 0, 1);
       else say(1669, 0, 1);
     }},
    // (5, 0, 1) talking to the repairman: the first talk offers three questions, any later one
    // starts the swap
    {5, 0, 1, [] {
       if (!RepairmanThere()) return;
       if (!at(1)) return;
       face(52);
       if (TALK_TT_LL == 0) {
         open_videos({{1, "smack\\TT_LL\\pd4stc.smk", 288, 208, 84, 192},
                      {2, "smack\\TT_LL\\pd2stc.smk", 284, 216, 96, 184},
                      {6, "smack\\TT_LL\\tot4sc.smk", 280, 220},
                      {8, "smack\\TT_LL\\tot1sc.smk", 280, 220}});
         count_up(TALK_TT_LL);
         menu(1, {1670, 1672, 1676});
       } else {
         open_videos({{1, "smack\\TT_LL\\pd4stc.smk", 288, 208, 84, 192},
                      {2, "smack\\TT_LL\\pd2stc.smk", 284, 216, 96, 184},
                      {3, "smack\\TT_LL\\pd1stc.smk", 296, 216, 72, 184},
                      {4, "smack\\TT_LL\\swap.smk", 272, 220},
                      {5, "smack\\TT_LL\\twirl.smk", 256, 212},
                      {11, "smack\\TT_LL\\ftot2sf.smk", 284, 220},
                      {12, "smack\\TT_LL\\ftot4sf.smk", 280, 224},
                      {13, "smack\\TT_LL\\enter.smk", 256, 164}});
         anim_in_place(kWorkHeld);
         anim({2, 5, 0, 28, 0, 0, 0, 0, 256, 212, 144, 152});
         after_slot(L, 2, 27, 1);
       }
     }},
    // (9, 1, 1) .. (13, 7, 1) the three questions; each ends the talk
    {9, 1, 1, [] {
       close_menu(3);
       ani();
       say(1670, 0, 0);
       anim(kHeroTurn);
       after_slot(L, 1, 3, 1);
     }},
    {13, 3, 1, [] {
       anim_in_place(kWorkHeld);
       ani();
       say(1671, 0, 2);
       anim({2, 8, 0, 14, 0, 0, 0, 0, 280, 220, 108, 136});
       after_slot(L, 2, 20, 1);
     }},
    {9, 1, 2, [] {
       close_menu(3);
       ani();
       anim(kHeroTurn);
       say(1672, 0, 0);
       after_slot(L, 1, 4, 1);
     }},
    {13, 4, 1, [] {
       ani();
       anim_in_place(kWorkHeld);
       anim({2, 8, 0, 14, 0, 0, 0, 0, 280, 220, 108, 136});
       say(1673, 1, 2);
       after_slot(L, 2, 5, 1);
     }},
    {13, 5, 1, [] {
       ani();
       anim(kHeroLong);
       say(1674, 2, 0);
       after_slot(L, 1, 6, 1);
     }},
    {13, 6, 1, [] {
       ani();
       anim_in_place(kWorkHeld);
       anim({2, 6, 0, 55, 0, 0, 0, 0, 280, 220, 108, 136});
       say(1675, 3, 4, 2);
       after_slot(L, 2, 20, 1);
     }},
    {9, 1, 3, [] {
       close_menu(3);
       ani();
       say(1676, 0, 0);
       anim(kHeroTurn);
       after_slot(L, 1, 7, 1);
     }},
    {13, 7, 1, [] {
       ani();
       say(1677, 1, 2, 2);
       anim_in_place(kWorkHeld);
       anim({2, 6, 0, 55, 0, 0, 0, 0, 280, 220, 108, 136});
       after_slot(L, 2, 20, 1);
     }},
    // (13, 20, 1) the talk is over: the repairman back at work
    {13, 20, 1, [] {
       closesmk8();
       closesmk6();
       closesmk2();
       closesmk1();
       anim(kAtWork);
     }},
    // (13, 27, 1) .. (13, 40, 1) the swap: his offer
    {13, 27, 1, [] {
       ani();
       say(1690, 0, 1, 2);
       anim({2, 11, 0, 80000, 0, 0, 0, 0, 284, 220, 100, 140});
       after_voice(L, 30, 1);
     }},
    {13, 30, 1, [] {
       anim_in_place({2, 11, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
       ani();
       say(1691, 1, 0);
       anim(kHeroTurn);
       after_slot(L, 1, 35, 1);
     }},
    {13, 35, 1, [] {
       ani();
       lines(1692, 2, 5, 2);
       anim({2, 11, 0, 80000, 0, 0, 0, 0, 284, 220, 100, 140});
       voice(1692);
       after_voice(L, 40, 1);
     }},
    {13, 40, 1, [] {
       anim_in_place({2, 11, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
       menu(4, {1693, 1694});
     }},
    // (9, 4, 1), (9, 4, 2) both answers give the crowbar away
    {9, 4, 1, [] {
       close_menu(2);
       ani();
       anim(kHeroHands);
       say(1693, 0, 0);
       take_away(29);
       after_voice(L, 23, 1);
     }},
    {9, 4, 2, [] {
       close_menu(2);
       ani();
       anim(kHeroLong);
       say(1694, 0, 0);
       after_slot(L, 1, 14, 1);
     }},
    {13, 14, 1, [] {
       ani();
       say(1695, 1, 2, 2);
       anim({2, 12, 0, 80000, 0, 0, 0, 0, 280, 224, 104, 136});
       after_voice(L, 15, 1);
     }},
    {13, 15, 1, [] {
       anim_in_place({2, 12, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
       ani();
       anim(kHeroHands);
       say(1697, 4, 2);
       take_away(29);
       after_voice(L, 23, 1);
     }},
    // (13, 23, 1) .. (13, 25, 1) the wire cutters handed over, and he leaves
    {13, 23, 1, [] {
       anim({1, 4, 0, 18, 1, 336, 410, 52, 272, 220, 112, 180});
       after_slot(L, 1, 24, 1);
       NewObject = 23;
     }},
    {13, 24, 1, [] {
       anim({1, 13, 0, 69, 1, 336, 410, 52, 256, 164, 140, 236});
       after_slot(L, 1, 25, 1);
     }},
    {13, 25, 1, [] {
       objectoff(2, 1);
       objectoff(1, 1);
       TT_LL_REP_GONE = 1;
       closesmk13();
       closesmk12();
       closesmk11();
       closesmk4();
       closesmk3();
       closesmk2();
       closesmk1();
     }},
    // (6, 0, 0) back to the lobby
    {6, 0, 0, [] {
       if (RepairmanThere()) anim_in_place(kWorkHeld);
       exit_to(L, 114, 7, 91, 5);
     }},
}};

}  // namespace

const LocationRows Loc113Rows{kRows};
