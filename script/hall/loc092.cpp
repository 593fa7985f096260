// Location 92: the living room, where a new game starts. Its door is locked from the corridor
// until location 63 unlocks it; until then the chair and the television start the travel map.
#include "engine/daycycle.h"
#include "engine/fullvideo.h"
#include "engine/heroanim.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "script/blocks.h"
#include "script/hall/hall.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 92;

// The door opens once location 63 has unlocked it, and always after the return from the 3D
// section: the hero comes back into this room and has no other way out then.
bool DoorLocked() { return LR_LOCKED == 0 && doomend == 0; }

void SetUp() {
  stamp("smack\\GH_LROV\\LROV-DOR.smk", 276, 96);
  stamp("smack\\GH_LROV\\LROV-COR.smk", 392, 180);
  open_videos({{1, "smack\\GH_LROV\\lrov4a.smk", 308, 112, 76, 144},
               {2, "smack\\GH_LROV\\lrov4b.smk", 324, 112, 60, 140},
               {3, "smack\\GH_LROV\\lrov4c.smk", 328, 112, 56, 140},
               {4, "smack\\GH_LROV\\lrov8a.smk", 296, 108},
               {5, "smack\\GH_LROV\\lrov9.smk", 296, 104},
               {6, "smack\\GH_LROV\\lrov8b.smk", 296, 108},
               {7, "smack\\GH_LROV\\lrov1.smk", 324, 112},
               {8, "smack\\GH_LROV\\lrov2.smk", 320, 112},
               {9, "smack\\GH_LROV\\lrov7w.smk", 328, 112},
               {10, "smack\\GH_LROV\\lrov11.smk", 152, 116},
               {11, "smack\\GH_LROV\\lrov12.smk", 152, 116}});
  RenameObject(1, "Fireplace");
  RenameObject(2, "Chair");
  RenameObject(3, "Television");
  RenameObject(4, "Bureau");
  RenameObject(5, "Picture");
  RenameObject(6, "Door");
  RenameObject(7, "Antenna");
  RenameObject(8, "Letter");
  RenameObject(9, "Duster");
  RenameObject(10, "Light");
  objectoff(9, 1);   // the duster cannot be clicked while the bureau is shut
  if (LROV_LETTER == 0) {
    PlayANM(8, 2, 1, 0, 1);
    objectoff(8, 0);
  } else {
    objectoff(8, 1);
  }
  if (oldroom == -1) anim({1, 11, 0, 31, 1, 224, 374, 0, 152, 116, 124, 252});   // off the travel map
  if (FIRST_TIME_AT_GHLOV != 0) {
    intro();
    FIRST_TIME_AT_GHLOV = 0;
  }
}

// The chair and the television: the hero sits down and the travel map comes up; nothing at all
// after the return from the 3D section.
template <int32_t N>
void StartTrip() {
  if (doomend != 0) return;
  if (!at(N)) return;
  zeb_gfx_off = 1;
  anim({1, 10, 0, 30, 1, 224, 374, 0, 152, 116, 124, 252});
  after_slot(L, 1, 100, 6);
}

void UseBureau() {
  if (GOT_DUSTER == 0 && SIDEOPEN == 0) {
    if (!at(4)) return;
    SIDEOPEN = 1;
    objectoff(9, 0);
    face(78);
    anim({1, 7, 0, 41, 1, 338, 298, 65, 324, 112, 100, 184});
    say(1432, 0, 1, 1);
    AniZebOff = 1;
    // The bureau's closing waits for the hero's next action.
    SetSmack(CD("smack\\GH_LROV\\lrov7.smk"), 328, 112, 100, 184, 3, 45, 1, 338, 298, 65);
  } else if (GOT_DUSTER == 0) {
    if (!at(4)) return;
  } else {
    if (!at(4)) return;
    say(1434, 0, 1);
    after_voice(L, 1, 4);
  }
}

void LookLight() {
  if (!at(10)) return;
  ani();
  if (LOOK_LIGHT == 0) {
    LOOK_LIGHT = 1;
    caption("lrov8a", 0, 0);
    face(0);
    anim({1, 4, 0, 60, 1, 339, 299, 0, 296, 108, 104, 204});
  } else if (LOOK_LIGHT == 1) {
    caption("lrov8b", 0, 0);
    face(0);
    anim({1, 6, 0, 60, 1, 339, 299, 0, 296, 108, 104, 204});
    LOOK_LIGHT = 2;
  } else {
    caption("lrov9", 0, 0);
    face(0);
    anim({1, 5, 0, 66, 1, 339, 299, 0, 296, 104, 104, 204});
  }
}

// The locked door: video 12 opened for it, closed again by step 1 of sequence 6.
void ShowLockedDoor() {
  OpenSmack12(CD("smack\\GH_LROV\\lrov5.smk"), 332, 112);
  ani();
  say(1415, 0, 1);
  anim({1, 12, 0, 45, 1, 359, 262, 52, 332, 112, 56, 152});
  after_slot(L, 1, 1, 6);
}

void UseDoor() {
  if (!at(6)) return;
  if (DoorLocked()) ShowLockedDoor();
  else now(L, 100, 100);
}

void UseKeysOnDoor() {
  if (DoorLocked()) {
    if (!at(6)) return;
    ShowLockedDoor();
  } else {
    say(1128, 0, 1);
  }
}

// Three kick videos (the third repeats), each followed by the full-screen view of the door.
void KickDoor() {
  if (!at(6)) return;
  if (!DoorLocked()) return;
  zeb_gfx_off = 1;
  ani();
  if (DOOR_HITS == 0) {
    anim({1, 1, 1, 86, 1, 359, 262, 52, 308, 112, 76, 144});
    caption("lrov4a", 0, 1);
    DOOR_HITS = 1;
  } else if (DOOR_HITS == 1) {
    anim({1, 2, 1, 88, 1, 358, 258, 52, 324, 112, 60, 140});
    lines("lrov4b", 0, 1, 1);
    DOOR_HITS = 2;
  } else {
    anim({1, 3, 1, 56, 1, 358, 258, 52, 328, 112, 56, 140});
    caption("lrov4c", 0, 1);
  }
  after_slot(L, 1, 2, 6);
}

constexpr std::array<HandlerRow, 52> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // fireplace
    {4, 0, 1, [] { if (at(1)) { face(26); say(1443, 0, 1, 1); } }},
    {5, 0, 1, [] { if (at(1)) say(1446, 0, 1); }},
    {3, 0, 1, [] { if (at(1)) say(1445, 0, 1); }},
    {2, 0, 1, [] { if (at(1)) say(1447, 0, 1); }},
    {1, 0, 1, [] { if (at(1)) { face(26); say(1444, 0, 2, 1); } }},
    // chair
    {1, 0, 2, [] { if (at(2)) { face(52); say(1430, 0, 1, 1); } }},
    {4, 0, 2, StartTrip<2>},
    // (13, 100, 6): every location video and sample closed, then the travel map
    {13, 100, 6, [] {
       CloseSmack();
       CloseSmacks();
       now(L, 105, 6);
     }},
    {13, 105, 6, [] { hits_trip(4); }},
    // antenna
    {1, 0, 7, [] { if (at(7)) { face(0); say(1437, 0, 3, 1); } }},
    {4, 0, 7, [] { if (at(7)) { face(0); say(1438, 0, 1); } }},
    // television
    {1, 0, 3, [] { if (at(3)) { face(0); say(1439, 0, 1); } }},
    {3, 0, 3, [] { if (at(3)) { face(0); say(1441, 0, 1, 1); } }},
    {5, 0, 3, [] { if (at(3)) { face(0); say(1442, 0, 1); } }},
    {4, 0, 3, StartTrip<3>},
    {2, 0, 3, [] { if (at(3)) { face(0); say(1440, 0, 1); } }},
    // picture
    {1, 0, 5, [] { if (at(5)) { face(26); say(1425, 0, 1); } }},
    {5, 0, 5, [] { if (at(5)) { face(26); say(1426, 0, 1); } }},
    {4, 0, 5, [] { if (at(5)) { face(26); say(1427, 0, 1); } }},
    {3, 0, 5, [] { if (at(5)) { face(26); say(1428, 0, 1); } }},
    {2, 0, 5, [] { if (at(5)) { face(26); say(1143, 0, 1); } }},
    // bureau
    {1, 0, 4, [] {
       if (!at(4)) return;
       face(78);
       if (GOT_DUSTER == 0) say(1431, 0, 1);
       else say(1433, 0, 1, 1);
     }},
    {4, 0, 4, UseBureau},
    {13, 1, 4, [] {
       say(1389, 1, 0);
       after_voice(L, 2, 4);
     }},
    {13, 2, 4, [] { say(1436, 2, 1); }},
    // duster: taken from the open bureau, which the duster's own chain shuts
    {3, 0, 9, [] {
       if (SIDEOPEN != 1) return;
       AnimDelayOff = 1;
       ani();
       caption("lrov2", 0, 1);
       NewObject = 26;
       anim({1, 8, 0, 77, 1, 338, 298, 65, 320, 112, 104, 188});
       GOT_DUSTER = 1;
       SIDEOPEN = 0;
       after_slot(L, 1, 1, 9);
     }},
    {13, 1, 9, [] { anim({1, 9, 0, 42, 1, 340, 301, 65, 328, 112, 100, 184}); }},
    {1, 0, 9, [] {
       if (SIDEOPEN != 1) return;
       say(1454, 0, 1, 1);
       say(1455, 2, 0);
       say(1456, 3, 1);
       say(1457, 4, 0);
       say(1458, 5, 1);
     }},
    // letter
    {1, 0, 8, [] {
       if (!at(8)) return;
       if (LOOK_ENV == 0) {
         say(1421, 0, 1);
         LOOK_ENV = 1;
       } else {
         say(1422, 0, 1);
       }
     }},
    {4, 0, 8, [] { if (at(8)) say(1423, 0, 1); }},
    {2, 0, 8, [] { if (at(8)) say(1424, 0, 1); }},
    {3, 0, 8, [] {
       if (LROV_LETTER != 0) return;
       if (!at(8)) return;
       OpenSmack12(CD("smack\\GH_LROV\\lrov3.smk"), 32, 104);
       zeb_gfx_off = 1;
       anim({1, 12, 0, 19, 1, 191, 414, 26, 32, 104, 188, 308});
       LROV_LETTER = 1;
       after_slot(L, 1, 1, 8);
     }},
    {13, 1, 8, [] {
       playvids(CD("smack\\HITS\\HITS_LE1.SMK"), 180);   // the letter read, skippable
       zeb_gfx_off = 0;
       now(L, 2, 8);
     }},
    {13, 2, 8, [] {
       NewObject = 1;
       anim({1, 12, 0, 1, 1, 191, 414, 26, 32, 104, 188, 308});
       object_took(8, 1, 0, 0);
       after_slot(L, 1, 3, 8);
     }},
    {13, 3, 8, [] {
       TextDisplayer(0, 0, 100, 0, " ", 1);   // clears the spoken lines
       closesmk12();
       next_pass(L, 4, 8);
     }},
    {13, 4, 8, [] {}},   // the end of the chain
    // light
    {1, 0, 10, LookLight},
    {2, 0, 10, [] { if (at(10)) say(1451, 0, 1); }},
    {4, 0, 10, [] { if (at(10)) say(1452, 0, 1); }},
    {3, 0, 10, [] { if (at(10)) say(1453, 0, 1); }},
    // door
    {1, 0, 6, [] { if (at(6)) say(1146, 0, 1); }},
    {5, 0, 6, [] { if (at(6)) say(1379, 0, 1); }},
    {3, 0, 6, [] { if (at(6)) say(644, 0, 1); }},
    {4, 0, 6, UseDoor},
    {13, 100, 100, [] { exit_to(L, 63, 1, 0, 5); }},
    {4, 31, 6, UseKeysOnDoor},
    {13, 1, 6, [] { closesmk12(); }},
    {2, 0, 6, KickDoor},
    // the parked closing of the bureau has started
    {10, 0, 0, [] {
       SIDEOPEN = 0;
       objectoff(9, 1);
       AniZebOff = 0;
     }},
    {13, 2, 6, [] {
       closesmk12();
       cutaway("smack\\GH_LRD\\lrd1.smk", 110);
       zeb_gfx_off = 0;
     }},
    // an event kind nothing raises: the row never runs
    {33, 0, 0, nullptr},
}};

}  // namespace

const LocationRows Loc092Rows{kRows};
