// Location 51: the street in front of the night club, with the door biscuits Derek (7) and
// Shirley (8), who talk the hero round in three conversations and then throw him out into the
// skip yard (54); the vegetable-hole cover (item 27), which the crowbar (item 29) prises up and
// through which the hero gets into the club's entrance hall (48). Floor area 0 leads to the alley
// (49), area 7 to the skip yard and area 8 to the phone box (53).
#include <array>

#include "engine/calllib.h"
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/clubstreet/clubstreet.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 51;

// The location's animation calls, P1..P18 (index k is Pk).
constexpr AnimCall P[] = {
    {},
    {1, 3, 1, 31, 1, 318, 371, 52, 240, 112, 140, 244},   // P1: the hero at the neon sign
    {2, 10, 0, 80000, 0, 0, 0, 0, 40, 123, 352, 220},     // P2: the door biscuits talk
    {2, 10, 0, 1, 0, 0, 0, 0, 40, 123, 352, 220},         // P3: ... and stop
    {1, 5, 1, 31, 1, 226, 371, 52, 168, 116, 108, 236},   // P4: the hero talks
    {2, 10, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},                // P5: no rectangle of its own
    {1, 5, 1, 15, 1, 226, 371, 52, 168, 116, 108, 236},   // P6
    {1, 6, 1, 31, 1, 226, 371, 52, 168, 120, 108, 236},   // P7
    {1, 6, 1, 20, 1, 226, 371, 52, 168, 120, 108, 236},   // P8
    {2, 9, 0, 19, 0, 0, 0, 0, 52, 156, 360, 176},         // P9: the throw-out
    {1, 6, 1, 62, 1, 226, 371, 52, 168, 120, 108, 236},   // P10
    {1, 6, 1, 40, 1, 226, 371, 52, 168, 120, 108, 236},   // P11
    {1, 6, 1, 45, 1, 226, 371, 52, 168, 120, 108, 236},   // P12
    {1, 1, 0, 72, 1, 235, 438, 26, 0, 84, 308, 396},      // P13: the crowbar lifts the cover
    {3, 12, 0, 15, 0, 0, 0, 0, 0, 264, 204, 188},         // P14: the cover flips over
    {1, 2, 0, 111, 1, 226, 371, 52, 0, 68, 316, 376},     // P15: the hero takes the cover
    {1, 7, 1, 80000, 0, 0, 0, 0, 180, 120, 152, 252},     // P16
    {3, 11, 0, 31, 1, 227, 365, 52, 44, 144, 340, 192},   // P17: into the hole
    {1, 7, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},                 // P18: no rectangle of its own
};

// A choice of one of the door biscuits' menus: the menu closes and the hero speaks its line over
// his talking animation `call`; the next step follows the voice or, `after_hero`, his animation.
void Answer(VoiceId line, int32_t call, int32_t next, bool after_hero = false) {
  close_menu(3);
  ani();
  say(line, 0, 0);
  anim(P[call]);
  if (after_hero) after_slot(L, 1, next, 100);
  else after_voice(L, next, 100);
}

// A line of the door biscuits in colour set 2 over their talking video, then step `next`.
void Biscuits(VoiceId line, int32_t last_slot, int32_t next) {
  anim(P[2]);
  say(line, 0, last_slot, 2);
  after_voice(L, next, 100);
}

// A line of the conversation after the cover, then step `next` of sequence 3.
void CoverLine(VoiceId line, int32_t last_slot, int32_t set, int32_t next) {
  say(line, 0, last_slot, set);
  after_voice(L, next, 3);
}

constexpr std::array<HandlerRow, 101> kRows = {{
    // 1: set-up
    {11, 0, 0, [] {
       RenameObject(1, "Drain Pipe");
       RenameObject(2, "Poster");
       RenameObject(3, "VegHole Cover");
       RenameObject(4, "Nightclub Door");
       RenameObject(5, "Neon Sign");
       RenameObject(6, "Grate");
       RenameObject(7, "Derek");
       RenameObject(8, "Shirley");
       open_videos({{1, "smack\\NC_MDE\\ncdrn3.smk", 0, 84},
                    {2, "smack\\NC_MDE\\ncdrn1.smk", 0, 68},
                    {3, "smack\\NC_MDE\\mdepos1.smk", 240, 112, 140, 244},
                    {4, "smack\\NC_MDE\\mdepos5.smk", 168, 120, 96, 236},
                    {5, "smack\\NC_MDE\\mdepos2.smk", 168, 116, 108, 236},
                    {6, "smack\\NC_MDE\\mdepos3.smk", 168, 120, 108, 236},
                    {7, "smack\\NC_MDE\\ncdrn4.smk", 180, 120, 152, 252},
                    {9, "smack\\NC_MDE\\mdebb7.smk", 52, 156},
                    {10, "smack\\NC_MDE\\mdebb6.smk", 40, 123},
                    {11, "smack\\NC_MDE\\mdebb8.smk", 44, 144},
                    {12, "smack\\NC_MDE\\fliphole.smk", 0, 264}});
       if (TAKEN_VEG_COVER == 0) {
         stamp("smack\\NC_MDE\\veghole.smk", 40, 376);
         stamp("smack\\NC_MDE\\stillds.smk", 56, 156);
       } else {
         if (day > 1) stamp("smack\\NC_MDE\\doors.smk", 152, 88);
         objectoff(7, 1);
         objectoff(8, 1);
         objectoff(3, 1);
       }
       set_exit_points(0, 7, 8, 65535, 65535);
     }},
    // 2: attack 7; 3: attack 8: the random refusal and the throw-out
    {2, 0, 7, [] { now(L, 150, 100); }},
    {2, 0, 8, [] { now(L, 150, 100); }},
    // 4: look 5
    {1, 0, 5, [] {
       if (!at(5)) return;
       ani();
       caption("loc51row4", 0, 0);
       anim(P[1]);
     }},
    // 5: look 6, at the drain pipe
    {1, 0, 6, [] {
       if (!at(1)) return;
       say(730, 0, 1);
     }},
    // 6: look 1
    {1, 0, 1, [] {
       if (!at(1)) return;
       say(731, 0, 1);
     }},
    // 7: use (no item) on 1
    {4, 0, 1, [] {
       if (!at(1)) return;
       say(732, 0, 1);
     }},
    // 8: look 3
    {1, 0, 3, [] {
       if (!at(3)) return;
       face(13);
       say(771, 0, 1, 1);
     }},
    // 9: look 8
    {1, 0, 8, [] {
       if (!at(4)) return;
       face(52);
       say(769, 0, 1, 1);
     }},
    // 10: talk 8
    {5, 0, 8, [] {
       if (!at(4)) return;
       face(52);
       say(770, 0, 1);
     }},
    // 11: look 7
    {1, 0, 7, [] {
       if (!at(4)) return;
       face(52);
       say(733, 0, 1, 1);
     }},
    // 12: talk 7: the first three talks open menus 0, 1 and 2; every later one is refused
    {5, 0, 7, [] {
       if (!at(4)) return;
       face(52);
       const int32_t talks = TALK_NC_MDE;
       count_up(TALK_NC_MDE);
       if (talks == 0) now(L, 1, 100);
       else if (talks == 1) now(L, 50, 100);
       else if (talks == 2) now(L, 100, 100);
       else if (talks >= 3) now(L, 150, 100);
     }},
    // 13: step 1 of sequence 100
    {13, 1, 100, [] { Biscuits(734, 1, 2); }},
    // 14: step 2 of sequence 100
    {13, 2, 100, [] {
       ani();
       say(735, 0, 2);
       after_voice(L, 3, 100);
     }},
    // 15: step 3 of sequence 100
    {13, 3, 100, [] {
       anim(P[3]);
       after_slot(L, 2, 4, 100);
     }},
    // 16: step 4 of sequence 100: menu 0
    {13, 4, 100, [] { menu(0, {736, 740, 744}); }},
    // 17: choice 1 of menu 0
    {9, 0, 1, [] { Answer(736, 4, 5); }},
    // 18: step 5 of sequence 100
    {13, 5, 100, [] { Biscuits(737, 0, 6); }},
    // 19: step 6 of sequence 100
    {13, 6, 100, [] {
       say(735, 0, 3);
       after_voice(L, 7, 100);
     }},
    // 20: step 7 of sequence 100
    {13, 7, 100, [] {
       ani();
       say(738, 0, 0);
       anim(P[4]);
       after_voice(L, 8, 100);
     }},
    // 21: step 8 of sequence 100
    {13, 8, 100, [] {
       say(739, 0, 2);
       after_voice(L, 9, 100);
     }},
    // 22: step 9 of sequence 100
    {13, 9, 100, [] { anim(P[3]); }},
    // 23: choice 2 of menu 0
    {9, 0, 2, [] { Answer(740, 4, 10); }},
    // 24: step 10 of sequence 100
    {13, 10, 100, [] { Biscuits(741, 0, 11); }},
    // 25: step 11 of sequence 100
    {13, 11, 100, [] {
       anim_in_place(P[5]);
       ani();
       say(742, 0, 0);
       anim(P[6]);
       after_voice(L, 12, 100);
     }},
    // 26: step 12 of sequence 100: the biscuits start talking between the lines and the voice
    {13, 12, 100, [] {
       lines(743, 0, 1, 2);
       anim(P[2]);
       voice(743);
       after_voice(L, 13, 100);
     }},
    // 27: step 13 of sequence 100
    {13, 13, 100, [] { anim(P[3]); }},
    // 28: choice 3 of menu 0
    {9, 0, 3, [] { Answer(744, 4, 20); }},
    // 29: step 20 of sequence 100
    {13, 20, 100, [] { Biscuits(745, 0, 21); }},
    // 30: step 21 of sequence 100
    {13, 21, 100, [] {
       ani();
       say(746, 0, 0);
       anim(P[7]);
       after_slot(L, 1, 22, 100);
     }},
    // 31: step 22 of sequence 100
    {13, 22, 100, [] {
       anim(P[8]);
       after_slot(L, 1, 23, 100);
     }},
    // 32: step 23 of sequence 100
    {13, 23, 100, [] {
       anim(P[3]);
       after_slot(L, 2, 24, 100);
     }},
    // 33: step 24 of sequence 100: the throw-out
    {13, 24, 100, [] {
       anim(P[9]);
       after_slot(L, 2, 25, 100);
     }},
    // 34: step 25 of sequence 100: into the skip yard
    {13, 25, 100, [] {
       PRE_SKIPPED = 1;
       exit_to(L, 54, 0, 0, 8);
     }},
    // 35: step 50 of sequence 100: menu 1
    {13, 50, 100, [] { menu(1, {747, 751, 755}); }},
    // 36: choice 1 of menu 1
    {9, 1, 1, [] { Answer(747, 4, 51, true); }},
    // 37: step 51 of sequence 100
    {13, 51, 100, [] { Biscuits(748, 0, 52); }},
    // 38: step 52 of sequence 100
    {13, 52, 100, [] {
       say(735, 0, 3);
       after_voice(L, 53, 100);
     }},
    // 39: step 53 of sequence 100
    {13, 53, 100, [] {
       ani();
       say(749, 0, 0);
       anim(P[6]);
       after_slot(L, 1, 54, 100);
     }},
    // 40: step 54 of sequence 100
    {13, 54, 100, [] {
       say(750, 0, 2);
       after_voice(L, 55, 100);
     }},
    // 41: step 55 of sequence 100
    {13, 55, 100, [] { anim(P[3]); }},
    // 42: choice 2 of menu 1
    {9, 1, 2, [] { Answer(751, 4, 60); }},
    // 43: step 60 of sequence 100
    {13, 60, 100, [] { Biscuits(752, 0, 61); }},
    // 44: step 61 of sequence 100
    {13, 61, 100, [] {
       say(735, 0, 3);
       after_voice(L, 62, 100);
     }},
    // 45: step 62 of sequence 100
    {13, 62, 100, [] {
       ani();
       say(753, 0, 0);
       anim(P[6]);
       after_voice(L, 63, 100);
     }},
    // 46: step 63 of sequence 100
    {13, 63, 100, [] {
       say(754, 0, 1, 2);
       after_voice(L, 64, 100);
     }},
    // 47: step 64 of sequence 100
    {13, 64, 100, [] { anim(P[3]); }},
    // 48: choice 3 of menu 1
    {9, 1, 3, [] { Answer(755, 10, 70); }},
    // 49: step 70 of sequence 100: the biscuits start talking between the lines and the voice
    {13, 70, 100, [] {
       ani();
       lines(756, 0, 1, 2);
       anim(P[2]);
       voice(756);
       after_voice(L, 71, 100);
     }},
    // 50: step 71 of sequence 100
    {13, 71, 100, [] {
       ani();
       say(757, 0, 0);
       anim(P[11]);
       after_slot(L, 1, 74, 100);
     }},
    // 51: step 74 of sequence 100: the throw-out
    {13, 74, 100, [] {
       anim_in_place(P[5]);
       anim(P[9]);
       after_slot(L, 2, 25, 100);
     }},
    // 52: step 100 of sequence 100: menu 2
    {13, 100, 100, [] { menu(2, {758, 762, 764}); }},
    // 53: choice 1 of menu 2
    {9, 2, 1, [] { Answer(758, 12, 104); }},
    // 54: step 104 of sequence 100: the throw-out
    {13, 104, 100, [] {
       anim(P[9]);
       after_slot(L, 2, 25, 100);
     }},
    // 55: choice 2 of menu 2
    {9, 2, 2, [] { Answer(762, 6, 110); }},
    // 56: step 110 of sequence 100: nine lines
    {13, 110, 100, [] { Biscuits(763, 8, 111); }},
    // 57: step 111 of sequence 100
    {13, 111, 100, [] { anim(P[3]); }},
    // 58: choice 3 of menu 2
    {9, 2, 3, [] { Answer(764, 7, 120, true); }},
    // 59: step 120 of sequence 100
    {13, 120, 100, [] { Biscuits(765, 0, 121); }},
    // 60: step 121 of sequence 100
    {13, 121, 100, [] { anim(P[3]); }},
    // 61: step 150 of sequence 100: at the door, one of three refusals, then the throw-out
    {13, 150, 100, [] {
       if (!at(4)) return;
       face(52);
       anim(P[2]);
       RAND_NC_MDE = ScriptRand() % 3;
       say(766 + RAND_NC_MDE, 0, 2);
       after_voice(L, 151, 100);
     }},
    // 62: step 151 of sequence 100
    {13, 151, 100, [] {
       anim(P[3]);
       after_slot(L, 2, 24, 100);
     }},
    // 63: use (no item) on 4: once the cover is taken, on day 1, the door leads into the club
    {4, 0, 4, [] {
       if (TAKEN_VEG_COVER != 0 && day == 1) {
         if (!at(4)) return;
         GotoRoom(48, 0, 0, 5);
       } else {
         say(10, 0, 1);
       }
     }},
    // 64: attack 4: while the biscuits stand at the door, their talk stops on its frame
    {2, 0, 4, [] {
       if (TAKEN_VEG_COVER == 0) now(L, 153, 100);
     }},
    // 65: step 153 of sequence 100 (step 252 has no row: the chain ends there)
    {13, 153, 100, [] {
       anim(P[3]);
       after_slot(L, 2, 252, 100);
     }},
    // 66: use item 29 on 3: the crowbar prises the cover up; the crowbar keeps a use
    {4, 29, 3, [] {
       if (!at(3)) return;
       if (NC_MDE_CROWBAR_USED == 0) {
         zeb_gfx_off = 1;
         NC_MDE_CROWBAR_USED = 1;
         use_up();
         stamp("smack\\NC_MDE\\ncdrn3.smk", 0, 84);
         anim(P[13]);
         after_slot(L, 1, 1, 3);
       } else {
         say(815, 0, 1);
       }
     }},
    // 67: step 1 of sequence 3: the crowbar comes back into a pocket
    {13, 1, 3, [] {
       give(29);
       CoverLine("853a", 0, 0, 2);
     }},
    // 68-72: steps 2-6 of sequence 3
    {13, 2, 3, [] { CoverLine(854, 0, 1, 3); }},
    {13, 3, 3, [] { CoverLine("855a", 0, 0, 4); }},
    {13, 4, 3, [] { CoverLine(858, 0, 1, 5); }},
    {13, 5, 3, [] { CoverLine("859a", 0, 0, 6); }},
    {13, 6, 3, [] { CoverLine(860, 0, 1, 7); }},
    // 73: step 7 of sequence 3: the cover moved, the close-up, the cover flips
    {13, 7, 3, [] {
       stamp("smack\\NC_MDE\\movedveg.smk", 0, 384);
       PlayFlickVid(CD("smack\\NC_VHC\\vhc1.smk"), 61);
       zeb_gfx_off = 0;
       anim(P[14]);
     }},
    // 74: look 6 (row 5 has the same key, so this one never runs)
    {1, 0, 6, [] { say(772, 0, 1, 1); }},
    // 75: use (no item) on 6
    {4, 0, 6, [] { say(773, 0, 1); }},
    // 76: event 7 on 6 (nothing raises event 7) and its chain, 77-78
    {7, 0, 6, [] {
       say(774, 0, 1);
       after_voice(L, 200, 6);
     }},
    {13, 200, 6, [] {
       say(775, 0, 0);
       after_voice(L, 201, 6);
     }},
    {13, 201, 6, [] {
       say(776, 0, 1);
       after_voice(L, 202, 6);
     }},
    // 79: use (no item) on 3; 80: pick up 3: taking the cover
    {4, 0, 3, [] { now(L, 210, 3); }},
    {3, 0, 3, [] { now(L, 210, 3); }},
    // 81: step 210 of sequence 3: at the cover, once lifted, it is taken (item 27)
    {13, 210, 3, [] {
       if (!at(3)) return;
       if (NC_MDE_CROWBAR_USED == 1) {
         TAKEN_VEG_COVER = 1;
         objectoff(3, 1);
         give(27);
         zeb_gfx_off = 1;
         anim(P[15]);
         after_slot(L, 1, 212, 3);
       } else {
         say(815, 0, 1);
       }
     }},
    // 82: step 212 of sequence 3: the door biscuits talk only to one who has never been inside
    {13, 212, 3, [] {
       anim(P[16]);
       if (ENTERED_NIGHTCLUB == 0) now(L, 214, 3);
       else now(L, 230, 3);
     }},
    // 83: step 214 of sequence 3
    {13, 214, 3, [] {
       SetSmallFrames(1, 180, 120, 152, 252);
       anim(P[2]);
       CoverLine(779, 1, 2, 216);
     }},
    // 84-94: steps 216-228 of sequence 3: the conversation at the hole
    {13, 216, 3, [] { CoverLine(735, 0, 3, 217); }},
    {13, 217, 3, [] { CoverLine(780, 1, 2, 219); }},
    {13, 219, 3, [] { CoverLine(781, 0, 0, 220); }},
    {13, 220, 3, [] { CoverLine(782, 0, 2, 221); }},
    {13, 221, 3, [] { CoverLine(783, 0, 0, 222); }},
    {13, 222, 3, [] { CoverLine(735, 0, 3, 223); }},
    {13, 223, 3, [] { CoverLine(784, 0, 2, 224); }},
    {13, 224, 3, [] { CoverLine(786, 0, 0, 225); }},
    {13, 225, 3, [] { CoverLine(735, 0, 3, 226); }},
    {13, 226, 3, [] { CoverLine(787, 0, 2, 228); }},
    {13, 228, 3, [] { CoverLine(789, 0, 0, 229); }},
    // 95: step 229 of sequence 3
    {13, 229, 3, [] {
       anim(P[3]);
       after_slot(L, 2, 230, 3);
     }},
    // 96: step 230 of sequence 3: into the hole
    {13, 230, 3, [] {
       anim(P[17]);
       after_slot(L, 3, 332, 3);
     }},
    // 97: step 332 of sequence 3
    {13, 332, 3, [] {
       anim_in_place(P[18]);
       after_slot(L, 1, 335, 3);
     }},
    // 98: step 335 of sequence 3: into the entrance hall
    {13, 335, 3, [] { exit_to(L, 48, 0, 0, 5); }},
    // 99: walk to area 8: to the phone box; 100: area 7: to the skip yard; 101: area 0: to the
    // alley
    {6, 0, 8, [] { exit_to(L, 53, 0, 0, 8); }},
    {6, 0, 7, [] { exit_to(L, 54, 0, 65, 8); }},
    {6, 0, 0, [] { exit_to(L, 49, 0, 39, 5); }},
}};

}  // namespace

const LocationRows Loc051Rows{kRows};
