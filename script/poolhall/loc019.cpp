// Location 19: the pool hall. Mushrooms play pool at three tables (objects 4-6, one pair of
// answers); a group of mushrooms (7) blocks the way to the back room until a kick skewers them
// (MUSH_SKEWERED), which plays the skewering and moves on to Toni's table (20) by itself and
// opens floor area 5 for later visits. Floor area 1 leads back to the street (17).
#include <array>

#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/poolhall/poolhall.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 19;

// The location's animation calls, P1..P5.
constexpr AnimCall P[] = {
    {},
    {2, 3, 0, 80000, 0, 0, 0, 0, 276, 100, 108, 116},     // P1: the mushrooms' loop
    {1, 1, 1, 36, 1, 209, 443, 0, 112, 156, 180, 276},    // P2: the hero at the tables
    {1, 2, 1, 36, 1, 209, 443, 0, 116, 140, 180, 292},    // P3
    {2, 3, 0, 1, 0, 0, 0, 0, 276, 100, 108, 116},         // P4: the loop stopped on a frame
    {1, 4, 0, 65, 1, 359, 237, 52, 44, 36, 372, 192},     // P5: the skewering
};

void ToTonisTable() { exit_to(L, 20, 0, 13, 5); }

void SetUp() {
  RenameObject(1, "Famous tower");
  RenameObject(2, "Pasta jars");
  RenameObject(3, "Grinder");
  RenameObject(4, " Pool table");
  RenameObject(5, " Pool table");
  RenameObject(6, " Pool table");
  RenameObject(8, "Toni");
  RenameObject(7, "Mushroom");
  open_videos({{1, "smack\\DT_GHOV\\ghov1.smk", 112, 156, 180, 276},
               {2, "smack\\DT_GHOV\\ghov2.smk", 116, 140, 180, 292},
               {3, "smack\\DT_GHOV\\ghov3.smk", 276, 100},
               {4, "smack\\DT_GHOV\\ghov4e.smk", 44, 36},
               {5, "smack\\DT_GHENT\\ghent1.smk", 424, 116}});
  ambient("wavs\\poolhl.wav", 200);
  if (MUSH_SKEWERED == 0) {
    stamp("smack\\DT_GHOV\\ghov5.smk", 388, 130);
    anim(P[1]);
  }
  if (MUSH_SKEWERED == 1) set_exit_points(1, 5, 65535, 65535, 65535);
  else set_exit_points(1, 65535, 65535, 65535, 65535);
}

constexpr std::array<HandlerRow, 32> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2-4: look 4, 5, 6: the pool tables
    {1, 0, 4, [] { now(L, 1, 4); }},
    {1, 0, 5, [] { now(L, 1, 4); }},
    {1, 0, 6, [] { now(L, 1, 4); }},
    // 5: step 1 of sequence 4
    {13, 1, 4, [] {
       if (!at(4)) return;
       say(329, 0, 1, 1);
       after_voice(L, 2, 4);
     }},
    // 6: step 2 of sequence 4
    {13, 2, 4, [] {
       ani();
       caption("loc19row6", 2, 0);
       anim(P[2]);
       after_slot(L, 1, 6, 4);
     }},
    // 7: step 6 of sequence 4
    {13, 6, 4, [] { say(331, 3, 3, 1); }},
    // 8-10: use 4, 5, 6 (no item)
    {4, 0, 4, [] { now(L, 3, 4); }},
    {4, 0, 5, [] { now(L, 3, 4); }},
    {4, 0, 6, [] { now(L, 3, 4); }},
    // 11: step 3 of sequence 4
    {13, 3, 4, [] {
       if (!at(4)) return;
       say(332, 0, 0, 1);
       after_voice(L, 4, 4);
     }},
    // 12: step 4 of sequence 4
    {13, 4, 4, [] {
       ani();
       caption("loc19row12", 1, 0);
       anim(P[3]);
       after_slot(L, 1, 5, 4);
     }},
    // 13: step 5 of sequence 4
    {13, 5, 4, [] { say(334, 2, 2, 1); }},
    // 14: look 1
    {1, 0, 1, [] {
       if (!at(1)) return;
       say(335, 0, 0, 1);
     }},
    // 15: look 2
    {1, 0, 2, [] {
       if (!at(2)) return;
       face(78);
       say(336, 0, 1, 1);
     }},
    // 16: use 2 (no item); 17: use 1 (no item)
    {4, 0, 2, [] {
       if (!at(2)) return;
       face(78);
       now(L, 5, 1);
     }},
    {4, 0, 1, [] {
       if (!at(1)) return;
       face(78);
       now(L, 5, 1);
     }},
    // 18: pick up 2; 19: pick up 1
    {3, 0, 2, [] { if (at(2)) now(L, 5, 1); }},
    {3, 0, 1, [] { if (at(1)) now(L, 5, 1); }},
    // 20: step 5 of sequence 1
    {13, 5, 1, [] { say(337, 0, 0, 3); }},
    // 21: look 7: the mushrooms, while they stand
    {1, 0, 7, [] {
       if (MUSH_SKEWERED != 0 || !at(7)) return;
       say(338, 0, 0, 1);
     }},
    // 22: kick 7
    {2, 0, 7, [] {
       if (MUSH_SKEWERED != 0 || !at(7)) return;
       say(339, 0, 2, 0);
       after_voice(L, 7, 7);
     }},
    // 23: step 7 of sequence 7: the skewering
    {13, 7, 7, [] {
       anim(P[4]);
       ani();
       caption("loc19row23", 0, 0);
       anim(P[5]);
       MUSH_SKEWERED = 1;
       after_slot(L, 1, 8, 7);
     }},
    // 24: step 8 of sequence 7
    {13, 8, 7, [] {
       say(341, 1, 1, 1);
       after_voice(L, 9, 7);
     }},
    // 25: step 9 of sequence 7: every room video closed, the speech cleared by a blank line shown
    // for 100 steps
    {13, 9, 7, [] {
       closesmk5();
       closesmk4();
       closesmk3();
       closesmk2();
       closesmk1();
       TextDisplayer(0, 0, 100, 0, " ", 1);
       next_pass(L, 10, 7);
     }},
    // 26: step 10 of sequence 7: on to Toni's table
    {13, 10, 7, ToTonisTable},
    // 27: look 8; 28: look 3; 29: pick up 3; 30: use 3 (no item)
    {1, 0, 8, [] { say(1766, 0, 0, 1); }},
    {1, 0, 3, [] { say(342, 0, 0, 1); }},
    {3, 0, 3, [] { say(343, 0, 0, 3); }},
    {4, 0, 3, [] { say(344, 0, 0, 1); }},
    // 31: walk to area 5: the way to the back room, once the mushrooms are skewered
    {6, 0, 5, [] { if (MUSH_SKEWERED == 1) ToTonisTable(); }},
    // 32: walk to area 1
    {6, 0, 1, [] { exit_to(L, 17, 4, 13, 5); }},
}};

}  // namespace

const LocationRows Loc019Rows{kRows};
