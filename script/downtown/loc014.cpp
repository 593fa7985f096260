// Location 14: the guarded entrance of the gun shop, whose security screen and door question the
// hero. Showing the invitation asked for (item 20) lets him in to the shop (15), and from then on
// the door opens at once. When the shop has thrown him out, the set-up plays him arriving outside
// again. Floor area 1 leads to the crate alley (10), area 5 to the gallery wall (13).
#include <array>

#include "engine/calllib.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/subtitles.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/downtown/downtown.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 14;

// The location's animation calls, P16..P23 of the area (index k is Pk).
constexpr AnimCall P[] = {
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {1, 1, 0, 59, 1, 117, 440, 13, 0, 228, 328, 228},      // P16: thrown out of the shop
    {},                                                    // P17: getting up (GettingUp)
    {1, 2, 0, 31, 1, 483, 439, 65, 440, 240, 92, 152},     // P18: a kick at the screen
    {1, 3, 0, 32, 1, 266, 411, 65, 228, 245, 96, 164},     // P19: the hero at the door
    {1, 6, 0, 28, 1, 420, 402, 0, 264, 236, 64, 140},      // P20: the invitation shown
    {2, 7, 0, 15, 0, 0, 0, 0, 264, 236, 64, 144},          // P21: the door opens
    {1, 4, 0, 34, 1, 270, 412, 13, 240, 240, 92, 172},     // P22: turned away
    {1, 4, 0, 34, 1, 266, 411, 13, 240, 240, 92, 172},     // P23
};

// The first subtitle line of an entry, or a blank where the subtitle file has none.
const char* FirstLine(const char* id) { return SubtitleLineCount(id) > 0 ? SubtitleLine(id, 0) : " "; }

// P17 names no rectangle of its own: the slot is started alone and keeps its refresh area.
void GettingUp() { PlaySmackSlot(1, smkR[5], 0, 56, 1, 103, 432, 13); }

// A choice of menu 1: the hero's line without a subtitle, then the door's answer.
void Plea(int32_t line) {
  close_menu(3);
  voice(line);
  after_voice(L, 7, 1);
}

constexpr std::array<HandlerRow, 27> kRows = {{
    // 1: set-up
    {11, 0, 0, [] {
       LOOKGRATE = 0;
       DB_TEMP = 0;
       RenameObject(1, "Door");
       RenameObject(3, "Note");
       RenameObject(2, "Results Page");
       RenameObject(4, "Security Screen");
       RenameObject(5, "Black Bag");
       open_videos({{1, "smack\\DT_GSE\\gse5.smk", 0, 228},
                    {2, "smack\\DT_GSE\\gse4.smk", 440, 240},
                    {3, "smack\\DT_GSE\\gse1.smk", 228, 244},
                    {4, "smack\\DT_GSE\\gse6.smk", 236, 240},
                    {5, "smack\\DT_GSE\\gse7.smk", 52, 248},
                    {6, "smack\\DT_GSE\\gse2.smk", 264, 240},
                    {7, "smack\\DT_GSE\\gse3.smk", 264, 236}});
       if (THROW_OUT == 0 || THROW_OUT == 3) {
         stamp("smack\\DT_GSE\\gse8.smk", 284, 228);
       } else if (THROW_OUT == 1 || THROW_OUT == 2) {
         anim(P[16]);
         after_slot(L, 1, 1, 1);
         THROW_OUT = 0;
         GSE_OPEN = 1;
       }
       set_exit_points(1, 5, 65535, 65535, 65535);
     }},
    // 2: step 1 of sequence 1: getting up outside
    {13, 1, 1, [] {
       ani();
       TextDisplayer(0, 16, DelayOn, 0, FirstLine("loc14row2"), 0);
       GettingUp();
       SetSmallFrames(5, 52, 248, 92, 116);
     }},
    // 3: walk to area 1; 4: walk to area 5
    {6, 0, 1, [] { exit_to(L, 10, 7, 26, 5); }},
    {6, 0, 5, [] { exit_to(L, 13, 3, 65, 5); }},
    // 5: look 3; 6: look 2
    {1, 0, 3, [] {
       if (!at(2)) return;
       face(52);
       say(172, 0, 1, 1);
     }},
    {1, 0, 2, [] {
       if (!at(2)) return;
       face(65);
       say(173, 0, 1, 1);
     }},
    // 7: look 4
    {1, 0, 4, [] {
       if (!at(4)) return;
       face(65);
       say(190, 0, 1, 1);
       if (LOOKGRATE == 0) LOOKGRATE = 1;
     }},
    // 8: attack 4
    {2, 0, 4, [] {
       if (!at(4)) return;
       switch (LOOKGRATE) {
         case 0:
           face(65);
           anim(P[18]);
           say(193, 0, 1, 1);
           LOOKGRATE = 1;
           break;
         case 1:
           face(65);
           anim(P[18]);
           say(191, 0, 0, 1);
           LOOKGRATE = 2;
           break;
         case 2:
           say(192, 0, 0, 1);
           break;
         default:
           break;
       }
     }},
    // 9: look 5; 10: use 5 (no item); 11: pick up 5
    {1, 0, 5, [] { say(198, 0, 0, 1); }},
    {4, 0, 5, [] { say(199, 0, 0, 1); }},
    {3, 0, 5, [] { say(200, 0, 1, 1); }},
    // 12: look 1
    {1, 0, 1, [] {
       if (DB_TEMP < 1) DB_TEMP = 1;
       say(174, 0, 0, 1);
     }},
    // 13: use 1 (no item): the door asks, or, once the hero was let in, opens at once
    {4, 0, 1, [] {
       if (!at(1)) return;
       if (GSE_OPEN == 0) {
         anim(P[19]);
         menu(0, {"loc14menu0a", "loc14menu0b"});
         say(175, 0, 0, 2);
         AniZebOff = 1;
         DB_TEMP = 2;
       } else {
         oldroom = L;
         anim(P[19]);
         GotoRoomDelay(15, 1, 52, 5);
       }
     }},
    // 14: choice 1 of menu 0: a personal referral
    {9, 0, 1, [] {
       close_menu(2);
       menu(1, {177, 178, 179});
       TextDisplayer(0, 0, -1, 0, FirstLine("176"), 2);
       voice(176);
     }},
    // 15: choice 2 of menu 0: an invitation
    {9, 0, 2, [] {
       close_menu(2);
       ani();
       say(183, 0, 0, 2);
       after_voice(L, 2, 1);
     }},
    // 16: step 2 of sequence 1: the invitation, if the hero carries it
    {13, 2, 1, [] {
       if (has(20)) {
         take_away(20);
         anim(P[20]);
         after_slot(L, 1, 3, 1);
       } else {
         say(187, 0, 0, 0);
         after_voice(L, 5, 1);
       }
     }},
    // 17: step 3 of sequence 1
    {13, 3, 1, [] {
       anim(P[21]);
       after_slot(L, 2, 4, 1);
     }},
    // 18: step 4 of sequence 1: into the shop
    {13, 4, 1, [] {
       oldroom = L;
       GSE_OPEN = 1;
       GotoRoom(15, 1, 52, 5);
     }},
    // 19: step 5 of sequence 1
    {13, 5, 1, [] {
       say(188, 0, 0, 2);
       after_voice(L, 6, 1);
     }},
    // 20: step 6 of sequence 1
    {13, 6, 1, [] {
       AniZebOff = 0;
       anim(P[22]);
     }},
    // 21: choice 1 of menu 1
    {9, 1, 1, [] { Plea(177); }},
    // 22: step 7 of sequence 1
    {13, 7, 1, [] {
       say(180, 0, 0, 2);
       after_voice(L, 8, 1);
     }},
    // 23: step 8 of sequence 1
    {13, 8, 1, [] {
       say(181, 1, 1, 0);
       after_voice(L, 9, 1);
     }},
    // 24: step 9 of sequence 1
    {13, 9, 1, [] {
       say(182, 2, 2, 2);
       after_voice(L, 10, 1);
     }},
    // 25: step 10 of sequence 1
    {13, 10, 1, [] {
       AniZebOff = 0;
       anim(P[23]);
     }},
    // 26: choice 2 of menu 1; 27: choice 3 of menu 1
    {9, 1, 2, [] { Plea(178); }},
    {9, 1, 3, [] { Plea(179); }},
}};

}  // namespace

const LocationRows Loc014Rows{kRows};
