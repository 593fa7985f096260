// Location 46: the night club's dance floor, the hub of the club. Floor area 5 leads to the bar
// (44), area 3 to the entrance hall (48) and area 6 to the back room (47), or to the washroom
// corridor (123) once the biscuits are dead. Regina and the Barman are seen at the bar in the
// distance until each has left it.
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/club/club.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 46;

// The location's animation calls: P[k] is Pk.
constexpr AnimCall P[] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},              // (P[0] unused)
    {2, 1, 0, 80000, 0, 0, 0, 0, 332, 72, 44, 40},     // P1: the Barman in the distance
    {3, 2, 0, 80000, 0, 0, 0, 0, 280, 72, 44, 84},     // P2: Regina in the distance
    {2, 1, 0, 1, 0, 0, 0, 0, 332, 72, 44, 40},         // P3: ... the Barman stopped
    {3, 2, 0, 1, 0, 0, 0, 0, 280, 72, 44, 84},         // P4: ... Regina stopped
};

void SetUp() {
  RenameObject(1, "Way out");
  RenameObject(2, "Bar");
  RenameObject(3, "Bar");
  RenameObject(4, " ");
  RenameObject(5, " ");
  RenameObject(6, "Bar");
  objectoff(4, 1);
  objectoff(5, 1);
  open_videos({{1, "smack\\NC_DFL\\dfl1.smk", 332, 72}, {2, "smack\\NC_DFL\\dfl2.smk", 280, 72}});
  stamp("smack\\NC_DFL\\dfl4.smk", 388, 136);
  SetBackgroundSprite(CD("smack\\NC_DFL\\dfl3.smk"), 300, 144, 104, 120);
  if (BARMAN_LEFT_NC_BAR == 0) {
    anim(P[1]);
    RenameObject(3, "Barman");
  }
  if (REG_LEFT_NC_BAR == 0) {
    anim(P[2]);
    RenameObject(2, "Regina");
  }
  set_exit_points(5, 3, 6, 65535, 65535);
  if (NC_DFC_BISC_DEAD == 0) ambient("wavs\\club70sl.wav", 200);
}

// Using or talking to the bar or the figures at it: the hero walks to the bar, and the step
// that follows has no row.
void ToTheBar() {
  if (at(6)) now(L, 5, 900);
}

// The distant figures stop on their frame, then step `step` leaves.
template <int32_t step>
void Leave() {
  if (BARMAN_LEFT_NC_BAR == 0) anim(P[3]);
  if (REG_LEFT_NC_BAR == 0) anim(P[4]);
  now(L, step, 900);
}

constexpr std::array<HandlerRow, 16> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2: look 3; 3: look 2; 4: look 6
    {1, 0, 3, [] { say(646, 0, 0, 1); }},
    {1, 0, 2, [] { say(646, 0, 0, 1); }},
    {1, 0, 6, [] { say(646, 0, 0, 1); }},
    // 5: use 6; 6: use 3; 7: use 2 (no item); 8: talk 6; 9: talk 3; 10: talk 2
    {4, 0, 6, ToTheBar},
    {4, 0, 3, ToTheBar},
    {4, 0, 2, ToTheBar},
    {5, 0, 6, ToTheBar},
    {5, 0, 3, ToTheBar},
    {5, 0, 2, ToTheBar},
    // 11: walk to area 5; 12: step 10 of sequence 900: to the bar
    {6, 0, 5, Leave<10>},
    {13, 10, 900, [] { exit_to(L, 44, 2, 78, 5); }},
    // 13: walk to area 3; 14: step 20 of sequence 900: to the entrance hall
    {6, 0, 3, Leave<20>},
    {13, 20, 900, [] { exit_to(L, 48, 2, 52, 5); }},
    // 15: walk to area 6; 16: step 30 of sequence 900: to the back room, or the corridor
    {6, 0, 6, Leave<30>},
    {13, 30, 900, [] {
       if (NC_DFC_BISC_DEAD == 0) exit_to(L, 47, 2, 78, 5);
       else exit_to(L, 123, 2, 78, 5);
     }},
}};

}  // namespace

const LocationRows Loc046Rows{kRows};
