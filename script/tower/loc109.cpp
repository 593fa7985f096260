// Location 109: the street in front of the tower block, with the taxi firm's pager (taxi stand 2).
// The taxi comes unless the hero has just arrived by one; the driver asks where to, takes the fare
// of 5 and drives to another stand drawn at random, never the one asked for. The floor exit leads
// into the entrance (110).
#include <array>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "engine/walk.h"
#include "script/blocks.h"
#include "script/storyflags.h"
#include "script/tower/tower.h"

namespace {

constexpr int32_t L = 109;
constexpr int32_t kStand = 2;   // this stand's index among the taxi stands
constexpr int32_t kFare = 5;

void SetUp() {
  RenameObject(1, "Building");
  RenameObject(2, "Doors");
  RenameObject(4, "Lionel's Pager");
  objectoff(3, 1);
  open_videos({{2, "smack\\TT_E\\tte2.smk", 540, 324},
               {3, "smack\\TT_E\\tte3.smk", 408, 328},
               {4, "smack\\TT_E\\tte4.smk", 460, 344},
               {5, "smack\\TT_E\\tte5.smk", 0, 336},
               {6, "smack\\TT_E\\tte6.smk", 0, 336},
               {7, "smack\\TT_E\\birds.smk", 108, 68}});
  anim({2, 7, 0, 73, 0, 0, 0, 0, 108, 68, 164, 76});   // the birds, once
  set_exit_points(9, 65535, 65535, 65535, 65535);
  if (oldroom == -2) {   // off a taxi
    ZebyX = 497;
    ZebyY = 391;
  }
}

// The driver's menu closes: choices 1-4 and those the day and the story added. (Choice 5 is
// offered only after day 1 but taken away whenever the nut bar was visited: taking away a choice
// not shown does nothing.)
void CloseMenu() {
  for (int32_t slot = 10; slot <= 13; ++slot) remove_selection(slot);
  if (NB_BAR_VISITED == 1) remove_selection(14);
  if (day != 1) remove_selection(15);
  finish_dialog();
}

// A destination chosen: the menu closes, the hero names the place and, with the fare, the ride
// starts; without it the driver refuses.
void Destination(int32_t stand, VoiceId line) {
  CloseMenu();
  TAXILOC_CHOSEN = stand;
  say(line, 0, 0);
  after_voice(L, zebmoney >= kFare ? 50 : 20, 4);
}

// The taxi drives off without the hero, who stands where it left him.
void TaxiLeaves() {
  zeb_gfx_off = 0;
  anim({1, 5, 0, 121, 1, 470, 402, 91, 0, 336, 640, 144});
  ZebX = 470;
  ZebY = 402;
}

// The ride to the stand drawn; oldroom stays -2 for the arrival.
template <int32_t Room>
void Ride() {
  GotoRoom(Room, 0, 13, 5);
}

constexpr std::array<HandlerRow, 30> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // (4, 0, 4) the pager: no taxi right after a ride, else one comes
    {4, 0, 4, [] {
       if (!at(4)) return;
       anim({1, 2, 0, 40, 1, 551, 383, 0, 540, 324, 36, 68});
       after_slot(L, 1, oldroom == -2 ? 4 : 5, 4);
     }},
    // (13, 4, 4) no cab available
    {13, 4, 4, [] { say(87, 0, 1, 3); }},
    // (13, 5, 4) a cab is on its way
    {13, 5, 4, [] {
       say(88, 0, 1, 3);
       after_voice(L, 6, 4);
     }},
    // (13, 6, 4) the taxi arrives and the hero gets in
    {13, 6, 4, [] {
       anim({1, 3, 0, 134, 1, 551, 381, 0, 408, 328, 232, 116});
       after_slot(L, 1, 10, 4);
       zeb_gfx_off = 1;
     }},
    // (13, 10, 4)
    {13, 10, 4, [] {
       anim({1, 4, 0, 1, 1, 551, 381, 0, 460, 344, 32, 48});
       after_slot(L, 1, 15, 4);
     }},
    // (13, 15, 4) the driver asks where to
    {13, 15, 4, [] {
       say(90, 0, 3);
       init_dialog(0);
       list_insert(10, "Grumbolt Hall");
       list_insert(11, "Calorie Gallery");
       list_insert(12, "Night Club");
       list_insert(13, "I'll stay here thanks.");
       if (NB_BAR_VISITED == 1 && day != 1) list_insert(14, "NutBarons Bar");
       if (day != 1) list_insert(15, "Downtown");
     }},
    // (9, 0, 1) .. (9, 0, 6) the choices
    {9, 0, 1, [] { Destination(1, "1287a"); }},
    {9, 0, 2, [] { Destination(0, 1277); }},
    {9, 0, 3, [] { Destination(3, 1278); }},
    {9, 0, 4, [] {
       CloseMenu();
       say(1288, 0, 0);
       after_voice(L, 80, 4);
     }},
    {9, 0, 5, [] { Destination(5, 1287); }},
    {9, 0, 6, [] { Destination(4, 1286); }},
    // (13, 20, 4) .. (13, 22, 4) no money: the driver refuses
    {13, 20, 4, [] {
       say(1279, 0, 3);
       after_voice(L, 21, 4);
     }},
    {13, 21, 4, [] {
       say(1280, 1, 0);
       after_voice(L, 22, 4);
     }},
    {13, 22, 4, [] {
       say(1281, 2, 3);
       after_voice(L, 23, 4);
     }},
    // (13, 23, 4), (13, 80, 4) the taxi leaves without the hero
    {13, 23, 4, TaxiLeaves},
    {13, 80, 4, TaxiLeaves},
    // (13, 50, 4) the ride starts
    {13, 50, 4, [] {
       anim({1, 6, 0, 65, 1, 551, 381, 0, 0, 336, 640, 144});
       after_slot(L, 1, 100, 4);
     }},
    // (13, 100, 4) the fare, and a stand other than this one and the one asked for. The draw
    // never names this stand nor a number outside the six stands, so there is no branch that
    // ends the program on such a number: it could never run.
    {13, 100, 4, [] {
       zebmoney -= kFare;
       taxi_ride(L, kStand, 4);
     }},
    // (13, 120, 4) .. (13, 124, 4) the rides: gallery, hall, night club, downtown, nut bar
    {13, 120, 4, Ride<3>},
    {13, 121, 4, Ride<77>},
    {13, 122, 4, Ride<56>},
    {13, 123, 4, Ride<22>},
    {13, 124, 4, Ride<7>},
    // (1, 0, 2) the doors
    {1, 0, 2, [] {
       face(52);
       say(1546, 0, 1);
     }},
    // (4, 0, 2)
    {4, 0, 2, [] { say(1547, 0, 1); }},
    // (1, 0, 1) the building
    {1, 0, 1, [] {
       face(52);
       say(1548, 0, 1, 1);
     }},
    // (1, 0, 4) the pager
    {1, 0, 4, [] { say(86, 0, 1); }},
    // (6, 0, 9) into the entrance
    {6, 0, 9, [] { exit_to(L, 110, 0, 39, 8); }},
}};

}  // namespace

const LocationRows Loc109Rows{kRows};
