// Location 63: the upper corridor of the hall: the doors of the bedroom (65), the living room (92)
// and the kitchen (79), each locked until the keys (item 31) were used on it; the chair; the
// day's newspaper on days 2 and 3; three paintings; the stairs down to the first floor (60).
#include <array>

#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/hall/hall.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 63;

// The door videos, by door: the rattle of a locked door (its plain use and a kick), the opening
// of an unlocked one and the unlocking with the keys.
struct Door {
  int32_t object;
  int32_t& unlocked;
  AnimCall rattle, opens, unlocks;
  int32_t through;   // the step that leads through the door
  bool use_up_first;  // the bedroom door takes a use of the keys before its video starts
};

void UseDoor(const Door& d) {
  if (!at(d.object)) return;
  if (d.unlocked == 1) {
    zeb_gfx_off = 1;
    anim(d.opens);
    after_slot(L, 1, d.through, 100);
  } else if (d.object == 2) {
    // The living-room door's voice runs with the rattle video.
    ani();
    lines(1147, 0, 0, 1);
    anim(d.rattle);
    voice(1147);
  } else {
    // Its voice waits for the rattle video.
    anim(d.rattle);
    say(1147, 0, 1);
  }
}

void UseKeysOnDoor(const Door& d) {
  if (!at(d.object)) return;
  if (d.unlocked == 1) {
    if (d.object != 3) zeb_gfx_off = 1;
    now(L, d.through, 100);
    return;
  }
  d.unlocked = 1;
  if (d.use_up_first) use_up();
  zeb_gfx_off = 1;
  anim(d.unlocks);
  if (!d.use_up_first) use_up();
  after_slot(L, 1, d.through, 100);
}

const Door& Kitchen() {
  static const Door d{3, KIT_LOCKED,
                      {1, 3, 0, 51, 1, 471, 398, 78, 460, 188, 88, 208},
                      {1, 3, 0, 7, 1, 471, 398, 78, 460, 188, 88, 208},
                      {1, 4, 0, 51, 1, 471, 394, 78, 460, 148, 92, 248}, 1, false};
  return d;
}
const Door& LivingRoom() {
  static const Door d{2, LR_LOCKED,
                      {1, 5, 0, 51, 1, 253, 348, 52, 224, 172, 60, 164},
                      {1, 5, 0, 7, 1, 253, 348, 52, 224, 172, 60, 164},
                      {1, 6, 0, 50, 1, 248, 343, 52, 188, 152, 100, 184}, 2, false};
  return d;
}
const Door& Bedroom() {
  static const Door d{1, BED_LOCKED,
                      {1, 7, 0, 50, 1, 186, 372, 26, 124, 156, 80, 216},
                      {1, 7, 0, 6, 1, 186, 372, 26, 124, 156, 80, 216},
                      {1, 8, 0, 51, 1, 183, 367, 26, 96, 144, 100, 248}, 3, true};
  return d;
}

// The newspaper of the day: item 14 on day 2, item 15 on day 3.
void TakeNewspaper() {
  if (day != 2 && day != 3) return;
  if (!at(5)) return;
  SpinZeb(26);
  zeb_gfx_off = 1;
  anim({1, 2, 1, 19, 1, 189, 427, 26, 64, 188, 168, 244});
  (day == 2 ? GOT_PAPERS1 : GOT_PAPERS2) = 1;
  after_slot(L, 1, 1, 5);
}

// A door looked at, without a walk-up, after the hero turned to it.
template <int32_t Facing>
void LookAtDoor() {
  face(Facing);
  say(1146, 0, 1);
}

// A painting answers without a walk-up, after the hero turned to it.
void Painting(int32_t facing, VoiceId v, int32_t last_slot = 0) {
  face(facing);
  say(v, 0, last_slot, 1);
}
constexpr int32_t kPaintingFacing[3] = {26, 52, 78};   // objects 6, 7, 8

void SetUp() {
  RenameObject(1, "Door");
  RenameObject(2, "Door");
  RenameObject(3, "Door");
  RenameObject(4, "Chair");
  RenameObject(5, "Newspaper");
  RenameObject(6, "Painting");
  RenameObject(7, "Painting");
  RenameObject(8, "Painting");
  stamp("smack\\gh_2fl\\door-l.smk", 96, 144);
  stamp("smack\\gh_2fl\\door-m.smk", 192, 160);
  stamp("smack\\gh_2fl\\door-r.smk", 500, 140);
  if (day == 2 && GOT_PAPERS1 == 0) PlayANM(5, 1, 1, 0, 14);
  else if (day == 3 && GOT_PAPERS2 == 0) PlayANM(5, 1, 1, 0, 15);
  else objectoff(5, 1);
  if (GOT_CHAIR == 0) PlayANM(4, 1, 1, 0, 32);
  else objectoff(4, 1);
  open_videos({{1, "smack\\GH_2FL\\2fl10.smk", 304, 192, 88, 172},
               {2, "smack\\GH_2FL\\2fl11.smk", 64, 188, 168, 244},
               {3, "smack\\GH_2FL\\2fl3.smk", 460, 188},
               {4, "smack\\GH_2FL\\2fl6.smk", 460, 148},
               {5, "smack\\GH_2FL\\2fl1.smk", 224, 172},
               {6, "smack\\GH_2FL\\2fl4.smk", 188, 152},
               {7, "smack\\GH_2FL\\2fl2.smk", 124, 156},
               {8, "smack\\GH_2FL\\2fl5.smk", 96, 144}});
  set_exit_points(9, 65535, 65535, 65535, 65535);
}

constexpr std::array<HandlerRow, 45> kRows = {{
    // (11, 0, 0) set-up
    {11, 0, 0, SetUp},
    // (1, 0, 4) .. (2, 0, 4) the chair
    {1, 0, 4, [] { if (at(4)) { face(52); say(1148, 0, 1); } }},
    {5, 0, 4, [] { if (at(4)) { face(52); say(1149, 0, 1); } }},
    {4, 0, 4, [] { if (at(4)) { face(52); say(1150, 0, 1); } }},
    {3, 0, 4, [] {
       if (!at(4)) return;
       NewObject = 32;
       anim({1, 1, 1, 25, 1, 344, 374, 52, 304, 192, 88, 172});
       objectoff(4, 1);
       object_took(4, 32, 0, 0);
       GOT_CHAIR = 1;
     }},
    {2, 0, 4, [] { if (at(4)) { face(52); say(1151, 0, 1); } }},
    // (1, 0, 5) the newspaper
    {1, 0, 5, [] { if (at(5)) { face(26); say(1152, 0, 1); } }},
    // (3, 0, 5) taking it, then the day's news in full screen, then the paper into the pockets
    {3, 0, 5, TakeNewspaper},
    {13, 1, 5, [] {
       if (day != 2 && day != 3) return;
       zeb_gfx_off = 0;
       if (day == 2) playvids(CD("smack\\GH_D2N\\gh_d2n1.smk"), 510);
       else playvids(CD("smack\\GH_D3N\\gh_d3n1.smk"), 885);
       now(L, 2, 5);
     }},
    {13, 2, 5, [] {
       if (day != 2 && day != 3) return;
       const int32_t item = day == 2 ? 14 : 15;
       NewObject = item;
       anim({1, 2, 1, 1, 1, 189, 427, 26, 64, 188, 168, 244});
       object_took(5, item, 0, 0);
     }},
    // (4, 0, 5) use the newspaper (no walk-up)
    {4, 0, 5, [] { face(26); say(1153, 0, 1); }},
    // (4, 0, 3), (2, 0, 3), (4, 31, 3) the kitchen door
    {4, 0, 3, [] { UseDoor(Kitchen()); }},
    {2, 0, 3, [] { if (at(3)) anim(Kitchen().rattle); }},
    {4, 31, 3, [] { UseKeysOnDoor(Kitchen()); }},
    // (4, 0, 2), (2, 0, 2), (4, 31, 2) the living-room door
    {4, 0, 2, [] { UseDoor(LivingRoom()); }},
    {2, 0, 2, [] { if (at(2)) anim({1, 5, 0, 51, 1, 253, 347, 52, 224, 172, 60, 164}); }},
    {4, 31, 2, [] { UseKeysOnDoor(LivingRoom()); }},
    // (4, 0, 1), (2, 0, 1), (4, 31, 1) the bedroom door
    {4, 0, 1, [] { UseDoor(Bedroom()); }},
    {2, 0, 1, [] { if (at(1)) anim(Bedroom().rattle); }},
    {4, 31, 1, [] { UseKeysOnDoor(Bedroom()); }},
    // (1, 0, 3), (1, 0, 2), (1, 0, 1) looking at the doors (no walk-up)
    {1, 0, 3, LookAtDoor<78>},
    {1, 0, 2, LookAtDoor<52>},
    {1, 0, 1, LookAtDoor<26>},
    // (13, 1, 100) .. (13, 300, 100) through the doors: kitchen, living room, bedroom
    {13, 1, 100, [] { zeb_gfx_off = 1; now(L, 100, 100); }},
    {13, 100, 100, [] { exit_to(L, 79, 0, 52, 5); }},
    {13, 2, 100, [] { zeb_gfx_off = 1; now(L, 200, 100); }},
    {13, 200, 100, [] { exit_to(L, 92, 2, 0, 5); }},
    {13, 3, 100, [] { zeb_gfx_off = 1; now(L, 300, 100); }},
    {13, 300, 100, [] { exit_to(L, 65, 1, 0, 5); }},
    // (6, 0, 9) down the stairs
    {6, 0, 9, [] { exit_via(L, "smack\\GH_1FLST\\flst2.smk", 68, 60, 12, 26, 5); }},
    // the paintings, objects 6, 7 and 8: look, talk, pick up, use, kick
    {1, 0, 6, [] { Painting(kPaintingFacing[0], 1140); }},
    {1, 0, 7, [] { Painting(kPaintingFacing[1], 1144); }},
    {1, 0, 8, [] { Painting(kPaintingFacing[2], 1145, 1); }},
    {5, 0, 6, [] { Painting(kPaintingFacing[0], 1141); }},
    {5, 0, 7, [] { Painting(kPaintingFacing[1], 1141); }},
    {5, 0, 8, [] { Painting(kPaintingFacing[2], 1141); }},
    {3, 0, 6, [] { Painting(kPaintingFacing[0], 1142); }},
    {3, 0, 7, [] { Painting(kPaintingFacing[1], 1142); }},
    {3, 0, 8, [] { Painting(kPaintingFacing[2], 1142); }},
    {4, 0, 6, [] { Painting(kPaintingFacing[0], 1142); }},
    {4, 0, 7, [] { Painting(kPaintingFacing[1], 1142); }},
    {4, 0, 8, [] { Painting(kPaintingFacing[2], 1142); }},
    {2, 0, 6, [] { Painting(kPaintingFacing[0], 1143); }},
    {2, 0, 7, [] { Painting(kPaintingFacing[1], 1143); }},
    {2, 0, 8, [] { Painting(kPaintingFacing[2], 1143); }},
}};

}  // namespace

const LocationRows Loc063Rows{kRows};
