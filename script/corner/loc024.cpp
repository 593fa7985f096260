// Location 24: the front of the TV shop, with its television sets, its sign and, once the gun shop
// has been dealt with, a shady mushroom. The door scene plays on the first walk out of the shop.
// Floor area 1 leads into the shop (25), area 4 to the street corner (22) and area 5, once the
// corner has been seen, to the crossing (16).
#include <array>

#include "engine/location.h"
#include "engine/smack.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/corner/corner.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 24;

// The location's animation calls, Q1..Q6 (index k is Qk).
constexpr AnimCall Q[] = {
    {},
    {2, 2, 0, 80000, 0, 0, 0, 0, 390, 240, 96, 60},       // Q1: the advert
    {3, 3, 0, 80000, 0, 0, 0, 0, 208, 128, 68, 56},       // Q2: the sign
    {1, 1, 0, 39, 1, 334, 343, 0, 260, 160, 132, 192},    // Q3: out of the shop's door
    {4, 4, 0, 151, 0, 0, 0, 0, 488, 204, 152, 172},       // Q4: the mushroom talks
    {2, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},                 // Q5: the advert stops (no rectangle)
    {3, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},                 // Q6: the sign stops (no rectangle)
};

bool MushroomHere() { return CAKE_MOUSSE == 1 && GUN_SHOP2 == 1; }

// Leaving: the advert and the sign stop, then step k of sequence q leaves once the sign has.
void StopScreens(int32_t k, int32_t q) {
  anim_in_place(Q[5]);
  anim_in_place(Q[6]);
  after_slot(L, 3, k, q);
}

void SetUp() {
  RenameObject(1, "Widescreen Sign");
  RenameObject(2, "Television Set");
  RenameObject(3, "Big Television Set");
  RenameObject(5, "Shady Mushroom");
  RenameObject(4, "Peas");
  open_videos({{1, "smack\\DT_TVE\\TVE2.smk", 260, 160},
               {2, "smack\\DT_TVE\\tvead.smk", 390, 240},
               {3, "smack\\DT_TVE\\meaty.smk", 208, 128},
               {4, "smack\\DT_TVE\\TVE1.smk", 488, 204}});
  anim(Q[1]);
  anim(Q[2]);
  if (MushroomHere()) stamp("smack\\DT_TVE\\TVE1t.smk", 488, 204);
  else objectoff(5, 1);
  if (TVE_OPEN == 0 && oldroom == 25) {
    blank(2);
    anim(Q[3]);
    TVE_OPEN = 1;
  } else {
    stamp("smack\\DT_TVE\\TVE_DOP.smk", 260, 160);
  }
  set_exit_points(1, 4, 5, 65535, 65535);
}

constexpr std::array<HandlerRow, 13> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2: talk 5: at object 5
    {5, 0, 5, [] {
       if (!at(5)) return;
       DT_MUSH_TALK = 1;
       ani();
       lines("loc24row2", 0, 1, 2);
       anim(Q[4]);
     }},
    // 3: look 5: at object 5
    {1, 0, 5, [] {
       if (!at(5)) return;
       say(446, 0, 1, 1);
     }},
    // 4: kick 5: at object 5
    {2, 0, 5, [] {
       if (!at(5)) return;
       if (DT_MUSH_TALK != 0) say(448, 0, 0, 1);
       else say(449, 0, 1, 1);
     }},
    // 5: look 2; 6: look 3; 7: look 1
    {1, 0, 2, [] { say(450, 0, 0, 1); }},
    {1, 0, 3, [] { say(450, 0, 0, 1); }},
    {1, 0, 1, [] { say(451, 0, 1, 1); }},
    // 8: walk to area 1; 9: step 1 of sequence 111: into the shop
    {6, 0, 1, [] { StopScreens(1, 111); }},
    {13, 1, 111, [] { exit_to(L, 25, 1, 26, 5); }},
    // 10: walk to area 4; 11: step 4 of sequence 444: to the street corner
    {6, 0, 4, [] { StopScreens(4, 444); }},
    {13, 4, 444, [] { exit_to(L, 22, 0, 91, 5); }},
    // 12: walk to area 5, once the corner has been seen; 13: step 5 of sequence 555: to the
    // crossing
    {6, 0, 5, [] {
       if (DT_STCNR_VIS != 0) StopScreens(5, 555);
     }},
    {13, 5, 555, [] { exit_to(L, 16, 3, 78, 5); }},
}};

}  // namespace

const LocationRows Loc024Rows{kRows};
