// Location 80: the laboratory's bench, with its machines, the microscope, the oscilloscope, the
// pickled things, the oven gloves (item 41) and the itching powder (item 10); floor area 0 leads
// back to the lift side (82).
#include <array>

#include "engine/calllib.h"
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/lab/lab.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 80;

// The oscilloscope's trace (video 5) runs without end in slot 3; one frame ends it.
constexpr AnimCall kScope = {3, 5, 0, 80000, 0, 0, 0, 0, 104, 216, 24, 36};
constexpr AnimCall kScopeStop = {3, 5, 0, 1, 0, 0, 0, 0, 104, 216, 24, 36};

void SetUp() {
  TextDisplayer(0, 0, 70, 0, " ", 1);   // clears the lines still shown
  RenameObject(1, "Machines");
  RenameObject(2, "Microscope");
  RenameObject(3, "Oscilloscope");
  RenameObject(4, "Pickled Things in Jars");
  RenameObject(5, "Oven Gloves");
  RenameObject(6, "Itching Powder");
  open_videos({{1, "smack\\GH_LABB\\croplgl.smk", 336, 80},
               {2, "smack\\GH_LABB\\croplmic.smk", 284, 120, 144, 348},
               {3, "smack\\GH_LABB\\clabitch.smk", 248, 116, 184, 356},
               {4, "smack\\GH_LABB\\grin.smk", 316, 124, 152, 332},
               {5, "smack\\GH_LABB\\osc1.smk", 104, 216}});
  anim(kScope);
  if (GH_LABB_IPDR != 0) PlayANM(6, 1, 1, 0, 10);
  else objectoff(6, 1);
  if (GH_LABB_OVGLOVE != 0) PlayANM(5, 1, 1, 0, 41);
  else objectoff(5, 1);
  set_exit_points(0, 65535, 65535, 65535, 65535);
}

constexpr std::array<HandlerRow, 19> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // the jars
    {1, 0, 4, [] {
       if (!at(4)) return;
       PICKLED_THINGS = 1;
       face(26);
       say(1328, 0, 1, 1);
     }},
    // the microscope: three lines that stay together
    {1, 0, 2, [] {
       if (!at(2)) return;
       face(26);
       say(1329, 0, 1);
       after_voice(L, 1, 2);
     }},
    {13, 1, 2, [] {
       say(1330, 1, 0);
       after_voice(L, 2, 2);
     }},
    {13, 2, 2, [] { say(1331, 2, 1); }},
    // using it: the hero bends over it, the view through it, his verdict, then he grins
    {4, 0, 2, [] {
       if (!at(2)) return;
       zeb_gfx_off = 1;
       anim({1, 2, 1, 25, 1, 417, 470, 26, 284, 120, 144, 348});
       after_slot(L, 1, 3, 2);
     }},
    {13, 3, 2, [] {
       PlayFlickVid(CD("smack\\GH_LABM\\cutscope.smk"), 91);
       zeb_gfx_off = 0;
       say(527, 0, 1);
       after_voice(L, 5, 2);
     }},
    {13, 5, 2, [] { anim({1, 4, 1, 22, 1, 417, 470, 26, 316, 124, 152, 332}); }},
    // the oscilloscope and the machines
    {1, 0, 3, [] {
       if (!at(3)) return;
       face(26);
       say(1333, 0, 1, 1);
     }},
    {4, 0, 3, Remark<3, 1334, 26>},
    {1, 0, 1, Remark<1, 1335, 26>},
    {4, 0, 1, Remark<1, 1336, 26>},
    // the oven gloves (item 41)
    {1, 0, 5, Remark<5, 1327, 26>},
    {3, 0, 5, [] {
       if (!at(5)) return;
       ChangeAnimation(5, 0, 0);
       NewObject = 41;
       objectoff(5, 1);
       anim({1, 1, 0, 26, 1, 500, 440, 26, 336, 80, 188, 332});
       GH_LABB_OVGLOVE = 0;
     }},
    // the itching powder (item 10)
    {1, 0, 6, Remark<6, 1337, 26>},
    {3, 0, 6, [] {
       if (!at(6)) return;
       SpinZeb(26);
       object_took(6, 10, 0, 0);
       NewObject = 10;
       anim({1, 3, 1, 20, 1, 423, 471, 26, 248, 116, 184, 356});
       GH_LABB_IPDR = 0;
     }},
    // floor area 0: the oscilloscope's endless run is cut to one frame, then back to 82
    {6, 0, 0, [] {
       anim_in_place(kScopeStop);
       after_slot(L, 3, 1, 900);
     }},
    {13, 1, 900, [] { now(L, 5, 900); }},
    {13, 5, 900, [] { exit_to(L, 82, 1, 91, 5); }},
}};

}  // namespace

const LocationRows Loc080Rows{kRows};
