// Location 94: the front door. Coming in from the street plays the entry video (not on day 3);
// the first visit after the return from the 3D section plays the arrival scene, which ends in
// location 60.
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/hall/hall.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 94;

void SetUp() {
  open_videos({{1, "smack\\GH_MEHFD\\zebin.smk", 316, 168},
               {2, "smack\\GH_MEHFD\\zebout.smk", 280, 208},
               {3, "smack\\GH_MEHFD\\carveg.smk", 212, 164},
               {4, "smack\\GH_MEHFD\\carbut.smk", 208, 168},
               {5, "smack\\GH_MEHFD\\cari.smk", 204, 164},
               {6, "smack\\GH_MEHFD\\carvic.smk", 224, 168}});
  stamp("smack\\GH_MEHFD\\meh_dr.smk", 332, 176);
  RenameObject(1, "The front door");
  RenameObject(2, "Red carpet");
  if (oldroom == 77 && day != 3) anim({1, 1, 0, 23, 1, 355, 421, 0, 316, 168, 148, 256});
  if (doomend == 1) {
    doomend = 2;
    zeb_gfx_off = 1;
    anim({2, 3, 0, 56, 1, 358, 415, 0, 212, 164, 176, 284});
    after_slot(L, 2, 1, 1);
  }
  set_exit_points(1, 65535, 65535, 65535, 65535);
}

void CarpetSpeech(VoiceId v, int32_t last) {
  if (at(2)) say(v, 0, last, 0);
}

constexpr std::array<HandlerRow, 20> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // the arrival scene after the return from the 3D section
    {13, 1, 1, [] {
       cutaway("smack\\GH_MEHOH\\mehoh21.smk", 156);
       now(L, 2, 1);
     }},
    {13, 2, 1, [] {
       anim({2, 4, 0, 68, 1, 358, 415, 0, 208, 168, 188, 280});
       after_slot(L, 2, 4, 1);
     }},
    {13, 4, 1, [] {
       anim({2, 5, 0, 89, 1, 358, 415, 0, 204, 164, 184, 288});
       after_slot(L, 2, 5, 1);
     }},
    {13, 5, 1, [] {
       cutaway("smack\\GH_MEHOH\\mehoh22.smk", 126);
       now(L, 6, 1);
     }},
    {13, 6, 1, [] {
       anim({2, 6, 0, 45, 1, 358, 415, 0, 224, 168, 164, 284});
       after_slot(L, 2, 7, 1);
     }},
    {13, 7, 1, [] {
       cutaway("smack\\GH_MEHOH\\mehoh3.smk", 58);
       now(L, 8, 1);
     }},
    {13, 8, 1, [] { exit_to(L, 60, 4, 26, 8); }},
    // the front door
    {1, 0, 1, [] { if (at(1)) { face(65); say(1462, 0, 0); } }},
    {5, 0, 1, [] { if (at(1)) { face(65); say(1294, 0, 0); } }},
    {3, 0, 1, [] { if (at(1)) { face(65); say(1295, 0, 0); } }},
    {2, 0, 1, [] { if (at(1)) { face(65); say(1465, 0, 0); } }},
    {4, 0, 1, [] {
       if (!at(1)) return;
       zeb_gfx_off = 1;
       anim({1, 2, 0, 9, 1, 310, 407, 65, 280, 208, 76, 196});
       after_slot(L, 1, 100, 100);
     }},
    {13, 100, 100, [] { exit_to(L, 77, 0, 0, 5); }},
    // the red carpet
    {1, 0, 2, [] { CarpetSpeech(1466, 1); }},
    {5, 0, 2, [] { CarpetSpeech(1467, 0); }},
    {3, 0, 2, [] { CarpetSpeech(1468, 0); }},
    {4, 0, 2, [] { CarpetSpeech(1469, 0); }},
    {2, 0, 2, [] { CarpetSpeech(1470, 0); }},
    // floor area 1: to the staircase
    {6, 0, 1, [] { exit_via(L, "smack\\GH_MEHOH\\mehoh1.smk", 100, 98, 0, 52, 5); }},
}};

}  // namespace

const LocationRows Loc094Rows{kRows};
