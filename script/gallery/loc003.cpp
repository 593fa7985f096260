// Location 3: the gallery street with the taxi pager (taxi stand 0); on day 3 a Potato, a
// Perambulator and a Biscuit, each with a short scene. Floor area 0 leads back to location 2.
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/gallery/gallery.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 3;

// The location's animation calls, P1..P15.
constexpr AnimCall P[] = {
    {},
    {1, 8, 1, 80000, 0, 0, 0, 0, 170, 258, 64, 132},      // P1: the hero talking to the Potato
    {1, 8, 1, 1, 1, 216, 393, 39, 170, 258, 64, 132},     // P2: ... and still
    {2, 10, 0, 80000, 0, 0, 0, 0, 100, 276, 84, 108},     // P3: the Potato talking
    {2, 10, 0, 1, 0, 0, 0, 0, 100, 276, 84, 108},         // P4: ... and still
    {1, 11, 0, 49, 1, 216, 393, 39, 56, 252, 192, 136},   // P5
    {2, 12, 0, 80000, 0, 0, 0, 0, 16, 304, 92, 84},       // P6: the Perambulator
    {2, 12, 0, 1, 0, 0, 0, 0, 16, 304, 92, 84},           // P7
    {2, 12, 0, 80000, 0, 0, 0, 0, 176, 276, 72, 108},     // P8: the Biscuit
    {2, 12, 0, 1, 0, 0, 0, 0, 176, 276, 72, 108},         // P9
    {1, 9, 1, 70, 1, 265, 384, 39, 224, 256, 60, 124},    // P10
    {1, 1, 1, 27, 1, 373, 378, 78, 364, 276, 36, 104},    // P11: the hero at the pager
    {1, 2, 1, 39, 1, 370, 374, 78, 352, 272, 60, 108},    // P12
    {2, 5, 1, 11, 0, 0, 0, 0, 244, 256, 365, 208},        // P13: the taxi draws up
    {1, 3, 1, 40, 1, 148, 413, 91, 128, 216, 92, 192},    // P14: a destination accepted
    {1, 4, 1, 40, 1, 148, 413, 91, 136, 212, 88, 196},    // P15: the ride refused
};

constexpr const char* kRide = "smack\\lc_i_cut\\tax2.smk";

// A destination chosen from the driver's menu (`shown` choices on screen): the hero names it and
// the taxi sets off (step 6), or, with destination 0, the hero refuses the ride (step 10).
void Ride(int32_t shown, int32_t destination, VoiceId line) {
  close_menu(shown);
  if (destination != 0) TAXILOC_CHOSEN = destination;
  ani();
  say(line, 0, 0);
  anim(P[destination != 0 ? 14 : 15]);
  after_slot(L, 1, destination != 0 ? 6 : 10, 2);
}

// Talking to the Potato, kicking it or using it: the conversation from its first step.
void PotatoTalk() { now(L, 1, 4); }
void PerambulatorScene() { now(L, 10, 3); }
void BiscuitScene() { now(L, 15, 5); }

constexpr std::array<HandlerRow, 61> kRows = {{
    // 1: set-up
    {11, 0, 0, [] {
       RenameObject(1, " ");
       RenameObject(2, "Lionel's pager");
       RenameObject(3, "Perambulator");
       RenameObject(4, "Potato");
       RenameObject(5, "Biscuit");
       for (int32_t object : {1, 3, 4, 5}) objectoff(object, 1);
       open_videos({{1, "smack\\CG_ESTR\\estr1.smk", 364, 276, 36, 104},
                    {2, "smack\\CG_ESTR\\estr2.smk", 352, 272, 60, 108},
                    {3, "smack\\CG_ESTR\\estr3.smk", 128, 216, 92, 192},
                    {4, "smack\\CG_ESTR\\estr4.smk", 136, 212, 88, 196},
                    {5, "smack\\CG_ESTR\\estr17.smk", 244, 256, 365, 208},
                    {6, "smack\\CG_ESTR\\estr18.smk", 164, 244, 428, 236},
                    {7, "smack\\CG_ESTR\\estr19.smk", 248, 256, 348, 204}});
       if (day == 3) {
         for (int32_t object : {3, 4, 5}) objectoff(object, 0);
         stamp("smack\\CG_ESTR\\estr15.smk", 16, 268);
         open_videos({{8, "smack\\CG_ESTR\\estr9.smk", 170, 258, 64, 132},
                      {9, "smack\\CG_ESTR\\estr13.smk", 224, 256, 60, 124},
                      {10, "smack\\CG_ESTR\\estr5.smk", 100, 276},
                      {11, "smack\\CG_ESTR\\estr7.smk", 56, 252}});
       }
       set_exit_points(0, 65535, 65535, 65535, 65535);
     }},
    // 2: attack 4; 3: use 4 (no item); 4: talk 4
    {2, 0, 4, PotatoTalk},
    {4, 0, 4, PotatoTalk},
    {5, 0, 4, PotatoTalk},
    // 5: step 1 of sequence 4: at object 4, the hero speaks (drawn by video 8)
    {13, 1, 4, [] {
       if (!at(4)) return;
       zeb_gfx_off = 1;
       anim(P[1]);
       say(75, 0, 0);
       after_voice(L, 2, 4);
     }},
    // 6: step 2 of sequence 4: the Potato answers
    {13, 2, 4, [] {
       anim(P[2]);
       zeb_gfx_off = 0;
       anim(P[3]);
       say(76, 0, 2);
       after_voice(L, 3, 4);
     }},
    // 7: step 3 of sequence 4
    {13, 3, 4, [] {
       anim(P[4]);
       zeb_gfx_off = 1;
       anim(P[1]);
       say(77, 0, 0);
       after_voice(L, 4, 4);
     }},
    // 8: step 4 of sequence 4
    {13, 4, 4, [] {
       anim(P[2]);
       zeb_gfx_off = 0;
       anim(P[3]);
       say(78, 0, 2, 2);
       after_voice(L, 5, 4);
     }},
    // 9: step 5 of sequence 4
    {13, 5, 4, [] {
       anim(P[4]);
       zeb_gfx_off = 1;
       anim(P[1]);
       say(79, 0, 0);
       after_voice(L, 6, 4);
     }},
    // 10: step 6 of sequence 4: a caption and P5
    {13, 6, 4, [] {
       anim(P[2]);
       caption("loc3row10", 0, 2);
       anim(P[5]);
       after_slot(L, 1, 7, 4);
     }},
    // 11: step 7 of sequence 4
    {13, 7, 4, [] { zeb_gfx_off = 0; }},
    // 12: attack 3; 13: look 3; 14: talk 3; 15: use 3 (no item)
    {2, 0, 3, PerambulatorScene},
    {1, 0, 3, PerambulatorScene},
    {5, 0, 3, PerambulatorScene},
    {4, 0, 3, PerambulatorScene},
    // 16: step 10 of sequence 3: at object 3, face 52, and the Perambulator speaks. The guard
    // comes first: turning clears the event, and the walk must repeat this step on arrival.
    {13, 10, 3, [] {
       if (!at(3)) return;
       face(52);
       OpenSmack12(CD("smack\\CG_ESTR\\estr12.smk"), 16, 304);
       anim(P[6]);
       say(81, 0, 2);
       after_voice(L, 11, 3);
     }},
    // 17: step 11 of sequence 3: video 12 closed, then P7 on it (the slot shows nothing)
    {13, 11, 3, [] {
       closesmk12();
       anim(P[7]);
     }},
    // 18: attack 5; 19: talk 5; 20: use 5 (no item)
    {2, 0, 5, BiscuitScene},
    {5, 0, 5, BiscuitScene},
    {4, 0, 5, BiscuitScene},
    // 21: step 15 of sequence 5: at object 5 the Biscuit speaks
    {13, 15, 5, [] {
       if (!at(5)) return;
       OpenSmack12(CD("smack\\CG_ESTR\\estr8.smk"), 176, 276);
       face(39);
       anim(P[8]);
       say(82, 0, 2);
       after_voice(L, 16, 5);
     }},
    // 22: step 16 of sequence 5: the hero answers with P10
    {13, 16, 5, [] {
       anim(P[9]);
       ani();
       say(83, 0, 0);
       anim(P[10]);
       after_slot(L, 1, 17, 5);
     }},
    // 23: step 17 of sequence 5
    {13, 17, 5, [] {
       anim(P[8]);
       say(84, 0, 2);
       after_voice(L, 18, 5);
     }},
    // 24: step 18 of sequence 5
    {13, 18, 5, [] {
       say(85, 0, 2);
       after_voice(L, 19, 5);
     }},
    // 25: step 19 of sequence 5
    {13, 19, 5, [] {
       anim(P[9]);
       after_slot(L, 2, 20, 5);
     }},
    // 26: step 20 of sequence 5
    {13, 20, 5, [] { closesmk12(); }},
    // 27: look 2
    {1, 0, 2, [] { say(86, 0, 1, 1); }},
    // 28: use 2 (no item): at object 2 the hero presses the pager
    {4, 0, 2, [] {
       if (!at(2)) return;
       zeb_gfx_off = 1;
       anim(P[11]);
       after_slot(L, 1, oldroom == -2 ? 70 : 80, 2);
     }},
    // 29: step 70 of sequence 2: just arrived by taxi, no other comes
    {13, 70, 2, [] {
       zeb_gfx_off = 0;
       say(87, 0, 1, 3);
     }},
    // 30: step 80 of sequence 2: the taxi is called
    {13, 80, 2, [] {
       zeb_gfx_off = 0;
       say(88, 0, 1, 3);
       after_voice(L, day == 3 ? 1 : 3, 2);
     }},
    // 31: step 1 of sequence 2: on day 3 the hero answers the driver first
    {13, 1, 2, [] {
       ani();
       caption("loc3row31", 0, 0);
       anim(P[12]);
       after_slot(L, 1, 3, 2);
     }},
    // 32: step 3 of sequence 2: at object 1 the taxi draws up
    {13, 3, 2, [] {
       if (!at(1)) return;
       face(78);
       playvid(CD("smack\\lc_i_cut\\tax1.smk"), 35);
       anim(P[13]);
       after_slot(L, 2, 4, 2);
     }},
    // 33: step 4 of sequence 2
    {13, 4, 2, [] {
       SetBackgroundSprite(CD("smack\\CG_ESTR\\estr19.smk"), 248, 256, 348, 204);
       now(L, 5, 2);
     }},
    // 34: step 5 of sequence 2: the driver asks; the menu by the day
    {13, 5, 2, [] {
       say(90, 0, 2);
       after_voice(L, day == 1 ? 50 : NB_BAR_VISITED == 0 ? 20 : 30, 2);
     }},
    // 35: step 50 of sequence 2: menu 1 (day 1)
    {13, 50, 2, [] { menu(1, {"1287a", 1276, 1278, 1288}); }},
    // 36-39: choices of menu 1
    {9, 1, 1, [] { Ride(4, 1, "1287a"); }},
    {9, 1, 2, [] { Ride(4, 2, 1276); }},
    {9, 1, 3, [] { Ride(4, 3, 1278); }},
    {9, 1, 4, [] { Ride(4, 0, 1288); }},
    // 40: step 20 of sequence 2: menu 2 (later days, the nut bar not yet visited)
    {13, 20, 2, [] { menu(2, {"1287a", 1276, 1278, 1286, 1288}); }},
    // 41-45: choices of menu 2
    {9, 2, 1, [] { Ride(5, 1, "1287a"); }},
    {9, 2, 2, [] { Ride(5, 2, 1276); }},
    {9, 2, 3, [] { Ride(5, 3, 1278); }},
    {9, 2, 4, [] { Ride(5, 4, 1286); }},
    {9, 2, 5, [] { Ride(5, 0, 1288); }},
    // 46: step 30 of sequence 2: menu 3 (the nut bar visited)
    {13, 30, 2, [] { menu(3, {"1287a", 1276, 1287, 1278, 1286, 1288}); }},
    // 47-52: choices of menu 3
    {9, 3, 1, [] { Ride(6, 1, "1287a"); }},
    {9, 3, 2, [] { Ride(6, 2, 1276); }},
    {9, 3, 3, [] { Ride(6, 5, 1287); }},
    {9, 3, 4, [] { Ride(6, 3, 1278); }},
    {9, 3, 5, [] { Ride(6, 4, 1286); }},
    {9, 3, 6, [] { Ride(6, 0, 1288); }},
    // 53: step 6 of sequence 2: the lines cleared, the ride on the next pass
    {13, 6, 2, [] {
       TextDisplayer(0, 0, 100, 0, " ", 0);
       next_pass(L, 12, 2);
     }},
    // 54: step 12 of sequence 2: the taxi goes anywhere but where it was asked to
    {13, 12, 2, [] { taxi_ride(L, 0, 2); }},
    // 55-59: steps 120-124 of sequence 2: the rides (oldroom stays -2 from the draw)
    {13, 120, 2, [] { GotoRoom(77, 0, 0, 8); }},
    {13, 121, 2, [] { Playvid_to_room(CD(kRide), 35, 109, 0, 0, 8); }},
    {13, 122, 2, [] { Playvid_to_room(CD(kRide), 35, 56, 0, 0, 8); }},
    {13, 123, 2, [] { Playvid_to_room(CD(kRide), 35, 22, 0, 0, 8); }},
    {13, 124, 2, [] { Playvid_to_room(CD(kRide), 35, 7, 0, 0, 8); }},
    // 60: step 10 of sequence 2: the ride refused, the taxi leaves
    {13, 10, 2, [] {
       stamp("smack\\CG_ESTR\\notaxi.smk", 248, 256);
       PlayFlickVid(CD("smack\\lc_i_cut\\tax1.smk"), 35);
     }},
    // 61: walk to area 0: exit to location 2
    {6, 0, 0, [] { exit_to(L, 2, 0, 13, 5); }},
}};

}  // namespace

const LocationRows Loc003Rows{kRows};
