// Location 35: the nut bar's counter. Regina greets the hero on the first visit (conversation 1)
// and asks for a drink; the barmaid pours it, Regina hands over the Nutcracker Suite's number
// (item 16) and leaves; then the barmaid serves the baked beans (conversation 2) and the veggie
// burger (conversation 3), after which she and the crowd are gone (EATEN_VB). Floor area 1 leads
// back to the hall (41).
#include <array>

#include "engine/calllib.h"
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/verbs.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/sound.h"
#include "script/nutbar/nutbar.h"
#include "script/storyflags.h"

namespace {

using namespace nutbar;

constexpr int32_t L = 35;

// A hidden hero stands at (183,356) facing 52 once his video has ended.
constexpr HeroEnd kEnd{183, 356, 52};
// The rectangles of the hero's talking video 2 (the usual one, the wider one of the later rows
// and the one by the barmaid), the barmaid's video 4 and Regina's video 5.
constexpr Frame kHero{136, 148, 88, 196}, kHeroWide{136, 148, 92, 196}, kHeroAtMaid{120, 148, 112, 196};
constexpr Frame kMaid{196, 144, 80, 88}, kRegina{64, 148, 124, 132};

constexpr const char* kReginaSeat = "smack\\nbb_bar\\nbbar4.smk";

// The hero talks (video 2 as its sprite, endlessly) and the still that ends his lines.
void HeroTalks(Frame r = kHero) { anim(Hidden(2, kEndless, kSprite, kEnd, r)); }
void HeroStill(Frame r = kHero) { anim(Hidden(2, 1, kSprite, kEnd, r)); }
void HeroStillInPlace() { anim_in_place(Hidden(2, 1, kSprite, kEnd)); }
// Regina (slot 2, video 5) and the barmaid (slot 2, video 4) talk, and their stills.
void ReginaTalks() { anim(Slot(2, 5, kEndless, kBackground, kRegina)); }
void ReginaStill() { anim(Slot(2, 5, 1, kBackground, kRegina)); }
void MaidTalks() { anim(Slot(2, 4, kEndless, kBackground, kMaid)); }
void MaidStill() { anim(Slot(2, 4, 1, kBackground, kMaid)); }
void MaidStillInPlace() { anim_in_place(Slot(2, 4, 1, kBackground)); }

// The hero speaks a line of his over his talking video; `next` of `q` follows the voice.
void HeroSays(VoiceId line, int32_t last_slot, Frame r, int32_t next, int32_t q) {
  ani();
  say(line, 0, last_slot, 0);
  HeroTalks(r);
  after_voice(L, next, q);
}

// The videos of the veggie burger: the hero's burp (8, as its sprite) and his eating (10).
void OpenBurgerVideos() {
  open_videos({{8, "smack\\nbb_bar\\bigfart.smk", 112, 152, 112, 192},
               {10, "smack\\nbb_bar\\vegeat.smk", 128, 148}});
}

// A photograph's answer: the line, then the subtitles cleared by step `step` of sequence 2.
void PhotoLine(int32_t line, int32_t last_slot, int32_t step) {
  if (!at(2)) return;
  face(52);
  say(line, 0, last_slot, 1);
  after_voice(L, step, 2);
}

void SetUp() {
  open_videos({{1, "smack\\nbb_bar\\zeb2q.smk", 120, 148, 112, 196},
               {2, "smack\\nbb_bar\\zeb4t.smk", 136, 148, 88, 196},
               {3, "smack\\nbb_bar\\passoveo.smk", 60, 148},
               {4, "smack\\nbb_bar\\maid2s.smk", 196, 144},
               {5, kReginaSeat, 64, 148},
               {6, "smack\\nbb_bar\\maidstnd.smk", 184, 144}});
  RenameObject(1, "Regina");
  RenameObject(2, "Photographs");
  RenameObject(3, "Barmaid");
  if (REG_GONE2 == 2) objectoff(1, 1);
  else stamp(kReginaSeat, 64, 148);
  if (EATEN_VB == 1) {
    objectoff(3, 1);
  } else {
    ambient("wavs\\barloop.wav", 100);
    stamp("smack\\nbb_bar\\maidstnd.smk", 184, 144);
  }
  if (REG_GONE2 == 0) {
    now(L, 50, 11);
  } else if (REG_GONE2 == 1 && REG_WET == 0) {
    // Met, but the hero walked out before Regina's first conversation (the only way to her
    // drink) was offered or ended: it is offered again.
    now(L, 1, 11);
  }
  set_exit_points(1, 65535, 65535, 65535, 65535);
}

// Talking to Regina: her later lines in turn once she wants a drink; with the drink poured the
// drink scene again.
void TalkToRegina() {
  if (!at(1)) return;
  face(52);
  if (REG_WET == 1) {
    switch (DB_TEMP) {
      case 0:
        DB_TEMP = 1;
        ani();
        say(878, 0, 0, 2);
        break;
      case 1:
        DB_TEMP = 2;
        ani();
        say(879, 0, 0, 2);
        break;
      case 2:
        DB_TEMP = 0;
        ani();
        say(880, 0, 1, 2);
        break;
      default:
        return;
    }
    ReginaTalks();
    after_voice(L, 333, 1);
  } else if (REG_WET == 2) {
    now(L, 8, 1);
  }
}

// Talking to the barmaid: the drink while Regina wants one; after Regina has gone, the food.
void TalkToBarmaid() {
  if (!at(3)) return;
  face(52);
  if (REG_WET == 1) {
    open_videos({{12, "smack\\nbb_bar\\pour.smk", 76, 140}});
    ani();
    say(877, 0, 0, 1);
    HeroTalks(kHeroAtMaid);
    after_voice(L, 1, 3);
  }
  if (REG_GONE2 == 2) {
    if (EATEN_BEANS == 0 && EATEN_VB == 0) {
      ani();
      HeroTalks(kHeroAtMaid);
      say(886, 0, 1, 0);
      after_voice(L, 4, 3);
    } else if (EATEN_BEANS == 1 && EATEN_VB == 0) {
      const bool tried_pool_hall = TRIEDENTRY_POOLHALL == 1;
      ani();
      say(tried_pool_hall ? 911 : 909, 0, 0, 4);
      MaidTalks();
      after_voice(L, tried_pool_hall ? 45 : 15, 3);
    } else if (EATEN_VB == 1) {
      ani();
      say(909, 0, 0, 4);
      MaidTalks();
      after_voice(L, 15, 3);
    }
  }
}

constexpr std::array<HandlerRow, 75> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2: step 50 of sequence 11: Regina greets the hero on his first visit
    {13, 50, 11, [] {
       anim(Slot(2, 5, kEndless, kBackground, kRegina));
       ani();
       say(864, 0, 0, 2);
       REG_GONE2 = 1;
       after_voice(L, 100, 11);
     }},
    // 3: step 100 of sequence 11
    {13, 100, 11, [] {
       stop_slot(2);
       now(L, 1, 11);
     }},
    // 4: step 1 of sequence 11: at Regina
    {13, 1, 11, [] {
       if (!at(1)) return;
       face(52);
       now(L, 2, 11);
     }},
    // 5: step 2 of sequence 11: menu 1
    {13, 2, 11, [] { menu(1, {865, 871, 875}); }},
    // 6: choice 1 of menu 1
    {9, 1, 1, [] {
       close_menu(3);
       HeroSays(865, 0, kHero, 3, 1);
     }},
    // 7: step 3 of sequence 1
    {13, 3, 1, [] {
       HeroStill();
       ani();
       say(866, 0, 1, 2);
       ReginaTalks();
       after_voice(L, 4, 1);
     }},
    // 8: step 4 of sequence 1
    {13, 4, 1, [] {
       ReginaStill();
       HeroSays(867, 0, kHero, 5, 1);
     }},
    // 9: step 5 of sequence 1
    {13, 5, 1, [] {
       HeroStill();
       ani();
       say(868, 0, 0, 2);
       ReginaTalks();
       after_voice(L, 6, 1);
     }},
    // 10: step 6 of sequence 1
    {13, 6, 1, [] {
       ReginaStill();
       HeroSays(869, 0, kHeroWide, 7, 1);
     }},
    // 11: step 7 of sequence 1
    {13, 7, 1, [] {
       HeroStill(kHeroWide);
       ani();
       say(870, 0, 0, 2);
       ReginaTalks();
       after_voice(L, 80, 1);
     }},
    // 12: step 80 of sequence 1: Regina wants a drink
    {13, 80, 1, [] {
       ReginaStill();
       REG_WET = 1;
     }},
    // 13: talk 1
    {5, 0, 1, TalkToRegina},
    // 14: look 1
    {1, 0, 1, [] {
       if (!at(1)) return;
       face(52);
       say(526, 0, 1, 1);
     }},
    // 15: step 333 of sequence 1
    {13, 333, 1, ReginaStill},
    // 16: step 30 of sequence 1: Regina chokes on the drink
    {13, 30, 1, [] {
       open_videos({{7, "smack\\nbb_bar\\choke.smk", 64, 144}});
       anim(Slot(2, 7, 46, kBackground, {64, 144, 116, 132}));
       after_slot(L, 2, 8, 1);
     }},
    // 17: step 8 of sequence 1
    {13, 8, 1, [] {
       ReginaTalks();
       say(881, 0, 2, 2);
       after_voice(L, 10, 1);
     }},
    // 18: step 10 of sequence 1
    {13, 10, 1, [] {
       say(882, 3, 5, 2);
       after_voice(L, 11, 1);
     }},
    // 19: step 11 of sequence 1: she hands over the Nutcracker Suite's number
    {13, 11, 1, [] {
       ReginaStill();
       anim(Hidden(3, 33, kBackground, kEnd, {60, 148, 168, 196}));
       // The drink scene runs again when the hero left before Regina had gone: the number is
       // handed over once.
       if (!has(16)) give(16);
       after_slot(L, 1, 12, 400);
     }},
    // 20: step 12 of sequence 400: the number full screen
    {13, 12, 400, [] {
       after_video(L, 12, 1);
       cutaway("smack\\NBB_NCSN\\NBB_NCSN.SMK", 60);
     }},
    // 21: step 12 of sequence 1. The hero's line comes before his endless talking video: a hero
    // video started without a line holds the voices until it ends, which this one never does.
    {13, 12, 1, [] {
       stamp(kReginaSeat, 64, 148);
       HeroSays(883, 0, kHeroWide, 13, 1);
     }},
    // 22: step 13 of sequence 1
    {13, 13, 1, [] {
       HeroStill(kHeroWide);
       ReginaTalks();
       ani();
       say(884, 0, 0, 2);
       open_videos({{7, "smack\\nbb_bar\\nbboff.smk", 0, 140}});
       after_voice(L, 14, 1);
     }},
    // 23: step 14 of sequence 1: Regina leaves
    {13, 14, 1, [] {
       ReginaStill();
       anim(Slot(2, 7, 60, kBackground, {0, 140, 184, 168}));
       REG_GONE2 = 2;
       objectoff(1, 1);
     }},
    // 24: choice 2 of menu 1
    {9, 1, 2, [] {
       close_menu(3);
       HeroSays(871, 0, kHero, 15, 1);
     }},
    // 25: step 15 of sequence 1
    {13, 15, 1, [] {
       HeroStill();
       ReginaTalks();
       ani();
       say(872, 0, 1, 2);
       after_voice(L, 16, 1);
     }},
    // 26: step 16 of sequence 1 (the line before the talking video, as in row 21)
    {13, 16, 1, [] {
       ReginaStill();
       stamp(kReginaSeat, 64, 148);
       HeroSays(873, 0, kHeroWide, 17, 1);
     }},
    // 27: step 17 of sequence 1
    {13, 17, 1, [] {
       HeroStill(kHeroWide);
       ReginaTalks();
       ani();
       say(874, 0, 1, 2);
       after_voice(L, 18, 1);
     }},
    // 28: step 18 of sequence 1
    {13, 18, 1, [] {
       ReginaStill();
       REG_WET = 1;
       after_slot(L, 2, 26, 1);
     }},
    // 29: step 26 of sequence 1
    {13, 26, 1, [] { HeroStill(kHeroWide); }},
    // 30: choice 3 of menu 1
    {9, 1, 3, [] {
       close_menu(3);
       HeroSays(875, 0, kHero, 19, 1);
     }},
    // 31: step 19 of sequence 1
    {13, 19, 1, [] {
       HeroStill();
       ani();
       say(876, 0, 4, 2);
       ReginaTalks();
       after_voice(L, 20, 1);
     }},
    // 32: step 20 of sequence 1
    {13, 20, 1, [] {
       ReginaStill();
       REG_WET = 1;
     }},
    // 33: look 3
    {1, 0, 3, [] {
       if (!at(3)) return;
       face(52);
       say(885, 0, 0, 1);
     }},
    // 34: talk 3
    {5, 0, 3, TalkToBarmaid},
    // 35: choice 1 of menu 2: the hero gags at the burger
    {9, 2, 1, [] {
       open_videos({{9, "smack\\nbb_bar\\urgh.smk", 104, 144, 140, 204}});
       close_menu(2);
       anim(Hidden(9, 29, kSprite, kEnd, {136, 148, 88, 196}));
       after_slot(L, 1, 3, 3);
     }},
    // 36: choice 2 of menu 2
    {9, 2, 2, [] {
       close_menu(2);
       say(899, 0, 0, 0);
       HeroTalks();
       after_voice(L, 6, 3);
     }},
    // 37: step 1 of sequence 3: the barmaid pours the drink
    {13, 1, 3, [] {
       HeroStill(kHeroAtMaid);
       anim(Slot(2, 12, 29, kBackground, {76, 140, 196, 136}));
       REG_WET = 2;
       after_slot(L, 2, 2, 3);
     }},
    // 38: step 2 of sequence 3
    {13, 2, 3, [] {
       closesmk12();
       now(L, 30, 1);
     }},
    // 39: step 3 of sequence 3
    {13, 3, 3, [] {
       ani();
       say(888, 0, 1, 0);
       HeroTalks();
       after_voice(L, 17, 3);
     }},
    // 40: step 4 of sequence 3
    {13, 4, 3, [] {
       HeroStill(kHeroAtMaid);
       ani();
       say(887, 0, 1, 3);
       MaidTalks();
       after_voice(L, 5, 3);
     }},
    // 41: step 5 of sequence 3: menu 2 (its first choice is an exclamation without a voice)
    {13, 5, 3, [] {
       MaidStill();
       menu(2, {"loc35menu2", 899});
     }},
    // 42: step 6 of sequence 3: the baked beans
    {13, 6, 3, [] {
       ani();
       HeroStill();
       say(891, 0, 0, 4);
       MaidTalks();
       closesmk9();
       closesmk8();
       after_voice(L, 7, 3);
     }},
    // 43: step 7 of sequence 3
    {13, 7, 3, [] {
       closesmk10();
       open_videos({{8, "smack\\nbb_bar\\beanseat.smk", 128, 148},
                    {10, "smack\\nbb_bar\\babfart.smk", 136, 156, 88, 188}});
       MaidStill();
       ani();
       say(892, 0, 2, 0);
       HeroTalks();
       after_voice(L, 8, 3);
     }},
    // 44: step 8 of sequence 3: the hero eats the beans
    {13, 8, 3, [] {
       HeroStill();
       anim(Hidden(8, 22, kBackground, kEnd, {128, 148, 136, 200}));
       after_slot(L, 1, 9, 3);
     }},
    // 45: step 9 of sequence 3
    {13, 9, 3, [] {
       ani();
       say(893, 0, 0, 4);
       MaidTalks();
       after_voice(L, 10, 3);
     }},
    // 46: step 10 of sequence 3
    {13, 10, 3, [] {
       MaidStill();
       anim(Hidden(10, 30, kSprite, kEnd, {136, 156, 88, 188}));
       after_slot(L, 1, 11, 3);
     }},
    // 47: step 11 of sequence 3
    {13, 11, 3, [] {
       ani();
       say(894, 0, 0, 4);
       MaidTalks();
       after_voice(L, 12, 3);
     }},
    // 48: step 12 of sequence 3
    {13, 12, 3, [] {
       MaidStill();
       anim(Hidden(10, 30, kSprite, kEnd, {136, 156, 88, 188}));
       after_slot(L, 1, 13, 3);
     }},
    // 49: step 13 of sequence 3
    {13, 13, 3, [] {
       ani();
       MaidTalks();
       say(895, 0, 1, 4);
       after_voice(L, 14, 3);
     }},
    // 50: step 14 of sequence 3: the beans are eaten
    {13, 14, 3, [] {
       MaidStill();
       EATEN_BEANS = 1;
       zeb_gfx_off = 0;
     }},
    // 51: step 15 of sequence 3
    {13, 15, 3, [] {
       ani();
       MaidStill();
       say(910, 0, 0, 0);
       HeroTalks();
       after_voice(L, 16, 3);
     }},
    // 52: step 16 of sequence 3
    {13, 16, 3, [] { HeroStill(); }},
    // 53: step 17 of sequence 3
    {13, 17, 3, [] {
       ani();
       HeroStill();
       say(889, 0, 0, 4);
       MaidTalks();
       after_voice(L, 18, 3);
     }},
    // 54: step 18 of sequence 3: menu 3
    {13, 18, 3, [] {
       MaidStill();
       menu(3, {890, 896, 899});
     }},
    // 55: choice 1 of menu 3
    {9, 3, 1, [] {
       close_menu(3);
       HeroSays(890, 0, kHeroWide, 6, 3);
     }},
    // 56: choice 2 of menu 3: the veggie burger
    {9, 3, 2, [] {
       closesmk10();
       OpenBurgerVideos();
       close_menu(3);
       HeroSays(896, 0, kHeroWide, 19, 3);
     }},
    // 57: choice 3 of menu 3
    {9, 3, 3, [] {
       close_menu(3);
       ani();
       say(899, 0, 0, 0);
       zeb_gfx_off = 1;
       HeroTalks(kHeroWide);
       after_voice(L, 6, 3);
     }},
    // 58: step 19 of sequence 3: the hero eats the burger
    {13, 19, 3, [] {
       HeroStill(kHeroWide);
       anim(Hidden(10, 22, kBackground, kEnd, {128, 148, 148, 200}));
       after_slot(L, 1, 23, 3);
     }},
    // 59: step 23 of sequence 3
    {13, 23, 3, [] {
       stop_ambient();
       say("vegburg1", 0, 0, 0);
       after_voice(L, 24, 3);
     }},
    // 60: step 24 of sequence 3: the crowd leaves
    {13, 24, 3, [] {
       zeb_gfx_off = 1;
       anim(Hidden(8, 29, kSprite, kEnd, {112, 152, 112, 192}));
       zeb_gfx_off = 0;
       EATEN_VB = 1;
       after_slot(L, 1, 25, 3);
     }},
    // 61: step 25 of sequence 3
    {13, 25, 3, [] {
       ani();
       MaidTalks();
       say(898, 0, 1, 0);
       after_voice(L, 26, 3);
     }},
    // 62: step 26 of sequence 3
    {13, 26, 3, MaidStillInPlace},
    // 63: step 45 of sequence 3: after the pool hall, straight to the burger
    {13, 45, 3, [] {
       MaidStillInPlace();
       ani();
       HeroTalks(kHeroWide);
       say(912, 0, 1, 0);
       after_voice(L, 47, 3);
     }},
    // 64: step 47 of sequence 3
    {13, 47, 3, [] {
       HeroStillInPlace();
       ani();
       MaidTalks();
       say(913, 0, 0, 0);
       after_voice(L, 49, 3);
     }},
    // 65: step 49 of sequence 3
    {13, 49, 3, [] {
       MaidStillInPlace();
       ani();
       HeroTalks(kHeroWide);
       say(914, 0, 0, 0);
       after_voice(L, 50, 3);
     }},
    // 66: step 50 of sequence 3
    {13, 50, 3, [] {
       HeroStillInPlace();
       OpenBurgerVideos();
       after_slot(L, 1, 19, 3);
     }},
    // 67-74: the photographs, each answer cleared by its own step of sequence 2
    {1, 0, 2, [] { PhotoLine(861, 2, 1); }},
    {13, 1, 2, [] { blank(0); }},
    {5, 0, 2, [] { PhotoLine(862, 0, 2); }},
    {13, 2, 2, [] { blank(0); }},
    {4, 0, 2, [] { PhotoLine(863, 0, 3); }},
    {13, 3, 2, [] { blank(0); }},
    {3, 0, 2, [] { PhotoLine(863, 0, 4); }},
    {13, 4, 2, [] { blank(0); }},
    // 75: floor 1: back to the hall
    {6, 0, 1, [] { exit_to(L, 41, 2, 13, 5); }},
}};

}  // namespace

const LocationRows Loc035Rows{kRows};
