// Location 8: the yard with two dustbins and a wall where a book (item 11) lies. The hero lands
// here when the Peanutters throw him out of the avenue (6).
#include <array>

#include "engine/calllib.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/downtown/downtown.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 8;

constexpr AnimCall kLanding = {1, 1, 1, 65, 1, 361, 359, 13, 236, 120, 320, 260};   // P17
constexpr AnimCall kTakeBook = {1, 2, 0, 22, 1, 460, 440, 91, 408, 116, 148, 224};  // P18

constexpr std::array<HandlerRow, 6> kRows = {{
    // 1: set-up
    {11, 0, 0, [] {
       RenameObject(4, "Book");
       RenameObject(1, "Dustbin");
       RenameObject(2, "Dustbin");
       RenameObject(3, "Wall");
       if (DT_CAW_BOOK == 0) PlayANM(4, 1, 1, 0, 11);
       open_videos({{1, "smack\\DT_CAW\\caw2.smk", 236, 120, 320, 260},
                    {2, "smack\\DT_CAW\\caw1.smk", 408, 116}});
       if (AVAR_FIGHT == 1) {
         anim(kLanding);
         AVAR_FIGHT = 0;
       }
       set_exit_points(0, 4, 65535, 65535, 65535);
     }},
    // 2: look 4
    {1, 0, 4, [] {
       if (!at(4)) return;
       face(91);
       say(143, 0, 1, 1);
     }},
    // 3: use 4 (no item)
    {4, 0, 4, [] { say(144, 0, 0, 1); }},
    // 4: pick up 4: the book
    {3, 0, 4, [] {
       if (!at(4)) return;
       DT_CAW_BOOK = 1;
       face(91);
       anim(kTakeBook);
       object_took(4, 11, 0, 0);
       NewObject = 11;
     }},
    // 5: walk to area 0: to the gallery wall; 6: walk to area 4: to the avenue
    {6, 0, 0, [] { exit_to(L, 13, 4, 26, 5); }},
    {6, 0, 4, [] { exit_to(L, 6, 5, 52, 5); }},
}};

}  // namespace

const LocationRows Loc008Rows{kRows};
