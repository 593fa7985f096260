// Location 69: the cloning room, entered through its number-lock door from the lift corridor (85)
// and left by the same door. The control panel runs the console once the generator runs; the
// right code starts the cloning scene, which ends at the warehouse doorway (118). On the third day
// a carrot clone may sit typing at the panel, and the hero has to attack it first.
#include <array>

#include "engine/calllib.h"
#include "engine/frameloop.h"
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/startup.h"
#include "screens/qelbert2.h"
#include "script/blocks.h"
#include "script/lab/lab.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 69;

// The clone's typing (video 5 in slot 2): without end while it sits there, one frame to stop it.
constexpr AnimCall kCloneTypes = {2, 5, 0, 80000, 0, 0, 0, 0, 24, 192, 140, 248};

void SetUp() {
  stamp("smack\\GH_CLR\\CLR_DORQ.smk", 308, 188);
  open_videos({{1, "smack\\GH_CLR\\CLR_DOOR.smk", 308, 184},
               {2, "smack\\GH_CLR\\CLR_STP.smk", 276, 188},
               {3, "smack\\GH_CLR\\CLRZAP.smk", 192, 160},
               {4, "smack\\GH_CLR\\CLRCRKL2.smk", 4, 188},
               {5, "smack\\GH_CLR\\CLRCRKY1.smk", 24, 192},
               {6, "smack\\GH_CLR\\CLRSTDN.smk", 164, 184},
               {7, "smack\\GH_CLR\\GH_SP1.smk", 192, 160},
               {8, "smack\\GH_CLR\\GH_SP2.smk", 192, 160}});
  RenameObject(1, "Cloning Platform");
  RenameObject(2, "Control Panel");
  RenameObject(3, "Monitor");
  RenameObject(4, "Flash Units");
  RenameObject(5, "Certificate of Hygiene");
  RenameObject(6, "Door");
  RenameObject(7, "Screen");
  if (day != 3) CARROTTYPING = 0;
  if (CARROTTYPING == 0) {
    RenameObject(8, "Control Panel");
    objectoff(9, 1);
  } else {
    RenameObject(9, "Carrot");
    RenameObject(8, "Carrot");
    objectoff(2, 1);
    objectoff(7, 1);
    anim(kCloneTypes);
  }
}

// The fight with the clone: it stops typing, the panel comes back, and the fight's video leaves
// the hero at (x, y) facing `facing`.
template <int32_t Facing, int32_t X, int32_t Y>
void CloneFight() {
  if (!at(8)) return;
  anim_in_place({2, 5, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
  CARROTTYPING = 0;
  RenameObject(8, "Control Panel");
  objectoff(9, 1);
  objectoff(2, 0);
  objectoff(7, 0);
  anim({1, 4, 0, 51, 1, X, Y, Facing, 4, 188, 420, 291});
}

// The console over the room; the right code starts the cloning scene.
void RunConsole() {
  module_in();
  qelcango7 = 1;
  qelcds = NUM_OF_CDS;
  qelconsole();
  module_out();
  if (qelcode == 1) now(L, 1, 200);
}

// Using the panel: nothing happens without the generator's power.
void UsePanel() {
  if (!at(2)) return;
  if (GEN_POWER == 0) say(1235, 0, 1);
  else RunConsole();
}

// "speech: voice V, slots 0-Last, colour set 1, facing F", without a walk.
template <int32_t V, int32_t Facing, int32_t Last = 0>
void Line() {
  face(Facing);
  say(V, 0, Last, 1);
}

// The panel (object 8) or the clone sitting at it, by CARROTTYPING.
template <int32_t PanelVoice, int32_t PanelLast, int32_t CloneVoice>
void PanelOrClone() {
  face(26);
  if (CARROTTYPING == 0) say(PanelVoice, 0, PanelLast, 1);
  else say(CloneVoice, 0, 1);
}

constexpr AnimCall kPlatform = {1, 0, 0, 0, 0, 0, 0, 0, 192, 160, 228, 320};
constexpr AnimCall Platform(int32_t video, int32_t frames) {
  AnimCall c = kPlatform;
  c.video = video;
  c.frames = frames;
  return c;
}

constexpr std::array<HandlerRow, 48> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // the monitor and the flash units
    {1, 0, 3, Line<1203, 39>},
    {1, 0, 4, Line<1204, 39>},
    // the carrot clone (object 9)
    {1, 0, 9, Line<1209, 26>},
    {5, 0, 9, Line<1210, 26>},
    {3, 0, 9, Line<1211, 26>},
    {4, 0, 9, Line<1212, 26>},
    {2, 0, 9, CloneFight<26, 215, 418>},
    // object 8: the panel, or the clone while it sits there
    {1, 0, 8, PanelOrClone<1218, 0, 1209>},
    {5, 0, 8, PanelOrClone<1214, 0, 1210>},
    {3, 0, 8, PanelOrClone<1219, 1, 1211>},
    {4, 0, 8, [] {
       if (CARROTTYPING == 0) UsePanel();
       else say(1212, 0, 1);
     }},
    {2, 0, 8, [] {
       if (CARROTTYPING == 0) say(1220, 0, 1, 1);
       else CloneFight<0, 212, 416>();
     }},
    // the control panel (object 2)
    {1, 0, 2, Line<1218, 26>},
    {5, 0, 2, Line<1214, 26>},
    {3, 0, 2, Line<1219, 26, 1>},
    {2, 0, 2, Line<1220, 26, 1>},
    {4, 0, 2, UsePanel},
    // the screen
    {1, 0, 7, Line<1213, 26>},
    {5, 0, 7, Line<1214, 26>},
    {3, 0, 7, Line<1215, 26>},
    {4, 0, 7, Line<1216, 26>},
    {2, 0, 7, Line<1217, 26>},
    // the door: out to the lift corridor
    {1, 0, 6, Line<1205, 52>},
    {5, 0, 6, Line<1206, 52>},
    {3, 0, 6, Line<1207, 52>},
    {2, 0, 6, Line<1208, 52>},
    {4, 0, 6, [] {
       if (!at(6)) return;
       SpinZeb(52);
       anim({1, 1, 0, 9, 0, 0, 0, 0, 308, 184, 96, 208});
       after_slot(L, 1, 1, 6);
     }},
    {13, 1, 6, [] { exit_to(L, 85, 1, 91, 5); }},
    // the cloning platform
    {1, 0, 1, Line<1221, 0>},
    {5, 0, 1, Line<1222, 0>},
    {3, 0, 1, Line<1223, 0>},
    {2, 0, 1, Line<1228, 0, 1>},
    {4, 0, 1, [] {
       if (!at(1)) return;
       SpinZeb(0);
       say(1224, 0, 1);
       say(1225, 1, 0);
     }},
    // the certificate of hygiene
    {1, 0, 5, [] {
       if (at(5)) Line<1231, 52, 1>();
     }},
    {5, 0, 5, [] {
       if (at(5)) Line<1232, 52>();
     }},
    {3, 0, 5, [] {
       if (at(5)) Line<1233, 52>();
     }},
    {4, 0, 5, [] {
       if (at(5)) Line<1233, 52>();
     }},
    {2, 0, 5, [] {
       if (at(5)) Line<1234, 52>();
     }},
    // the cloning scene, after the right code: onto the platform, the two scenes on it, the
    // flash, down again, and on to the warehouse
    {13, 1, 200, [] { now(L, 5, 200); }},
    {13, 5, 200, [] {
       if (!at(1)) return;
       zeb_gfx_off = 1;
       ani();
       say(1226, 0, 1);
       anim({1, 2, 0, 22, 0, 0, 0, 0, 278, 188, 84, 268});
       after_voice(L, 1, 2);
     }},
    {13, 1, 2, [] {
       SpinZeb(26);
       ani();
       caption("GH_SP1", 0, 0);
       anim(Platform(7, 90));
       after_slot(L, 1, 3, 2);
     }},
    {13, 3, 2, [] {
       SpinZeb(26);
       anim(Platform(3, 42));
       after_slot(L, 1, 4, 2);
     }},
    {13, 4, 2, [] {
       ani();
       lines(1229, 0, 1, 1);
       anim(Platform(3, 84));
       after_slot(L, 1, 40, 2);
     }},
    {13, 40, 2, [] {
       voice(1229);
       after_voice(L, 5, 2);
     }},
    {13, 5, 2, [] {
       ani();
       caption("GH_SP2", 0, 1);
       anim(Platform(8, 88));
       after_slot(L, 1, 6, 2);
     }},
    {13, 6, 2, [] {
       anim({1, 6, 0, 22, 1, 193, 467, 26, 164, 184, 192, 292});
       after_slot(L, 1, 7, 2);
     }},
    {13, 7, 2, [] {
       playvids(CD("smack\\GH_MEHOV\\mehov1.smk"), 125);
       playvids(CD("smack\\GH_MEHST\\zeb-car.smk"), 398);
       playvids(CD("smack\\GH_MEHHS\\mehhcarl.smk"), 51);
       exit_to(L, 118, 1, 91, 5);
     }},
}};

}  // namespace

const LocationRows Loc069Rows{kRows};
