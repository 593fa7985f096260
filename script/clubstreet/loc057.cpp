// Location 57: the men's toilets of the night club: a urinal, the cubicles, sinks, a hand drier
// and, after a scene in the left cubicle, a bottle of lemon essence perfume (item 30). Floor
// area 2 leads to the washroom corridor (123).
#include <array>

#include "engine/calllib.h"
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/clubstreet/clubstreet.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 57;

// The location's animation calls, P1..P7 (index k is Pk).
constexpr AnimCall P[] = {
    {},
    {1, 2, 0, 123, 1, 129, 423, 39, 12, 92, 192, 312},    // P1: at the urinal
    {1, 8, 0, 49, 1, 132, 430, 52, 40, 124, 128, 280},    // P2
    {1, 5, 1, 21, 1, 503, 266, 52, 480, 116, 80, 148},    // P3: the hero takes the perfume
    {1, 3, 0, 119, 1, 468, 262, 26, 424, 112, 80, 148},   // P4: the right cubicle
    {1, 6, 0, 81, 1, 441, 295, 39, 368, 116, 188, 244},   // P5: the left cubicle's scene
    {1, 4, 0, 94, 1, 401, 331, 26, 352, 116, 84, 212},    // P6: the left cubicle again
    {1, 7, 1, 46, 1, 486, 400, 91, 432, 120, 144, 272},   // P7: the hand drier
};

constexpr std::array<HandlerRow, 21> kRows = {{
    // 1: set-up
    {11, 0, 0, [] {
       RenameObject(1, "Urinal");
       RenameObject(2, "Yellow Liquid");
       RenameObject(3, "Toilet Cubicles");
       RenameObject(4, "Left Cubicle");
       RenameObject(5, "Right Cubicle");
       RenameObject(6, "Sinks");
       RenameObject(7, "Hand Drier");
       RenameObject(9, "Lemon Essence Perfume");
       if (TAKE_ESSENCE == 1) {
         PlayANM(9, 1, 1, 0, 30);
         objectoff(9, 0);
       } else {
         objectoff(9, 1);
       }
       open_videos({{2, "smack\\NC_TOV\\TOV1.smk", 12, 92},
                    {3, "smack\\NC_TOV\\TOV5.smk", 424, 112},
                    {4, "smack\\NC_TOV\\TOV6.smk", 352, 116},
                    {5, "smack\\NC_TOV\\TOV2.smk", 480, 116, 80, 148},
                    {6, "smack\\NC_TOV\\TOV4.smk", 368, 116},
                    {7, "smack\\NC_TOV\\TOV7.smk", 432, 120, 144, 272},
                    {8, "smack\\NC_TOV\\TOV8.smk", 40, 124}});
       set_exit_points(2, 65535, 65535, 65535, 65535);
     }},
    // 2: look 1
    {1, 0, 1, [] {
       if (!at(1)) return;
       say(835, 0, 1);
     }},
    // 3: use (no item) on 1: the scene plays once
    {4, 0, 1, [] {
       if (!at(1)) return;
       if (BOG_USE == 0) {
         face(39);
         ani();
         caption("loc57row3", 0, 0);
         zeb_gfx_off = 1;
         anim(P[1]);
         after_slot(L, 1, 1, 1);
       } else {
         say(838, 0, 1);
       }
     }},
    // 4: step 1 of sequence 1
    {13, 1, 1, [] {
       ani();
       lines("loc57row4", 0, 1, 0);
       anim(P[2]);
       zeb_gfx_off = 0;
       BOG_USE = 1;
     }},
    // 5: attack 1
    {2, 0, 1, [] {
       if (!at(1)) return;
       say(839, 0, 1);
     }},
    // 6: look 2
    {1, 0, 2, [] {
       if (!at(2)) return;
       face(26);
       say(840, 0, 1);
     }},
    // 7: use (no item) on 2
    {4, 0, 2, [] {
       if (!at(2)) return;
       face(26);
       say(841, 0, 1);
     }},
    // 8: look 9
    {1, 0, 9, [] {
       if (!at(9)) return;
       say(842, 0, 1);
     }},
    // 9: use (no item) on 9
    {4, 0, 9, [] {
       if (!at(9)) return;
       say(843, 0, 1);
     }},
    // 10: pick up 9: the perfume, item 30
    {3, 0, 9, [] {
       if (!at(9)) return;
       NewObject = 30;
       anim(P[3]);
       object_took(9, 30, 0, 0);
       TAKE_ESSENCE = 2;
     }},
    // 11: look 3; 12: look 4; 13: look 5
    {1, 0, 3, [] {
       if (!at(3)) return;
       say(846, 0, 1, 1);
     }},
    {1, 0, 4, [] {
       if (!at(4)) return;
       face(39);
       say(846, 0, 1, 1);
     }},
    {1, 0, 5, [] {
       if (!at(5)) return;
       face(39);
       say(846, 0, 1, 1);
     }},
    // 14: use (no item) on 5
    {4, 0, 5, [] {
       if (!at(5)) return;
       face(26);
       ani();
       anim(P[4]);
       caption("loc57row14", 0, 0);
     }},
    // 15: use (no item) on 4: the first time the scene that leaves the perfume
    {4, 0, 4, [] {
       if (TAKE_ESSENCE == 0) {
         if (!at(3)) return;
         ani();
         zeb_gfx_off = 1;
         caption("loc57row15a", 0, 1);
         anim(P[5]);
         after_slot(L, 1, 2, 4);
       } else {
         if (!at(4)) return;
         face(26);
         ani();
         caption("loc57row15b", 0, 0);
         anim(P[6]);
       }
     }},
    // 16: step 2 of sequence 4: the perfume on show
    {13, 2, 4, [] {
       TAKE_ESSENCE = 1;
       objectoff(9, 0);
       PlayFlickVid(CD("smack\\NC_TCUB\\TCUB1.smk"), 156);
       PlayANM(9, 1, 1, 0, 30);
       zeb_gfx_off = 0;
     }},
    // 17: look 6
    {1, 0, 6, [] {
       if (!at(6)) return;
       face(78);
       say(849, 0, 1, 1);
     }},
    // 18: use (no item) on 6
    {4, 0, 6, [] {
       if (!at(6)) return;
       face(78);
       say(850, 0, 1);
     }},
    // 19: look 7
    {1, 0, 7, [] {
       if (!at(7)) return;
       face(91);
       say(851, 0, 1);
       after_voice(L, 1, 7);
     }},
    // 20: step 1 of sequence 7: the hand drier
    {13, 1, 7, [] {
       ani();
       caption("loc57row20", 1, 0);
       anim(P[7]);
     }},
    // 21: walk to area 2: to the washroom corridor
    {6, 0, 2, [] { exit_to(L, 123, 8, 26, 5); }},
}};

}  // namespace

const LocationRows Loc057Rows{kRows};
