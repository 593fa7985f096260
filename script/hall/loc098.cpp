// Location 98: the staircase up to the first floor, with a book of matches on it.
#include "engine/fullvideo.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/hall/hall.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 98;

void SetUp() {
  RenameObject(1, "Staircase");
  RenameObject(2, "Red Carpet");
  open_videos({{1, "smack\\GH_MEHST\\MEHST4.smk", 8, 156},
               {2, "smack\\GH_MEHST\\MEHST7.smk", 188, 80},
               {3, "smack\\GH_MEHST\\MEHST8.smk", 192, 72}});
  if (GH_MEHST_MATCHES == 0) {
    RenameObject(3, "A book of matches");
    PlayANM(3, 1, 1, 0, 3);
  }
  if (oldroom == 60 && GH_BULL_HIT == 0) anim({1, 3, 0, 63, 1, 235, 472, 0, 192, 72, 156, 396});
  set_exit_points(0, 65535, 65535, 65535, 65535);
}

// Up the stairs from the staircase's own point; the change follows the end of the video.
void GoUpstairs() {
  if (!at(1)) return;
  face(52);
  anim({1, 2, 0, 63, 1, 235, 472, 52, 188, 80, 124, 376});
  oldroom = L;
  GotoRoomDelay(60, 4, 78, 5);
}

constexpr std::array<HandlerRow, 12> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // the staircase, and the red carpet that leads to it
    {4, 0, 1, GoUpstairs},
    {4, 0, 2, GoUpstairs},
    // the matches
    {3, 0, 3, [] {
       if (!at(3)) return;
       AniZebOff = 1;
       anim({1, 1, 0, 36, 1, 246, 466, 26, 8, 156, 216, 308});
       GH_MEHST_MATCHES = 1;
       after_slot(L, 1, 1, 3);
     }},
    {13, 1, 3, [] {
       playvids(CD("smack\\GH_MATC\\gh_matc.smk"), 70);
       now(L, 2, 3);
     }},
    {13, 2, 3, [] {
       AniZebOff = 0;
       NewObject = 3;
       anim({1, 1, 0, 1, 1, 246, 466, 26, 8, 156, 216, 308});
       object_took(3, 3, 0, 0);
     }},
    {4, 0, 3, [] { if (at(3)) say(1493, 0, 0); }},
    {1, 0, 3, [] {
       if (!at(3)) return;
       face(26);
       if (MATCH_LOOKED == 0) {
         say(1491, 0, 1, 0);
         MATCH_LOOKED = 1;
       } else {
         say(1492, 0, 1, 0);
       }
     }},
    {1, 0, 1, [] { if (at(1)) { face(52); say(1488, 0, 0); } }},
    {1, 0, 2, [] { if (at(2)) { face(52); say(1466, 0, 1, 0); } }},
    {3, 0, 2, [] { if (at(2)) { face(52); say(1468, 0, 0); } }},
    // floor area 0: to the arch hall
    {6, 0, 0, [] { exit_to(L, 97, 0, 52, 5); }},
}};

}  // namespace

const LocationRows Loc098Rows{kRows};
