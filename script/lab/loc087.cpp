// Location 87: the production area behind the power room, with a stack of boxes (the top one is
// item 45), the goods lift down to the production floor (90) and the door back through the power
// room to its corridor (86). No floor area leads out.
#include <array>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "script/blocks.h"
#include "script/lab/lab.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 87;

void SetUp() {
  open_videos({{3, "smack\\GH_LG1PL\\lg1pl3b.smk", 144, 240, 128, 212},
               {8, "smack\\GH_LG1PL\\lg1pl1.smk", 172, 124},
               {9, "smack\\GH_LG1PL\\lg1pl2.smk", 172, 124},
               {10, "smack\\GH_LG1PL\\lg1pl4.smk", 172, 124},
               {11, "smack\\GH_LG1PL\\lg1pl5.smk", 444, 156}});
  RenameObject(3, "Lift buttons");
  RenameObject(7, "Trolley");
  RenameObject(8, "Door");
  RenameObject(9, "Pallets");
  RenameObject(1, "Box");
  RenameObject(2, " ");
  RenameObject(5, "Box");
  RenameObject(6, " ");
  objectoff(2, 1);
  objectoff(6, 1);
  if (oldroom == 90) {
    // The goods lift has come back up.
    anim({1, 9, 0, 107, 1, 288, 308, 0, 172, 124, 192, 192});
    RenameObject(4, "Production lift");
    GATES_CLOSED = 0;
    BOX_MOVED = 1;
  }
  ambient(GEN_POWER == 0 ? "wavs\\provstop.wav" : "wavs\\provloop.wav", 200);
  if (GATES_CLOSED == 1) {
    stamp("smack\\GH_LG1PL\\lg1plget.smk", 176, 124);
    RenameObject(4, "Lift gates");
  } else {
    stamp("smack\\GH_LG1PL\\lg1plgat.smk", 176, 124);
    RenameObject(4, "Production lift");
  }
  if (BOX_MOVED == 0) {
    objectoff(1, 0);
    objectoff(5, 1);
    SetBackgroundSprite(CD("smack\\GH_LG1PL\\upbox1.smk"), 0, 0, 640, 480);
  } else if (BOX_MOVED == 1) {
    objectoff(1, 1);
    objectoff(5, 1);
  } else if (BOX_MOVED == 2) {
    objectoff(1, 1);
    objectoff(5, 0);
    SetBackgroundSprite(CD("smack\\GH_LG1PL\\upbox3.smk"), 0, 0, 640, 480);
  }
  stamp("smack\\GH_LG1PL\\lg1pldor.smk", 516, 160);
}

// The box put into the lift (gates open, the box carried and not yet in it).
void BoxIntoLift() {
  if (!at(4)) return;
  if (GATES_CLOSED == 0 && has(45) && BOX_MOVED == 1) {
    SetBackgroundSprite(CD("smack\\GH_LG1PL\\upbox3.smk"), 0, 0, 640, 480);
    objectoff(1, 1);
    objectoff(5, 0);
    take_away(45);
    BOX_MOVED = 2;
  }
}

// The goods lift: the gates open; without a box in it, it will not go; with one it rides down.
void UseLift() {
  if (!at(4)) return;
  if (GATES_CLOSED == 1) {
    anim({1, 8, 0, 18, 1, 302, 312, 39, 172, 124, 192, 192});
    GATES_CLOSED = 0;
    RenameObject(4, "Lift");
  } else if (GATES_CLOSED == 0 && (BOX_MOVED == 0 || BOX_MOVED == 1)) {
    say(1399, 0, 1);
  } else if (GATES_CLOSED == 0 && BOX_MOVED == 2) {
    say(1400, 0, 1);
    after_voice(L, 9, 4);
  }
}

constexpr std::array<HandlerRow, 22> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // the goods lift
    {1, 0, 4, [] {
       if (!at(4)) return;
       say(GATES_CLOSED == 1 ? 1385 : 1386, 0, 1);
     }},
    {5, 0, 4, [] {
       if (!at(4)) return;
       if (GATES_CLOSED == 1) say(1386, 0, 1);
     }},
    {2, 0, 4, Remark<4, 1395>},
    {4, 45, 4, BoxIntoLift},
    {4, 0, 4, UseLift},
    // the ride down: the change follows the end of the lift's video
    {13, 9, 4, [] {
       anim({1, 10, 0, 128, 1, 278, 288, 0, 172, 124, 188, 204});
       stop_ambient();
       oldroom = L;
       GotoRoomDelay(90, 3, 91, 5);
     }},
    // the lift's buttons
    {4, 0, 3, Remark<3, 1395>},
    // the top box (item 45)
    {1, 0, 1, Remark<1, 1396, 26>},
    {3, 0, 1, [] {
       if (!at(1) || BOX_MOVED != 0) return;
       anim({1, 3, 1, 25, 1, 258, 452, 39, 144, 240, 128, 212});
       NewObject = 45;
       BOX_MOVED = 1;
     }},
    {15, 0, 45, [] {
       objectoff(1, 1);
       stamp("smack\\GH_LG1PL\\single.smk", 144, 340);
     }},
    {2, 0, 1, Remark<1, 1398>},
    // the box standing in the lift
    {1, 0, 5, Remark<5, 1396, 52>},
    {2, 0, 5, Remark<5, 1398>},
    {3, 0, 5, [] {
       if (at(5)) blank(0);
     }},
    // the pallets
    {1, 0, 9, Remark<9, 1401>},
    {3, 0, 9, Remark<9, 1402>},
    // the door: back through the power room
    {1, 0, 8, Remark<8, 1403>},
    {4, 0, 8, [] {
       if (!at(8)) return;
       zeb_gfx_off = 1;
       anim({1, 11, 0, 35, 1, 400, 400, 0, 444, 156, 164, 220});
       after_slot(L, 1, 1, 8);
     }},
    {13, 1, 8, [] {
       if (GEN_POWER != 0) exit_via(L, "smack\\GH_PROV\\GH_PRV4.smk", 260, 86, 1, 0, 5);
       else exit_via(L, "smack\\GH_PROV\\GH_PRV3.smk", 260, 86, 1, 0, 5);
     }},
    // the trolley
    {1, 0, 7, Remark<7, 1404>},
    {4, 0, 7, Remark<7, 1405, kNoTurn, 1>},
}};

}  // namespace

const LocationRows Loc087Rows{kRows};
