// Location 7: the front of the nut bar, with its two doors, the cab whose driver talks to the hero
// on the first visit, and the taxi pager of stand 5. Floor area 6 leads into the bar's entrance
// (37), areas 1 and 5 to the fence (9).
#include <array>

#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/downtown/downtown.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 7;
constexpr int32_t kStand = 5;   // this pager's taxi stand

// The location's animation calls, P9..P16 of the area (index k is Pk).
constexpr AnimCall P[] = {
    {}, {}, {}, {}, {}, {}, {}, {}, {},
    {2, 4, 0, 41, 0, 0, 0, 0, 152, 272, 252, 60},        // P9: the cab draws up
    {1, 2, 0, 101, 1, 330, 330, 0, 296, 260, 56, 92},    // P10: the hero comes out of the bar
    {1, 6, 0, 47, 1, 338, 337, 52, 316, 260, 44, 80},    // P11: the hero talks at the cab
    {1, 7, 0, 41, 1, 338, 337, 52, 316, 260, 44, 80},    // P12
    {2, 5, 0, 21, 0, 0, 0, 0, 240, 272, 236, 64},        // P13: the cab leaves
    {1, 1, 0, 189, 1, 456, 425, 0, 368, 184, 256, 264},  // P14: the hero tries the door
    {1, 3, 0, 28, 1, 413, 366, 78, 392, 252, 60, 116},   // P15: the hero presses the pager
    {1, 8, 0, 53, 1, 338, 337, 52, 320, 264, 44, 76},    // P16: the hero gets in
};

// The room videos: the files by whether the bouncers stand at the door.
void OpenVideos(bool bouncers) {
  open_videos({{1, "smack\\DT_awnb\\awnb1.smk", 368, 184},
               {2, "smack\\DT_awnb\\awnb17.smk", 296, 260},
               {3, "smack\\DT_awnb\\awnb3.smk", 392, 252}});
  if (bouncers) {
    open_videos({{4, "smack\\DT_awnb\\awnb11.smk", 152, 272},
                 {5, "smack\\DT_awnb\\awnb12.smk", 240, 272},
                 {6, "smack\\DT_awnb\\awnb13.smk", 316, 260},
                 {7, "smack\\DT_awnb\\awnb14.smk", 316, 260},
                 {8, "smack\\DT_awnb\\awnb15.smk", 320, 264}});
  } else {
    open_videos({{4, "smack\\DT_awnb\\awnb4.smk", 152, 272},
                 {5, "smack\\DT_awnb\\awnb5.smk", 240, 272},
                 {6, "smack\\DT_awnb\\awnb6.smk", 316, 260},
                 {7, "smack\\DT_awnb\\awnb7.smk", 316, 260},
                 {8, "smack\\DT_awnb\\awnb8.smk", 320, 264}});
  }
}

// A choice of the cab driver's menu 0 (the first visit): the hero's line over P11, then `next`.
void CabAnswer(int32_t line, int32_t next) {
  ani();
  say(line, 0, 0, 0);
  anim(P[11]);
  after_voice(L, next, 100);
}

// A destination from the taxi's menu 1: the hero names it and gets in; the ride follows (step 12).
void Destination(int32_t stand, VoiceId line) {
  close_menu(6);
  TAXILOC_CHOSEN = stand;
  ani();
  say(line, 0, 0, 0);
  anim(P[16]);
  after_slot(L, 1, 12, 5);
}

constexpr std::array<HandlerRow, 37> kRows = {{
    // 1: set-up
    {11, 0, 0, [] {
       if (BOUNCERS == 1) {
         OpenVideos(true);
         stamp("smack\\DT_awnb\\awnb18.smk", 292, 264);
       }
       if (BOUNCERS == 0) OpenVideos(false);
       RenameObject(4, "Door");
       RenameObject(1, "Door");
       RenameObject(5, "Lionel's Pager");
       RenameObject(6, "Cab");
       objectoff(6, 1);
       stamp("smack\\DT_awnb\\awnb10.smk", 520, 220);
       if (FIRST_TIME_AT_AWNB == 1) {
         FIRST_TIME_AT_AWNB = 0;
         anim(P[9]);
         after_slot(L, 2, 3, 100);
       }
       if (oldroom == 42 && BEEN_IN == 1) {
         ani();
         caption("loc7row1", 0, 0);
         anim(P[10]);
       }
       set_exit_points(1, 5, 6, 65535, 65535);
     }},
    // 2: step 3 of sequence 100: at the cab the driver speaks
    {13, 3, 100, [] {
       if (!at(6)) return;
       say(129, 0, 0, 2);
       after_voice(L, 4, 100);
     }},
    // 3: step 4 of sequence 100: menu 0
    {13, 4, 100, [] { menu(0, {130, 134, 136}); }},
    // 4: choice 1 of menu 0
    {9, 0, 1, [] {
       close_menu(3);
       ani();
       say(130, 0, 1, 0);
       anim(P[11]);
       after_voice(L, 9, 100);
     }},
    // 5: step 9 of sequence 100
    {13, 9, 100, [] {
       say(131, 0, 3, 2);
       after_voice(L, 10, 100);
     }},
    // 6: step 10 of sequence 100
    {13, 10, 100, [] {
       ani();
       caption("loc7row6", 4, 0);
       anim(P[12]);
       after_slot(L, 1, 11, 100);
     }},
    // 7: step 11 of sequence 100
    {13, 11, 100, [] {
       say(133, 5, 5, 2);
       after_voice(L, 14, 100);
     }},
    // 8: choice 2 of menu 0: at the cab
    {9, 0, 2, [] {
       close_menu(3);
       if (!at(6)) return;
       CabAnswer(134, 12);
     }},
    // 9: step 12 of sequence 100
    {13, 12, 100, [] {
       say(135, 1, 6, 2);
       after_voice(L, 14, 100);
     }},
    // 10: choice 3 of menu 0: at the cab
    {9, 0, 3, [] {
       close_menu(3);
       if (!at(6)) return;
       CabAnswer(136, 13);
     }},
    // 11: step 13 of sequence 100
    {13, 13, 100, [] {
       say(137, 1, 6, 2);
       after_voice(L, 14, 100);
     }},
    // 12: step 14 of sequence 100
    {13, 14, 100, [] {
       say(138, 0, 0, 0);
       after_voice(L, 20, 100);
     }},
    // 13: step 20 of sequence 100
    {13, 20, 100, [] {
       say(139, 1, 1, 2);
       after_voice(L, 21, 100);
     }},
    // 14: step 21 of sequence 100: the cab leaves
    {13, 21, 100, [] { anim(P[13]); }},
    // 15: look 4
    {1, 0, 4, [] { say(126, 0, 0, 1); }},
    // 16: use 4 (no item)
    {4, 0, 4, [] {
       if (!at(4)) return;
       anim(P[14]);
     }},
    // 17: look 5
    {1, 0, 5, [] { say(86, 0, 0, 1); }},
    // 18: use 5 (no item): the pager; the first call, or one right after a ride, brings no taxi
    {4, 0, 5, [] {
       if (!at(5)) return;
       anim(P[15]);
       if (FIRST_TAXICALL_AWNB == 1 || oldroom == -2) {
         say(87, 0, 1, 4);
         FIRST_TAXICALL_AWNB = 0;
       } else {
         say(88, 0, 1, 4);
         after_voice(L, 1, 5);
       }
     }},
    // 19: step 1 of sequence 5: the cab draws up
    {13, 1, 5, [] {
       anim(P[9]);
       after_slot(L, 2, 2, 5);
     }},
    // 20: step 2 of sequence 5: at the cab the driver asks
    {13, 2, 5, [] {
       if (!at(6)) return;
       face(52);
       say(90, 0, 0, 2);
       after_voice(L, 3, 5);
     }},
    // 21: step 3 of sequence 5: menu 1
    {13, 3, 5, [] { menu(1, {"1287a", 1276, 1277, 1278, 1286, 1288}); }},
    // 22-26: choices 1-5 of menu 1: the hall, the tower block, the gallery, the night club,
    // downtown
    {9, 1, 1, [] { Destination(1, "1287a"); }},
    {9, 1, 2, [] { Destination(2, 1276); }},
    {9, 1, 3, [] { Destination(0, 1277); }},
    {9, 1, 4, [] { Destination(3, 1278); }},
    {9, 1, 5, [] { Destination(4, 1286); }},
    // 27: choice 6 of menu 1: no ride; the cab leaves
    {9, 1, 6, [] {
       close_menu(6);
       ani();
       say(1288, 0, 0, 0);
       anim(P[11]);
       after_slot(L, 1, 21, 100);
     }},
    // 28: step 12 of sequence 5: the taxi goes to another stand, never the one asked for. The
    // draw is read in the numbering every taxi stand shares (0 the gallery, 1 the hall, 2 the
    // tower block, 3 the night club, 4 downtown, 5 this stand), the one the menu's choices set,
    // and the rides below follow it with this stand left out. Taking the draw's 1..5 straight as
    // the five rides would make a draw of 0 go nowhere, let a ride go to the very place asked
    // for, and never reach downtown (22), which is 4 in the shared numbering.
    {13, 12, 5, [] {
       FIRST_TIME_AT_AWNB = 0;
       taxi_ride(L, kStand, 5);
     }},
    // 29-33: steps 120-124 of sequence 5: the rides to the gallery, the hall, the tower block,
    // the night club and downtown (oldroom stays -2 from the draw)
    {13, 120, 5, [] { GotoRoom(3, 0, 0, 8); }},
    {13, 121, 5, [] { GotoRoom(77, 0, 0, 8); }},
    {13, 122, 5, [] { GotoRoom(109, 0, 0, 8); }},
    {13, 123, 5, [] { GotoRoom(56, 0, 0, 8); }},
    {13, 124, 5, [] { GotoRoom(22, 0, 0, 8); }},
    // 34: step 9 of sequence 5 (nothing schedules it)
    {13, 9, 5, [] { anim(P[13]); }},
    // 35: walk to area 6: into the bar's entrance
    {6, 0, 6, [] {
       FIRST_TIME_AT_AWNB = 0;
       exit_to(L, 37, 0, 0, 8);
     }},
    // 36: walk to area 1; 37: walk to area 5: to the fence
    {6, 0, 1, [] {
       FIRST_TIME_AT_AWNB = 0;
       exit_to(L, 9, 5, 13, 8);
     }},
    {6, 0, 5, [] {
       FIRST_TIME_AT_AWNB = 0;
       exit_to(L, 9, 3, 39, 8);
     }},
}};

}  // namespace

const LocationRows Loc007Rows{kRows};
