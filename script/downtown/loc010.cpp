// Location 10: the crate alley with a crate, a window, a door and a bird that strikes the first
// time the hero looks at it and is gone for good afterwards. Floor area 5 leads to the guarded
// entrance (14), area 6 to the creamery (12).
#include <array>

#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/downtown/downtown.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 10;

// The location's animation calls, P1..P5.
constexpr AnimCall P[] = {
    {},
    {2, 5, 0, 70, 0, 0, 0, 0, 204, 12, 260, 120},          // P1: the bird settles (first visit)
    {1, 1, 0, 169, 1, 229, 433, 0, 168, 60, 240, 400},     // P2: the bird strikes
    {1, 2, 0, 56, 1, 185, 402, 52, 116, 288, 72, 112},     // P3: the hero at the crate
    {1, 3, 0, 67, 1, 139, 399, 0, 120, 296, 65, 112},      // P4
    {1, 4, 0, 113, 1, 285, 407, 0, 204, 288, 184, 152},    // P5: the hero tries the door
};

// Leaving: a first visit becomes a visit; the bird stays gone once it has struck.
void LeaveTo(int32_t location, int32_t hotspot, int32_t facing) {
  CRMAS = CRMAS == 0 || CRMAS == 1 ? 1 : 2;
  exit_to(L, location, hotspot, facing, 5);
}

constexpr std::array<HandlerRow, 12> kRows = {{
    // 1: set-up
    {11, 0, 0, [] {
       RenameObject(1, "Crate");
       RenameObject(2, "Window");
       RenameObject(3, "Door");
       RenameObject(4, "Bird");
       RenameObject(5, " ");
       open_videos({{1, "smack\\DT_CRMAS\\crmas1.smk", 168, 60},
                    {2, "smack\\DT_CRMAS\\crmas2.smk", 116, 288},
                    {3, "smack\\DT_CRMAS\\crmas3.smk", 120, 296},
                    {4, "smack\\DT_CRMAS\\crmas4.smk", 204, 288},
                    {5, "smack\\DT_CRMAS\\crmas6.smk", 204, 12}});
       stamp("smack\\DT_CRMAS\\crmas5.smk", 256, 296);
       if (CRMAS == 0) {
         anim(P[1]);
         CRMAS = 1;
       } else if (CRMAS == 1) {
         stamp("smack\\DT_CRMAS\\crmas7.smk", 204, 12);
       } else if (CRMAS == 2) {
         objectoff(4, 1);
       }
       set_exit_points(5, 6, 65535, 65535, 65535);
     }},
    // 2: look 1
    {1, 0, 1, [] { say(148, 0, 1, 1); }},
    // 3: look 4: the bird strikes, once
    {1, 0, 4, [] {
       if (!at(4)) return;
       face(0);
       say(145, 0, 0, 1);
       after_voice(L, 1, 4);
       objectoff(4, 1);
       CRMAS = 2;
     }},
    // 4: step 1 of sequence 4
    {13, 1, 4, [] {
       ani();
       caption("loc10row4a", 1, 0);
       caption("loc10row4b", 2, 0);
       anim(P[2]);
     }},
    // 5: use 1 (no item)
    {4, 0, 1, [] {
       if (!at(1)) return;
       zeb_gfx_off = 1;
       anim(P[3]);
       after_slot(L, 1, 1, 1);
     }},
    // 6: step 1 of sequence 1
    {13, 1, 1, [] {
       PlayFlickVid(CD("smack\\DT_CRMAS\\censore1.smk"), 49);
       zeb_gfx_off = 0;
       anim(P[4]);
     }},
    // 7: look 2; 8: look 3
    {1, 0, 2, [] { say(149, 0, 1, 1); }},
    {1, 0, 3, [] { say(150, 0, 1, 1); }},
    // 9: attack 3
    {2, 0, 3, [] { say(USED_CRMAS == 1 ? 152 : 151, 0, 0, 1); }},
    // 10: use 3 (no item)
    {4, 0, 3, [] {
       if (!at(3)) return;
       anim(P[5]);
       USED_CRMAS = 1;
     }},
    // 11: walk to area 5: to the guarded entrance; 12: walk to area 6: to the creamery
    {6, 0, 5, [] { LeaveTo(14, 0, 65); }},
    {6, 0, 6, [] { LeaveTo(12, 3, 13); }},
}};

}  // namespace

const LocationRows Loc010Rows{kRows};
