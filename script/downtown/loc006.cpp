// Location 6: the avenue where the Peanutters pick a fight. On the first visit they gather; later
// any action on them speaks the hero's line and, while they have only been met, starts the taunting
// scene and its menu, which always ends in the fight and the hero thrown out into the yard (8).
// Item 38 drives them off for good.
#include <array>

#include "engine/fullvideo.h"
#include "engine/heroanim.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/downtown/downtown.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 6;

// The location's animation calls, P1..P8.
constexpr AnimCall P[] = {
    {},
    {1, 7, 0, 66, 0, 0, 0, 0, 232, 268, 92, 48},         // P1: the Peanutters jeer
    {2, 2, 0, 190, 0, 0, 0, 0, 216, 272, 116, 48},       // P2: they gather (first visit)
    {1, 3, 0, 161, 0, 0, 0, 0, 232, 272, 96, 44},        // P3: the taunting starts
    {1, 1, 1, 2000, 1, 288, 404, 52, 264, 252, 44, 140}, // P4: the hero talking to them
    {},                                                  // P5: his still (Still below)
    {2, 4, 0, 46, 0, 0, 0, 0, 236, 268, 88, 48},         // P6
    {2, 5, 0, 74, 0, 0, 0, 0, 236, 272, 88, 40},         // P7
    {2, 6, 0, 77, 0, 0, 0, 0, 236, 268, 88, 44},         // P8
};

// P5: the hero's talking video stopped on one frame; the slot keeps the rectangle of P4.
void Still() { PlaySmackSlot(1, smkR[1], 1, 1, 1, 288, 404, 52); }

constexpr const char* kWarning = "smack\\DT_WARN\\dt_warn1.smk";
constexpr const char* kFight = "smack\\DT_AVAW\\avaw7.smk";

// Any verb on the Peanutters: the hero's line, and the taunting scene while they were only met.
void Nutters(int32_t line) {
  if (!at(3)) return;
  face(52);
  say(line, 0, 0);
  if (PRE_NUTTERS == 1) after_voice(L, 1, 3);
}

// A choice of menu 0: the hero's line over his talking video, then step `next`.
void Answer(int32_t line, int32_t next) {
  close_menu(3);
  lines(line, 0, 0, 0);
  ani();
  anim(P[4]);
  voice(line);
  after_voice(L, next, 3);
}

// The hero is thrown out into the yard, where he lands.
void Fight() {
  AVAR_FIGHT = 1;
  exit_via(L, kFight, 181, 8, 0, 0, 5);
}

constexpr std::array<HandlerRow, 20> kRows = {{
    // 1: set-up
    {11, 0, 0, [] {
       AVAR_FIGHT = 0;
       RenameObject(1, "A window");
       RenameObject(2, "A gate");
       RenameObject(3, "Peanutters");
       open_videos({{1, "smack\\DT_AVAW\\avaw10.smk", 264, 252, 44, 140},
                    {2, "smack\\DT_AVAW\\avaw1.smk", 216, 272},
                    {3, "smack\\DT_AVAW\\avaw2.smk", 232, 272},
                    {4, "smack\\DT_AVAW\\avaw5.smk", 236, 268},
                    {5, "smack\\DT_AVAW\\avaw6.smk", 236, 272},
                    {6, "smack\\DT_AVAW\\avaw8.smk", 236, 268},
                    {7, "smack\\DT_AVAW\\avaw11.smk", 232, 268}});
       if (PRE_NUTTERS == 1 || PRE_NUTTERS == 2) {
         ani();
         caption("loc6row1a", 0, 3);
         caption("loc6row1b", 1, 3);
         anim(P[1]);
         PRE_PIL_USE = 0;
       }
       if (PRE_NUTTERS == 0) {
         PRE_NUTTERS = 1;
         anim(P[2]);
         for (int32_t object : {1, 2, 3}) objectoff(object, 1);
         after_slot(L, 2, 20, 3);
       }
       if (PRE_NUTTERS == 3) objectoff(3, 1);
       set_exit_points(4, 5, 65535, 65535, 65535);
     }},
    // 2: attack 3; 3: pick up 3; 4: use 3 (no item); 5: talk 3; 6: look 3
    {2, 0, 3, [] { Nutters(99); }},
    {3, 0, 3, [] { Nutters(99); }},
    {4, 0, 3, [] { Nutters(100); }},
    {5, 0, 3, [] { Nutters(101); }},
    {1, 0, 3, [] { Nutters(102); }},
    // 7: step 1 of sequence 3: the taunting
    {13, 1, 3, [] {
       PRE_NUTTERS = 2;
       ani();
       caption("loc6row7a", 0, 3);
       caption("loc6row7b", 1, 3);
       caption("loc6row7c", 2, 2);
       anim(P[3]);
       PRE_PIL_USE = 0;
       after_slot(L, 1, 3, 3);
     }},
    // 8: step 2 of sequence 3: the fight, and out into the yard
    {13, 2, 3, [] {
       playvids(CD(kWarning), 155);
       Fight();
     }},
    // 9: step 3 of sequence 3: menu 0
    {13, 3, 3, [] { menu(0, {107, 110, 115}); }},
    // 10: choice 1 of menu 0
    {9, 0, 1, [] { Answer(107, 4); }},
    // 11: step 4 of sequence 3
    {13, 4, 3, [] {
       Still();
       ani();
       caption("loc6row11", 0, 3);
       anim(P[6]);
       after_slot(L, 2, 8, 3);
     }},
    // 12: choice 2 of menu 0; 13: choice 3 of menu 0
    {9, 0, 2, [] { Answer(110, 7); }},
    {9, 0, 3, [] { Answer(115, 6); }},
    // 14: step 6 of sequence 3
    {13, 6, 3, [] {
       Still();
       ani();
       caption("loc6row14a", 0, 3);
       caption("loc6row14b", 1, 2);
       anim(P[7]);
       after_slot(L, 2, 8, 3);
     }},
    // 15: step 7 of sequence 3
    {13, 7, 3, [] {
       Still();
       after_slot(L, 1, 8, 3);
     }},
    // 16: step 8 of sequence 3: the last taunt, then the fight
    {13, 8, 3, [] {
       ani();
       caption("loc6row16a", 0, 3);
       caption("loc6row16b", 1, 2);
       anim(P[8]);
       after_slot(L, 2, 2, 3);
     }},
    // 17: step 20 of sequence 3: the gathering has ended
    {13, 20, 3, [] {
       for (int32_t object : {1, 2, 3}) objectoff(object, 0);
     }},
    // 18: use any item on 3: item 38 drives them off for good, anything else starts the fight
    {4, kAnyKey, 3, [] {
       if (!at(3)) return;
       if (Ewes == 38) {
         use_up();
         PRE_PIL_USE = 1;
         playvids(CD(kWarning), 155);
         PRE_NUTTERS = 3;
         exit_via(L, "smack\\DT_AVAW\\avaw9.smk", 111, 6, 1, 39, 5);
       } else {
         Fight();
       }
     }},
    // 19: walk to area 4: out to the fence only before the Peanutters were met or after they left
    {6, 0, 4, [] {
       if (PRE_NUTTERS == 0 || PRE_NUTTERS == 3) exit_to(L, 9, 0, 78, 5);
     }},
    // 20: walk to area 5: to the yard
    {6, 0, 5, [] {
       AVAR_FIGHT = 0;
       exit_to(L, 8, 2, 13, 5);
     }},
}};

}  // namespace

const LocationRows Loc006Rows{kRows};
