// Location 114: the lobby with the reception desk and its doorman. On day 1 he sleeps; on day 3
// he questions the hero and throws him out to the entrance (110), unless the hero, thrown out once
// already, carries item 26, with which the doorman is tickled into letting him pass. Floor exits
// lead to the entrance, behind the desk (108) and to the lift lobby (113).
#include <array>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/storyflags.h"
#include "script/tower/tower.h"

namespace {

constexpr int32_t L = 114;

// The sleeping doorman's loop (video 2 in slot 2) held on one frame: the wait before a walk out.
constexpr AnimCall kDoormanFrame = {2, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};

void SetUp() {
  RenameObject(1, "Pigeon holes");
  RenameObject(2, "Desk");
  RenameObject(5, "Pimiento doorman");
  RenameObject(3, "Entrance");
  RenameObject(4, " ");
  objectoff(1, 1);
  objectoff(5, 1);
  if (day == 1) {   // the doorman asleep
    OpenSmack2(CD("smack\\TT_LOV\\tlvd1.smk"), 64, 304);
    anim({2, 2, 0, 80000, 0, 0, 0, 0, 64, 304, 112, 148});
    objectoff(5, 0);
  } else if (day == 3 && PIM_TICKLED_TT_LOV == 0 && ZEB_EJECTED == 1) {   // back after being thrown out
    open_videos({{1, "smack\\TT_LOV\\tlvd6c.smk", 244, 324}, {2, "smack\\TT_LOV\\tlvd7.smk", 220, 316}});
    anim({1, 1, 0, 74, 1, 389, 458, 26, 244, 324, 156, 140});
    after_slot(L, 1, 4, 100);
  } else if (day == 3 && PIM_TICKLED_TT_LOV == 0) {   // the first meeting
    open_videos({{1, "smack\\TT_LOV\\tlvd3.smk", 56, 304},
                 {2, "smack\\TT_LOV\\tlvd2.smk", 60, 332},
                 {3, "smack\\TT_LOV\\tlvd3b.smk", 56, 304},
                 {4, "smack\\TT_LOV\\tlvd5.smk", 56, 304},
                 {5, "smack\\TT_LOV\\tlvd2a.smk", 60, 332}});
    anim({2, 5, 0, 1, 0, 0, 0, 0, 60, 332, 112, 148});
    now(L, 1, 5);
  }
  if (day == 1) set_exit_points(0, 7, 9, 65535, 65535);
  else set_exit_points(0, 7, 65535, 65535, 65535);
}

// On the way out: on day 1 the sleeping doorman's loop holds first, then step `Step`.
template <int32_t Sequence, int32_t Step = 1>
void WalkOut() {
  if (day == 1) {
    anim_in_place(kDoormanFrame);
    after_slot(L, 2, Step, Sequence);
  } else {
    now(L, Step, Sequence);
  }
}

constexpr std::array<HandlerRow, 21> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // (13, 1, 5) the doorman's question, the hero walked up to him
    {13, 1, 5, [] {
       if (!at(5)) return;
       ani();
       anim({2, 2, 0, 23, 0, 0, 0, 0, 60, 332, 112, 148});
       caption("tlvd2", 0, 2);
       after_slot(L, 2, 2, 100);
     }},
    // (13, 2, 100) the three answers
    {13, 2, 100, [] { menu(0, {"tlvd5-1", "tlvd3b-1", "tlvd3-1"}); }},
    // (9, 0, 1) .. (9, 0, 3) each answer ends with the blow
    {9, 0, 1, [] {
       close_menu(3);
       zeb_gfx_off = 1;
       ani();
       anim({1, 4, 0, 120, 1, 240, 466, 26, 56, 304, 236, 164});
       caption("tlvd5-1", 0, 0);
       caption("tlvd5-2", 1, 2);
       caption("tlvd5-3", 2, 0);
       after_slot(L, 1, 6, 100);
     }},
    {9, 0, 2, [] {
       close_menu(3);
       zeb_gfx_off = 1;
       ani();
       anim({1, 3, 0, 82, 1, 240, 466, 26, 56, 304, 208, 168});
       caption("tlvd3b-1", 0, 0);
       caption("tlvd3b-2", 1, 2);
       after_slot(L, 1, 6, 100);
     }},
    {9, 0, 3, [] {
       close_menu(3);
       zeb_gfx_off = 1;
       ani();
       anim({1, 1, 0, 226, 1, 240, 466, 26, 56, 304, 208, 168});
       lines("tlvd3-1", 0, 1, 0);
       lines("tlvd3-2", 2, 3, 2);
       caption("tlvd3-3", 4, 0);
       caption("tlvd3-4", 5, 2);
       after_slot(L, 1, 6, 100);
     }},
    // (13, 4, 100) back after being thrown out: item 26 tickles the doorman, else out again
    {13, 4, 100, [] {
       if (has(26)) {
         ani();
         anim({1, 2, 0, 95, 1, 383, 454, 26, 220, 316, 188, 160});
         lines("tlvd7", 0, 4, 2);
         ZEB_EJECTED = 0;
         PIM_TICKLED_TT_LOV = 1;
       } else {
         now(L, 6, 100);
       }
     }},
    // (13, 6, 100) .. (13, 8, 100) thrown out
    {13, 6, 100, WalkOut<100, 7>},
    {13, 7, 100, [] {
       if (day == 1 || day == 3) now(L, 8, 100);
     }},
    {13, 8, 100, [] {
       ZEB_EJECTED = 1;
       exit_to(L, 110, 0, 91, 5);
     }},
    // looks: the desk, the entrance, the doorman; talking to him only clears the lines
    {1, 0, 2, [] {
       face(26);
       say(1710, 0, 1);
     }},
    {1, 0, 3, [] {
       face(78);
       say(1711, 0, 1);
     }},
    {1, 0, 5, [] {
       face(26);
       say(1712, 0, 1);
     }},
    {5, 0, 5, [] { blank(1); }},
    // (6, 0, 0) out to the entrance
    {6, 0, 0, WalkOut<111>},
    {13, 1, 111, [] {
       ZEB_EJECTED = 0;
       exit_to(L, 110, 0, 91, 5);
     }},
    // (6, 0, 9) behind the desk (an exit on day 1 only)
    {6, 0, 9, WalkOut<999>},
    {13, 1, 999, [] {
       if (day == 1 || day == 3) now(L, 2, 999);
     }},
    {13, 2, 999, [] {
       ZEB_EJECTED = 1;
       exit_to(L, 108, 3, 39, 5);
     }},
    // (6, 0, 7) to the lift lobby
    {6, 0, 7, WalkOut<777>},
    {13, 1, 777, [] { exit_to(L, 113, 0, 52, 5); }},
}};

}  // namespace

const LocationRows Loc114Rows{kRows};
