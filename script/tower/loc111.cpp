// Location 111: the corridor of floors 2 and 3: two doors the hero knocks at, each answered by a
// voice from behind it, and the floor exit back into the lift (112).
#include <array>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/tower/tower.h"

namespace {

constexpr int32_t L = 111;

// The hero's turns at each door, slot 1 as a sprite: talking (endless, or held on one frame).
constexpr AnimCall kLeftTalks = {1, 8, 1, 80000, 1, 224, 331, 26, 200, 200, 28, 132};
constexpr AnimCall kLeftHeld = {1, 8, 1, 1, 1, 224, 331, 26, 200, 200, 28, 132};
constexpr AnimCall kRightTalks = {1, 7, 1, 80000, 1, 417, 336, 78, 416, 200, 24, 132};
constexpr AnimCall kRightHeld = {1, 7, 1, 1, 1, 417, 336, 78, 416, 200, 24, 132};

void SetUp() {
  RenameObject(1, "A door");
  RenameObject(2, "A door");
  RenameObject(3, "Panel");
  open_videos({{3, "smack\\TT_FF\\TT-FF3.smk", 408, 200, 56, 136},
               {4, "smack\\TT_FF\\TT-FF4.smk", 180, 200, 48, 132},
               {5, "smack\\TT_FF\\TT-FF5.smk", 408, 200, 32, 132},
               {6, "smack\\TT_FF\\TT-FF6.smk", 196, 200, 40, 132},
               {7, "smack\\TT_FF\\TT-FF7.smk", 416, 200, 24, 132},
               {8, "smack\\TT_FF\\TT-FF8.smk", 200, 200, 28, 132},
               {9, "smack\\TT_FF\\TT-FF10.smk", 184, 200, 52, 132}});
  objectoff(3, 1);
  set_exit_points(5, 65535, 65535, 65535, 65535);
}

// The hero's line at a door: its subtitle, his talking video, then its voice.
void HeroLine(VoiceId v, int32_t slot, const AnimCall& video) {
  ani();
  lines(v, slot, slot, 0);
  anim(video);
  voice(v);
}

constexpr std::array<HandlerRow, 15> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // (4, 0, 1) .. (13, 25, 1) the left door
    {4, 0, 1, [] {
       if (!at(1)) return;
       anim({1, 4, 1, 32, 1, 224, 331, 26, 180, 200, 48, 132});
       after_slot(L, 1, 5, 1);
     }},
    {13, 5, 1, [] {
       say(1764, 0, 2);
       after_voice(L, 10, 1);
     }},
    {13, 10, 1, [] {
       HeroLine("1833a", 1, {1, 8, 1, 28, 1, 224, 331, 26, 200, 200, 28, 132});
       after_voice(L, 15, 1);
     }},
    {13, 15, 1, [] {
       say("1764a", 2, 2);
       after_voice(L, 20, 1);
     }},
    {13, 20, 1, [] {
       HeroLine("1833b", 3, kLeftTalks);
       after_voice(L, 25, 1);
     }},
    {13, 25, 1, [] {
       anim(kLeftHeld);
       anim({1, 6, 1, 30, 1, 224, 331, 26, 196, 200, 40, 132});
     }},
    // (4, 0, 2) .. (13, 30, 2) the right door
    {4, 0, 2, [] {
       if (!at(2)) return;
       anim({1, 3, 1, 32, 1, 417, 336, 78, 408, 200, 56, 136});
       after_slot(L, 1, 5, 2);
     }},
    {13, 5, 2, [] {
       say("pervy3", 0, 2);
       after_voice(L, 10, 2);
     }},
    {13, 10, 2, [] {
       HeroLine(747, 1, {1, 7, 1, 8000, 1, 417, 336, 78, 416, 200, 24, 132});
       after_voice(L, 15, 2);
     }},
    {13, 15, 2, [] {
       ani();
       lines("pervy5", 2, 2, 2);
       anim(kRightHeld);
       voice("pervy5");
       after_voice(L, 20, 2);
     }},
    {13, 20, 2, [] {
       HeroLine(1246, 3, kRightTalks);
       after_voice(L, 25, 2);
     }},
    {13, 25, 2, [] {
       anim(kRightHeld);
       after_slot(L, 1, 30, 2);
     }},
    {13, 30, 2, [] { anim({1, 5, 1, 30, 1, 417, 336, 78, 408, 200, 32, 132}); }},
    // (6, 0, 5) back into the lift
    {6, 0, 5, [] { exit_to(L, 112, 2, 91, 8); }},
}};

}  // namespace

const LocationRows Loc111Rows{kRows};
