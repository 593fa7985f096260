// Location 119: inside the warehouse: a stand of the HIT transport (travel stand 1), the wrench
// (item 22) and a door to location 118 that opens from day 2 on. No floor exit.
#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "script/blocks.h"
#include "script/storyflags.h"
#include "script/warehouse/warehouse.h"

namespace {

constexpr int32_t L = 119;

// Rebuilds the room on entry from state kept outside it: TAKEN_WRENCH decides whether the wrench
// lies there, oldroom whether the arrival is played, and day which door picture is stamped.
void SetUp() {
  RenameObject(6, "Caffeine infuser");
  RenameObject(5, "Wrench");
  RenameObject(2, "Lamps");
  RenameObject(3, "HIT System");
  RenameObject(4, "Door");
  objectoff(1, 1);
  open_videos({{1, "smack\\WH_ghi\\ghi1.smk", 52, 92, 168, 304},
               {2, "smack\\WH_ghi\\ghi3.smk", 264, 84, 268, 272},
               {3, "smack\\WH_ghi\\ghi2.smk", 492, 104},
               {4, "smack\\WH_ghi\\ghi4.smk", 232, 88},
               {5, "smack\\WH_ghi\\ghi5.smk", 220, 92},
               {7, "smack\\WH_ghi\\ghi7.smk", 460, 108},
               {8, "smack\\WH_ghi\\ghi8.smk", 548, 164},
               {9, "smack\\WH_ghi\\nowrnch.smk", 64, 268}});
  // The first value is the slot and the second the number given in open_videos, so slot 2 gets
  // video 3, slot 3 video 7 and slot 4 video 8. Slot 1 is left for the other animations here. The
  // door handler later restarts these three with 1 in place of 80000.
  anim({2, 3, 0, 80000, 0, 0, 0, 0, 492, 104, 56, 52});
  anim({3, 7, 0, 80000, 0, 0, 0, 0, 460, 108, 32, 36});
  anim({4, 8, 0, 80000, 0, 0, 0, 0, 548, 164, 52, 44});
  if (TAKEN_WRENCH == 1) objectoff(5, 1);
  else stamp("smack\\WH_ghi\\wrnch.smk", 64, 268);   // the wrench lying there
  if (oldroom == -1) anim({1, 2, 1, 59, 1, 384, 359, 26, 264, 84, 268, 272});   // off the HIT
  if (day != 1) stamp("smack\\WH_ghi\\ghi6.smk", 132, 68);
}

// A row is matched on three numbers: the action, then an item or step, then the object or
// sequence. Thus (4, 0, 4) is use on the door, while (13, 1, 4) is step 1 of sequence 4, reached
// through after_slot.
constexpr std::array<HandlerRow, 24> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // (1, 0, 5)
    {1, 0, 5, [] { say(1737, 0, 0); }},
    // (5, 0, 5)
    {5, 0, 5, [] { say(1738, 0, 0); }},
    // (3, 0, 5): take the wrench
    {3, 0, 5, [] {
       if (!at(5)) return;
       anim({1, 1, 1, 24, 1, 197, 405, 26, 52, 92, 168, 304});
       // This only names the item being picked up. The flag and the emptied floor wait for row
       // (15, 0, 22), so TAKEN_WRENCH stays unset until the wrench has really been placed.
       NewObject = 22;
     }},
    // (15, 0, 22): the wrench placed in the inventory: gone from the floor
    {15, 0, 22, [] {
       // Covers the wrench picture at the same 64, 268 for the present visit; the flag set below
       // keeps it away on later ones.
       stamp("smack\\WH_ghi\\nowrnch.smk", 64, 268);
       objectoff(5, 1);
       TAKEN_WRENCH = 1;
     }},
    // (4, 0, 5)
    {4, 0, 5, [] { say(1739, 0, 0); }},
    // (2, 0, 5)
    {2, 0, 5, [] { say(1740, 0, 0); }},
    // (1, 0, 4)
    {1, 0, 4, [] {
       face(52);
       say(1741, 0, 0);
     }},
    // (5, 0, 4)
    {5, 0, 4, [] {
       face(52);
       say(1742, 0, 0);
     }},
    // (3, 0, 4)
    {3, 0, 4, [] {
       face(52);
       say(1743, 0, 0);
     }},
    // (4, 0, 4): the door: locked on day 1, open from day 2
    {4, 0, 4, [] {
       if (day == 1) {
         if (!at(4)) return;
         SpinZeb(52);
         ani();
         say(1744, 0, 0);
         anim({1, 4, 0, 36, 1, 268, 275, 52, 232, 88, 60, 168});
       } else if (day == 2 || day == 3) {
         if (!at(4)) return;
         blank(0);   // clears the spoken lines
         // The three running animations are restarted in their own slots with a count of 1,
         // because the step that leaves the room is tied to slot 4.
         anim({2, 3, 0, 1, 0, 0, 0, 0, 492, 104, 56, 52});
         anim({3, 7, 0, 1, 0, 0, 0, 0, 460, 108, 32, 36});
         anim({4, 8, 0, 1, 0, 0, 0, 0, 548, 164, 52, 44});
         // Waits on slot 4, not slot 1 as in the neighbouring locations, and then runs step 1 of
         // sequence 4, the row that exits to 118.
         after_slot(L, 4, 1, 4);
       }
     }},
    // (13, 1, 4): through the door
    {13, 1, 4, [] { exit_to(L, 118, 8, 13, 5); }},
    // (2, 0, 4)
    {2, 0, 4, [] {
       if (day != 1) return;
       if (!at(4)) return;
       SpinZeb(52);
       ani();
       say(1745, 0, 0);
       anim({1, 5, 0, 30, 1, 268, 267, 52, 132, 68, 156, 200});
     }},
    // (1, 0, 3)
    {1, 0, 3, [] { say(24, 0, 0); }},
    // (5, 0, 3)
    {5, 0, 3, [] { say(25, 0, 0); }},
    // (3, 0, 3)
    {3, 0, 3, [] { say(26, 0, 0); }},
    // (4, 0, 3): a paid trip from travel stand 1
    {4, 0, 3, [] { hits_trip(1); }},
    // (2, 0, 3)
    {2, 0, 3, [] { say(27, 0, 0); }},
    // (1, 0, 2)
    {1, 0, 2, [] { say(1746, 0, 0); }},
    // (3, 0, 2)
    {3, 0, 2, [] { say(1747, 0, 1, 0); }},
    // (4, 0, 2)
    {4, 0, 2, [] { say(1747, 0, 1, 0); }},
    // (1, 0, 6)
    {1, 0, 6, [] { say(1748, 0, 1, 0); }},
    // (3, 0, 6)
    {3, 0, 6, [] { say(1749, 0, 0); }},
    // (4, 0, 6)
    {4, 0, 6, [] { say(1750, 0, 0); }},
}};

}  // namespace

const LocationRows Loc119Rows{kRows};
