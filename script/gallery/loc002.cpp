// Location 2: the gallery square. It changes with the day: nearly empty on day 1, the Potato with
// his poster on day 2 (four menus, and 20 money for item 21), the Old Biscuit and a guard at the
// queue on day 3. The HIT system is stand 2 of the travel map; floor area 3 leads to the street
// (3), area 4 back to the courtyard (0, not on day 3). Area 5 was the way to location 4, which
// has no way out: the hero stays in the square, and the pointer there is the walk pointer, not
// an exit's.
#include "engine/daycycle.h"
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/subtitles.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/gallery/gallery.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 2;

// The location's animation calls: P[k] is Pk. P11 and P20 have no rectangle (anim_in_place).
constexpr AnimCall P[] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                  // (P[0] unused)
    {1, 1, 1, 43, 1, 115, 462, 0, 56, 176, 144, 284},      // P1: arrival by the travel map
    {3, 4, 0, 80000, 0, 0, 0, 0, 64, 208, 52, 48},         // P2: scenery loop (video 4)
    {2, 9, 0, 80000, 0, 0, 0, 0, 436, 184, 92, 208},       // P3: the Potato idling
    {3, 13, 0, 80000, 0, 0, 0, 0, 64, 208, 52, 48},        // P4: scenery loop (video 13)
    {1, 3, 0, 38, 1, 357, 418, 91, 272, 184, 124, 216},    // P5: arrival from the courtyard
    {3, 4, 0, 1, 0, 0, 0, 0, 64, 208, 52, 48},             // P6: scenery still (video 4)
    {3, 13, 0, 1, 0, 0, 0, 0, 64, 208, 52, 48},            // P7: scenery still (video 13)
    {2, 9, 0, 1, 0, 0, 0, 0, 436, 184, 92, 208},           // P8: the Potato still
    {2, 12, 0, 29, 0, 0, 0, 0, 432, 184, 100, 208},        // P9: the Potato turning
    {1, 5, 1, 80000, 1, 545, 421, 39, 488, 224, 88, 192},  // P10: the hero talking
    {1, 5, 1, 1, 1, 545, 421, 39, 0, 0, 0, 0},             // P11: ... and still
    {2, 10, 0, 80000, 0, 0, 0, 0, 428, 256, 112, 136},     // P12: the Potato talking
    {2, 10, 0, 1, 0, 0, 0, 0, 428, 256, 112, 136},         // P13: ... and still
    {1, 5, 1, 75, 1, 545, 421, 39, 488, 224, 88, 192},     // P14
    {1, 5, 1, 60, 1, 545, 421, 39, 488, 224, 88, 192},     // P15
    {1, 11, 0, 16, 1, 545, 421, 39, 428, 224, 200, 188},   // P16
    {2, 8, 0, 29, 0, 0, 0, 0, 432, 184, 100, 208},         // P17: the Potato turning back
    {1, 5, 1, 90, 1, 545, 421, 39, 488, 224, 88, 192},     // P18
    {2, 10, 0, 15, 0, 0, 0, 0, 428, 256, 112, 136},        // P19
    {1, 5, 1, 80000, 1, 545, 421, 39, 0, 0, 0, 0},         // P20
    {1, 6, 1, 80000, 0, 0, 0, 0, 488, 232, 88, 176},       // P21
    {1, 6, 1, 1, 1, 545, 415, 39, 488, 232, 88, 176},      // P22
    {2, 7, 0, 30, 0, 0, 0, 0, 428, 228, 140, 180},         // P23
    {2, 8, 0, 80000, 0, 0, 0, 0, 420, 260, 120, 140},      // P24
    {2, 8, 0, 1, 0, 0, 0, 0, 420, 260, 120, 140},          // P25
    {1, 9, 0, 26, 1, 510, 451, 39, 460, 220, 72, 220},     // P26
    {1, 7, 0, 71, 1, 505, 434, 39, 212, 80, 388, 360},     // P27
    {1, 8, 0, 51, 1, 493, 420, 65, 464, 232, 68, 180},     // P28
    {1, 8, 0, 51, 1, 497, 425, 65, 464, 232, 68, 180},     // P29
    {2, 6, 0, 43, 0, 0, 0, 0, 516, 272, 100, 132},         // P30
    {1, 5, 0, 47, 1, 497, 425, 65, 464, 232, 148, 184},    // P31
    {1, 2, 0, 38, 0, 0, 0, 0, 248, 164, 116, 236},         // P32
};

void SetUp() {
  RenameObject(1, "Old Biscuit");
  RenameObject(2, "Centurion Guard");
  RenameObject(3, "Potato");
  RenameObject(4, "HIT system");
  RenameObject(5, "Poster");
  for (int32_t object : {1, 2, 3, 5}) objectoff(object, 1);
  open_videos({{1, "smack\\CG_ES\\es1.smk", 56, 176, 144, 284},
               {2, "smack\\CG_ES\\es2.smk", 248, 164},
               {3, "smack\\CG_ES\\es3.smk", 272, 184}});
  if (oldroom == -1) {   // arrived by the travel map
    anim(P[1]);
    oldroom = L;
  }
  if (day == 1) {
    open_videos({{4, "smack\\CG_ES\\es4.smk", 64, 208}});
    anim(P[2]);
  }
  if (day == 3) {
    objectoff(1, 0);
    objectoff(2, 0);
    stamp("smack\\CG_ES\\es10.smk", 536, 276);
    stamp("smack\\CG_ES\\es11.smk", 356, 132);
    open_videos({{4, "smack\\CG_ES\\es4.smk", 64, 208},
                 {5, "smack\\CG_ES\\es5.smk", 464, 232},
                 {6, "smack\\CG_ES\\es6.smk", 516, 272},
                 {7, "smack\\CG_ES\\es7.smk", 212, 80},
                 {8, "smack\\CG_ES\\es8.smk", 464, 232},
                 {9, "smack\\CG_ES\\es9.smk", 460, 220}});
    stamp("smack\\CG_ES\\es10.smk", 536, 276);
    stamp("smack\\CG_ES\\es11.smk", 356, 132);
    stamp("smack\\CG_ES\\poster.smk", 464, 180);
    anim(P[2]);
  } else if (day == 2) {
    objectoff(3, 0);
    objectoff(5, 0);
    open_videos({{5, "smack\\CG_ES\\1szebq.smk", 488, 224, 88, 192},
                 {6, "smack\\CG_ES\\vegap2s.smk", 488, 232, 88, 176},
                 {7, "smack\\CG_ES\\handove.smk", 428, 228},
                 {8, "smack\\CG_ES\\revswiv.smk", 432, 184},
                 {9, "smack\\CG_ES\\posting.smk", 436, 184},
                 {10, "smack\\CG_ES\\pot2tal.smk", 428, 256},
                 {11, "smack\\CG_ES\\headbut.smk", 428, 224},
                 {12, "smack\\CG_ES\\swivel.smk", 432, 184},
                 {13, "smack\\CG_ES\\es4.smk", 64, 208}});
    anim(P[3]);
    anim(P[4]);
  }
  if (day < 3 && oldroom == 0) anim(P[5]);   // arrived from the courtyard
  set_exit_points(3, 4, 65535, 65535, 65535);
}

// The scenery and the Potato come to rest before the hero leaves (rows 96 and 99).
void SceneryToRest() {
  if (day == 1) anim(P[6]);
  if (day == 2) {
    anim(P[7]);
    if (CG_TALK == 0) anim(P[8]);
  }
  if (day == 3) anim(P[7]);
}

// Replace room video 8 with another file at (x, y).
void ReopenVideo8(const char* file, int32_t x, int32_t y) {
  closesmk(8);
  OpenSmack(8, CD(file), x, y);
}

// The hero's lines after a menu choice: the menu closes and he speaks with his talking loop.
void HeroSpeaks(VoiceId v, int32_t slot, int32_t step) {
  close_menu(3);
  ani();
  say(v, slot, 0);
  anim(P[10]);
  after_voice(L, step, 3);
}

// The Old Biscuit's answer to being talked to, kicked or used.
void BiscuitScene(int32_t anim_call) {
  if (!at(1)) return;
  ani();
  say(72, 0, 0);
  anim(P[anim_call]);
  after_slot(L, 1, 1, 1);
}

constexpr std::array<HandlerRow, 100> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2: look 4
    {1, 0, 4, [] { say(24, 0, 1); }},
    // 3: talk 4
    {5, 0, 4, [] { say(25, 0, 1); }},
    // 4: pick up 4
    {3, 0, 4, [] { say(26, 0, 1); }},
    // 5: use 4 (no item): at object 4: the travel map from stand 2
    {4, 0, 4, [] {
       if (!at(4)) return;
       if (day == 1) {
         anim(P[6]);
       } else {
         anim(P[7]);
         if (CG_TALK == 0) anim(P[8]);
       }
       hits_trip(2);
     }},
    // 6: attack 4
    {2, 0, 4, [] { say(27, 0, 1); }},
    // 7: look 5: at object 5
    {1, 0, 5, [] {
       if (!at(5)) return;
       face(65);
       TextDisplayer(0, 0, 20, 0, " ", 1);
       next_pass(L, 1, 5);
     }},
    // 8: step 1 of sequence 5: the poster close up
    {13, 1, 5, [] { PlayFlickVid(CD("smack\\CG_CPOS\\CG_CPOS1.smk"), 230); }},
    // 9: look 3
    {1, 0, 3, [] { say(28, 0, 2, 1); }},
    // 10: talk 3: at object 3: menu 1 the first time, then the turning and menu 4
    {5, 0, 3, [] {
       if (!at(3)) return;
       face(39);
       if (CG_TALK == 0) {
         CG_TALK = 1;
         menu(1, {29, 40, 50});
       } else {
         anim(P[8]);
         anim(P[9]);
         after_slot(L, 2, 210, 3);
       }
     }},
    // 11: choice 1 of menu 1
    {9, 1, 1, [] {
       anim(P[8]);
       HeroSpeaks(29, 0, 1);
     }},
    // 12: choice 2 of menu 1
    {9, 1, 2, [] { HeroSpeaks(40, 0, 11); }},
    // 13: choice 3 of menu 1
    {9, 1, 3, [] { HeroSpeaks(50, 0, 18); }},
    // 14: step 1 of sequence 3
    {13, 1, 3, [] {
       anim_in_place(P[11]);
       anim(P[8]);
       anim(P[9]);
       after_slot(L, 2, 50, 3);
     }},
    // 15: step 50 of sequence 3
    {13, 50, 3, [] {
       ani();
       say(30, 1, 4, 2);
       anim(P[12]);
       after_voice(L, 2, 3);
     }},
    // 16: step 2 of sequence 3: menu 2
    {13, 2, 3, [] {
       anim(P[13]);
       menu(2, {31, 34, 38});
     }},
    // 17: choice 1 of menu 2
    {9, 2, 1, [] { HeroSpeaks(31, 0, 3); }},
    // 18: choice 2 of menu 2
    {9, 2, 2, [] {
       close_menu(3);
       ani();
       say(34, 0, 0);
       anim(P[14]);
       after_slot(L, 1, 5, 3);
     }},
    // 19: choice 3 of menu 2
    {9, 2, 3, [] {
       close_menu(3);
       ani();
       say(38, 0, 0);
       anim(P[15]);
       after_slot(L, 1, 8, 3);
     }},
    // 20: step 3 of sequence 3
    {13, 3, 3, [] {
       anim_in_place(P[11]);
       ani();
       anim(P[12]);
       say(32, 0, 2);
       after_voice(L, 4, 3);
     }},
    // 21: step 4 of sequence 3
    {13, 4, 3, [] {
       anim(P[13]);
       ani();
       say(33, 1, 0);
       anim(P[10]);
       after_voice(L, 40, 3);
     }},
    // 22: step 40 of sequence 3
    {13, 40, 3, [] {
       anim_in_place(P[11]);
       anim(P[16]);
       after_slot(L, 1, 41, 3);
     }},
    // 23: step 41 of sequence 3
    {13, 41, 3, [] {
       anim(P[17]);
       after_slot(L, 2, 42, 3);
     }},
    // 24: step 42 of sequence 3
    {13, 42, 3, [] { anim(P[3]); }},
    // 25: step 5 of sequence 3
    {13, 5, 3, [] {
       anim(P[12]);
       ani();
       say(35, 1, 2);
       after_voice(L, 6, 3);
     }},
    // 26: step 6 of sequence 3
    {13, 6, 3, [] {
       anim(P[13]);
       ani();
       say(36, 2, 3, 2);
       anim(P[18]);
       after_voice(L, 7, 3);
     }},
    // 27: step 7 of sequence 3
    {13, 7, 3, [] {
       anim(P[12]);
       say(37, 4, 5, 2);
       after_voice(L, 80, 3);
     }},
    // 28: step 80 of sequence 3
    {13, 80, 3, [] {
       anim(P[13]);
       anim(P[17]);
       after_slot(L, 2, 81, 3);
     }},
    // 29: step 81 of sequence 3
    {13, 81, 3, [] { anim(P[3]); }},
    // 30: step 8 of sequence 3
    {13, 8, 3, [] {
       ani();
       anim(P[12]);
       say(39, 1, 2, 2);
       after_voice(L, 9, 3);
     }},
    // 31: step 9 of sequence 3
    {13, 9, 3, [] {
       anim(P[13]);
       anim(P[17]);
       after_slot(L, 2, 91, 3);
     }},
    // 32: step 91 of sequence 3
    {13, 91, 3, [] { anim(P[3]); }},
    // 33: step 11 of sequence 3
    {13, 11, 3, [] {
       anim_in_place(P[11]);
       anim(P[8]);
       anim(P[9]);
       after_slot(L, 2, 60, 3);
     }},
    // 34: step 60 of sequence 3
    {13, 60, 3, [] {
       anim(P[12]);
       say(41, 0, 1, 2);
       after_voice(L, 12, 3);
     }},
    // 35: step 12 of sequence 3: menu 3
    {13, 12, 3, [] {
       anim(P[13]);
       menu(3, {42, 44, 47});
     }},
    // 36: choice 1 of menu 3
    {9, 3, 1, [] { HeroSpeaks(42, 0, 13); }},
    // 37: step 13 of sequence 3
    {13, 13, 3, [] {
       anim_in_place(P[11]);
       ani();
       anim(P[12]);
       say(43, 1, 2);
       after_voice(L, 130, 3);
     }},
    // 38: step 130 of sequence 3
    {13, 130, 3, [] {
       anim(P[13]);
       anim(P[17]);
       after_slot(L, 2, 131, 3);
     }},
    // 39: step 131 of sequence 3
    {13, 131, 3, [] { anim(P[3]); }},
    // 40: choice 2 of menu 3
    {9, 3, 2, [] { HeroSpeaks(44, 0, 14); }},
    // 41: step 14 of sequence 3
    {13, 14, 3, [] {
       anim_in_place(P[11]);
       anim(P[12]);
       say(45, 1, 2);
       after_voice(L, 15, 3);
     }},
    // 42: step 15 of sequence 3
    {13, 15, 3, [] {
       anim(P[13]);
       ani();
       say(46, 2, 0);
       anim(P[10]);
       after_voice(L, 150, 3);
     }},
    // 43: step 150 of sequence 3
    {13, 150, 3, [] {
       anim_in_place(P[11]);
       anim(P[17]);
       after_slot(L, 2, 151, 3);
     }},
    // 44: step 151 of sequence 3
    {13, 151, 3, [] { anim(P[3]); }},
    // 45: choice 3 of menu 3
    {9, 3, 3, [] { HeroSpeaks(47, 0, 16); }},
    // 46: step 16 of sequence 3
    {13, 16, 3, [] {
       anim_in_place(P[11]);
       anim(P[12]);
       say(48, 1, 2);
       after_voice(L, 17, 3);
     }},
    // 47: step 17 of sequence 3
    {13, 17, 3, [] {
       anim(P[13]);
       ani();
       say(49, 2, 0);
       anim(P[10]);
       after_voice(L, 170, 3);
     }},
    // 48: step 170 of sequence 3
    {13, 170, 3, [] {
       anim_in_place(P[11]);
       anim(P[17]);
       after_slot(L, 2, 171, 3);
     }},
    // 49: step 171 of sequence 3
    {13, 171, 3, [] { anim(P[3]); }},
    // 50: step 18 of sequence 3
    {13, 18, 3, [] {
       anim_in_place(P[11]);
       anim(P[8]);
       anim(P[9]);
       after_slot(L, 2, 70, 3);
     }},
    // 51: step 70 of sequence 3
    {13, 70, 3, [] {
       ani();
       anim(P[12]);
       say(51, 1, 2, 2);
       after_voice(L, 19, 3);
     }},
    // 52: step 19 of sequence 3
    {13, 19, 3, [] {
       anim(P[13]);
       ani();
       say(52, 3, 0);
       anim(P[10]);
       after_voice(L, 20, 3);
     }},
    // 53: step 20 of sequence 3
    {13, 20, 3, [] {
       anim_in_place(P[11]);
       ani();
       say(53, 4, 2);
       anim(P[19]);
       after_slot(L, 2, 200, 3);
     }},
    // 54: step 200 of sequence 3
    {13, 200, 3, [] {
       anim(P[17]);
       after_slot(L, 2, 201, 3);
     }},
    // 55: step 201 of sequence 3
    {13, 201, 3, [] { anim(P[3]); }},
    // 56: step 210 of sequence 3
    {13, 210, 3, [] {
       ani();
       say(54, 0, 2);
       anim(P[12]);
       after_voice(L, 21, 3);
     }},
    // 57: step 21 of sequence 3: menu 4
    {13, 21, 3, [] {
       anim(P[13]);
       menu(4, {55, 58, 61});
     }},
    // 58: choice 1 of menu 4
    {9, 4, 1, [] { HeroSpeaks(55, 1, 22); }},
    // 59: step 22 of sequence 3
    {13, 22, 3, [] {
       anim_in_place(P[11]);
       anim(P[12]);
       say(56, 2, 2);
       after_voice(L, 23, 3);
     }},
    // 60: step 23 of sequence 3
    {13, 23, 3, [] {
       anim(P[13]);
       ani();
       say(57, 3, 2);
       anim(P[10]);
       after_voice(L, 24, 3);
     }},
    // 61: step 24 of sequence 3
    {13, 24, 3, [] {
       anim_in_place(P[11]);
       anim(P[16]);
       after_slot(L, 1, 233, 3);
     }},
    // 62: step 233 of sequence 3
    {13, 233, 3, [] {
       anim(P[17]);
       after_slot(L, 2, 234, 3);
     }},
    // 63: step 234 of sequence 3
    {13, 234, 3, [] { anim(P[3]); }},
    // 64: choice 2 of menu 4
    {9, 4, 2, [] { HeroSpeaks(58, 1, 25); }},
    // 65: step 25 of sequence 3
    {13, 25, 3, [] {
       anim_in_place(P[11]);
       anim(P[12]);
       say(59, 2, 3, 2);
       after_voice(L, 260, 3);
     }},
    // 66: step 260 of sequence 3
    {13, 260, 3, [] {
       anim(P[13]);
       ani();
       say(60, 4, 0);
       anim_in_place(P[20]);
       after_voice(L, 261, 3);
     }},
    // 67: step 261 of sequence 3
    {13, 261, 3, [] {
       anim_in_place(P[11]);
       anim(P[17]);
       after_slot(L, 2, 262, 3);
     }},
    // 68: step 262 of sequence 3
    {13, 262, 3, [] { anim(P[3]); }},
    // 69: choice 3 of menu 4
    {9, 4, 3, [] { HeroSpeaks(61, 0, 30); }},
    // 70: step 30 of sequence 3
    {13, 30, 3, [] {
       anim_in_place(P[11]);
       ani();
       anim(P[12]);
       say(62, 1, 2, 2);
       after_voice(L, 31, 3);
     }},
    // 71: step 31 of sequence 3: the line sits in slot 2 at y 48
    {13, 31, 3, [] {
       anim(P[13]);
       ani();
       TextDisplayer(0, 48, DelayOn, 2, SubtitleLineCount("63") > 0 ? SubtitleLine("63", 0) : " ", 0);
       voice(63);
       anim(P[10]);
       after_voice(L, 32, 3);
     }},
    // 72: step 32 of sequence 3
    {13, 32, 3, [] {
       anim_in_place(P[11]);
       anim(P[16]);
       after_slot(L, 1, 320, 3);
     }},
    // 73: step 320 of sequence 3
    {13, 320, 3, [] {
       anim(P[17]);
       after_slot(L, 2, 321, 3);
     }},
    // 74: step 321 of sequence 3
    {13, 321, 3, [] { anim(P[3]); }},
    // 75: use item 21 on 3: at object 3
    {4, 21, 3, [] {
       if (!at(3)) return;
       ReopenVideo8("smack\\CG_ES\\2svpot.smk", 420, 260);
       use_up();
       zeb_gfx_off = 1;
       anim(P[21]);
       now(L, 324, 3);
     }},
    // 76: step 324 of sequence 3
    {13, 324, 3, [] {
       anim(P[8]);
       anim(P[9]);
       after_slot(L, 2, 325, 3);
     }},
    // 77: step 325 of sequence 3
    {13, 325, 3, [] {
       anim(P[12]);
       say(64, 0, 1, 2);
       after_voice(L, 326, 3);
     }},
    // 78: step 326 of sequence 3
    {13, 326, 3, [] {
       anim(P[13]);
       say(65, 2, 0);
       after_voice(L, 327, 3);
     }},
    // 79: step 327 of sequence 3
    {13, 327, 3, [] {
       anim(P[12]);
       say(66, 3, 4, 2);
       after_voice(L, 328, 3);
     }},
    // 80: step 328 of sequence 3: the Potato pays 20
    {13, 328, 3, [] {
       anim(P[22]);
       anim(P[13]);
       zebmoney += 20;
       ani();
       say(67, 0, 0);
       anim(P[23]);
       after_slot(L, 2, 329, 3);
     }},
    // 81: step 329 of sequence 3
    {13, 329, 3, [] {
       zeb_gfx_off = 0;
       anim(P[24]);
       say(68, 0, 1, 2);
       after_voice(L, 330, 3);
     }},
    // 82: step 330 of sequence 3
    {13, 330, 3, [] {
       anim(P[25]);
       say(69, 2, 3, 0);
       after_voice(L, 335, 3);
     }},
    // 83: step 335 of sequence 3
    {13, 335, 3, [] {
       ReopenVideo8("smack\\CG_ES\\revswiv.smk", 432, 184);
       anim(P[17]);
       after_slot(L, 2, 340, 3);
     }},
    // 84: step 340 of sequence 3
    {13, 340, 3, [] { anim(P[3]); }},
    // 85: talk 2: at object 2: captions without a voice
    {5, 0, 2, [] {
       if (!at(2)) return;
       zeb_gfx_off = 1;
       ani();
       caption(70, 0, 0);
       anim(P[26]);
       after_slot(L, 1, 300, 2);
     }},
    // 86: step 300 of sequence 2
    {13, 300, 2, [] {
       ani();
       zeb_gfx_off = 0;
       caption(71, 1, 2);
       anim(P[27]);
     }},
    // 87: step 301 of sequence 2 (no row schedules it)
    {13, 301, 2, [] { face(13); }},
    // 88: talk 1: at object 1
    {5, 0, 1, [] { BiscuitScene(28); }},
    // 89: attack 1: at object 1
    {2, 0, 1, [] { BiscuitScene(29); }},
    // 90: use 1 (no item): at object 1
    {4, 0, 1, [] { BiscuitScene(28); }},
    // 91: step 1 of sequence 1
    {13, 1, 1, [] {
       ani();
       caption(73, 1, 2);
       anim(P[30]);
       after_slot(L, 2, 2, 1);
     }},
    // 92: step 2 of sequence 1
    {13, 2, 1, [] {
       ani();
       say(74, 2, 0);
       anim(P[29]);
       after_slot(L, 1, 3, 1);
     }},
    // 93: step 3 of sequence 1
    {13, 3, 1, [] {
       stamp("smack\\CG_ES\\es5.smk", 464, 232);
       anim(P[31]);
     }},
    // 94: walk to area 5
    {6, 0, 5, [] {
       if (day == 2) {
         anim(P[7]);
         if (CG_TALK == 0) anim(P[8]);
       }
       if (day >= 3) anim(P[6]);
       now(L, 50, 200);
     }},
    // 95: step 50 of sequence 200: location 4 has no way out, so the hero stays in the square;
    // the scenery row 94 brought to rest runs again
    {13, 50, 200, [] {
       if (day == 2) {
         anim(P[4]);
         if (CG_TALK == 0) anim(P[3]);
       }
       if (day >= 3) anim(P[2]);
     }},
    // 96: walk to area 3
    {6, 0, 3, [] {
       SceneryToRest();
       now(L, 30, 200);
     }},
    // 97: step 30 of sequence 200: exit to location 3
    {13, 30, 200, [] { exit_to(L, 3, 0, 65, 5); }},
    // 98: walk to area 4: only before day 3
    {6, 0, 4, [] {
       if (day >= 3) return;
       zeb_gfx_off = 1;
       anim(P[32]);
       after_slot(L, 1, 1, 150);
     }},
    // 99: step 1 of sequence 150
    {13, 1, 150, [] {
       SceneryToRest();
       now(L, 2, 150);
     }},
    // 100: step 2 of sequence 150: exit to location 0
    {13, 2, 150, [] { exit_to(L, 0, 2, 52, 5); }},
}};

}  // namespace

const LocationRows Loc002Rows{kRows};
