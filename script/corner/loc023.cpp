// Location 23: a street with bullet holes in a wall and the creamery's window. Once the gun shop's
// guard has been defeated, a gun-mad passer-by comes on every visit until his scene has ended: with
// item 13 the hero can sell it to him (menu 0), without it the passer-by leaves after menu 1.
// Floor area 0 leads to the crossing (16), area 5 to the creamery (12); area 2 plays a short scene
// and stays.
#include <array>
#include <cstdio>

#include "engine/hero.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/verbs.h"
#include "engine/sprites.h"
#include "script/blocks.h"
#include "script/corner/corner.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 23;
constexpr const char* kLoop = "wavs\\piml.wav";

// The location's animation calls, P1..P15 (index k is Pk).
constexpr AnimCall P[] = {
    {},
    {1, 4, 0, 74, 1, 440, 400, 0, 0, 144, 436, 336},        // P1: the passer-by arrives
    {2, 1, 1, 80000, 0, 0, 0, 0, 244, 200, 200, 248},       // P2: his loop
    {1, 5, 0, 34, 1, 440, 400, 0, 332, 144, 120, 240},      // P3: answer 1 of menu 0
    {2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},                   // P4: his loop ends (no rectangle)
    {1, 10, 0, 140, 1, 386, 384, 0, 148, 108, 360, 340},    // P5: answer 2 of menu 0
    {1, 6, 0, 40, 1, 440, 400, 0, 332, 144, 120, 240},      // P6: answer 3 of menu 0
    {1, 14, 0, 41, 1, 386, 384, 0, 280, 144, 160, 300},     // P7: the sale
    {1, 14, 0, 41, 1, 440, 400, 0, 280, 144, 160, 300},     // P8
    {1, 7, 0, 39, 1, 440, 400, 0, 332, 144, 120, 240},      // P9: answers of menu 1
    {1, 8, 3, 67, 1, 440, 400, 0, 324, 144, 128, 240},      // P10 (mode 3: into the background)
    {1, 9, 0, 85, 1, 440, 400, 0, 334, 144, 136, 240},      // P11
    {1, 12, 0, 107, 1, 386, 384, 0, 272, 144, 368, 300},    // P12: he leaves
    {1, 3, 0, 81, 1, 209, 479, 39, 104, 148, 164, 320},     // P13: the bullet holes
    {1, 14, 0, 66, 1, 440, 400, 0, 144, 144, 112, 260},     // P14: the joke on area 2
    {1, 15, 0, 162, 1, 196, 412, 0, 144, 148, 384, 332},    // P15
};

// Room video n of the street's folder, into the background or (with a size) its own buffer.
void Open(int32_t n, const char* name, int32_t x, int32_t y, int32_t w = 0, int32_t h = 0) {
  char file[48];
  std::snprintf(file, sizeof file, "smack\\DT_TS\\%s.smk", name);
  open_videos({{n, file, x, y, w, h}});
}

// The videos whose open flag is set are closed, in this order (video 13 is never flagged).
void CloseOpenVideos() {
  const struct {
    int32_t n;
    const int32_t& open;
  } videos[] = {{14, TS_SMAK14_OPEN}, {10, TS_SMAK10_OPEN}, {6, TS_SMAK6_OPEN},
                {5, TS_SMAK5_OPEN},   {9, TS_SMAK9_OPEN},   {8, TS_SMAK8_OPEN},
                {7, TS_SMAK7_OPEN},   {13, TS_SMAK13_OPEN}, {4, TS_SMAK4_OPEN}};
  for (const auto& v : videos)
    if (v.open != 0) closesmk(v.n);
}

// An answer of a menu: the hero's line over animation `call`, then step `next`.
void Answer(int32_t shown, VoiceId line, const AnimCall& call, int32_t next) {
  close_menu(shown);
  ani();
  caption(line, 0, 1);
  anim(call);
  after_slot(L, 1, next, 3);
}

// The passer-by's reply, then his leaving (step 11).
void Reply(int32_t line) {
  say(line, 0, 0, 3);
  after_voice(L, 11, 3);
}

void SetUp() {
  RenameObject(1, "Bullet holes");
  RenameObject(2, "The Creamery Window");
  Open(1, "ts11", 244, 200, 200, 248);
  Open(3, "ts3", 104, 148);
  Open(12, "ts12", 272, 144);
  Open(13, "ts13", 324, 144);
  Open(4, "ts4", 0, 144);
  TS_SMAK4_OPEN = 1;
  if (QELBERT_T_NUT >= 2) {
    ZebyX = 440;
    ZebyY = 400;
    if (PRE_PP == 0) {
      say(1852, 0, 0, 1);
      after_voice(L, 1, 3);
    }
  }
  set_exit_points(2, 5, 0, 65535, 65535);
}

constexpr std::array<HandlerRow, 29> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2: step 1 of sequence 3: the passer-by arrives; menu 0 with item 13, else menu 1
    {13, 1, 3, [] {
       ambient(kLoop, 200);
       zeb_gfx_off = 1;
       ani();
       caption("loc23row2", 0, 2);
       anim(P[1]);
       after_slot(L, 1, has(13) ? 2 : 7, 3);
     }},
    // 3: step 2 of sequence 3: menu 0
    {13, 2, 3, [] {
       Open(5, "ts5", 332, 144);
       Open(6, "ts6", 332, 144);
       Open(10, "ts10", 148, 108);
       Open(14, "ts14", 280, 144);
       TS_SMAK5_OPEN = TS_SMAK6_OPEN = TS_SMAK10_OPEN = TS_SMAK14_OPEN = 1;
       anim(P[2]);
       menu(0, {"loc23row4", "loc23row5", "loc23row6"});
     }},
    // 4: choice 1 of menu 0
    {9, 0, 1, [] {
       close_menu(3);
       caption("loc23row4", 0, 1);
       anim(P[3]);
       after_slot(L, 1, 3, 3);
     }},
    // 5: choice 2 of menu 0: no sale; he comes again on the next visit
    {9, 0, 2, [] {
       ani();
       zeb_gfx_off = 0;
       close_menu(3);
       caption("loc23row5", 0, 1);
       anim_in_place(P[4]);
       stop_ambient();
       anim(P[5]);
       after_slot(L, 1, 12, 3);
     }},
    // 6: choice 3 of menu 0
    {9, 0, 3, [] { Answer(3, "loc23row6", P[6], 4); }},
    // 7: step 3 of sequence 3
    {13, 3, 3, [] {
       ani();
       say(434, 0, 0, 3);
       after_voice(L, 5, 3);
     }},
    // 8: step 4 of sequence 3
    {13, 4, 3, [] {
       say(437, 0, 1, 3);
       after_voice(L, 6, 3);
     }},
    // 9: step 5 of sequence 3: item 13 sold
    {13, 5, 3, [] {
       stop_ambient();
       take_away(13);
       anim_in_place(P[4]);
       anim(P[7]);
       after_slot(L, 1, 11, 3);
     }},
    // 10: step 6 of sequence 3: item 13 sold, with his line over the videos
    {13, 6, 3, [] {
       stop_ambient();
       take_away(13);
       ani();
       lines(438, 0, 0, 1);
       anim_in_place(P[4]);
       anim(P[8]);
       voice(438);
       after_voice(L, 11, 3);
     }},
    // 11: step 7 of sequence 3: menu 1
    {13, 7, 3, [] {
       Open(7, "ts7", 332, 144);
       Open(8, "ts8", 324, 144);
       Open(9, "ts9", 324, 144);
       TS_SMAK7_OPEN = TS_SMAK8_OPEN = TS_SMAK9_OPEN = 1;
       anim(P[2]);
       menu(1, {"loc23row12", "loc23row13", "loc23row14"});
     }},
    // 12-14: choices 1-3 of menu 1
    {9, 1, 1, [] { Answer(3, "loc23row12", P[9], 8); }},
    {9, 1, 2, [] { Answer(3, "loc23row13", P[10], 9); }},
    {9, 1, 3, [] { Answer(3, "loc23row14", P[11], 10); }},
    // 15-17: steps 8-10 of sequence 3: his replies
    {13, 8, 3, [] { Reply(440); }},
    {13, 9, 3, [] { Reply(442); }},
    {13, 10, 3, [] { Reply(444); }},
    // 18: step 11 of sequence 3: he leaves
    {13, 11, 3, [] {
       ambient(kLoop, 200);
       anim_in_place(P[4]);
       ani();
       anim(P[12]);
       zeb_gfx_off = 0;
       after_slot(L, 1, 13, 3);
     }},
    // 19: step 12 of sequence 3
    {13, 12, 3, CloseOpenVideos},
    // 20: step 13 of sequence 3: the encounter is over for good
    {13, 13, 3, [] {
       stop_ambient();
       PRE_PP = 1;
       CloseOpenVideos();
     }},
    // 21: look 1: at object 1
    {1, 0, 1, [] {
       if (!at(1)) return;
       face(39);
       say(430, 0, 0, 2);
       after_voice(L, 1, 1);
     }},
    // 22: step 1 of sequence 1
    {13, 1, 1, [] {
       ani();
       caption("loc23row22", 1, 1);
       anim(P[13]);
     }},
    // 23: look 2
    {1, 0, 2, [] { say(156, 0, 2, 2); }},
    // 24: walk to area 0: to the crossing
    {6, 0, 0, [] { exit_to(L, 16, 9, 65, 5); }},
    // 25: walk to area 5: to the creamery
    {6, 0, 5, [] { exit_to(L, 12, 0, 65, 5); }},
    // 26: walk to area 2: the joke scene
    {6, 0, 2, [] {
       Open(14, "ts2", 144, 144);
       zeb_gfx_off = 1;
       ani();
       caption("loc23row26", 0, 1);
       anim(P[14]);
       after_slot(L, 1, 1, 2);
     }},
    // 27: step 1 of sequence 2
    {13, 1, 2, [] {
       say(1853, 0, 0, 1);
       after_voice(L, 2, 2);
     }},
    // 28: step 2 of sequence 2
    {13, 2, 2, [] {
       Open(15, "ts1", 144, 148);
       zeb_gfx_off = 0;
       ani();
       caption("loc23row28", 0, 1);
       anim(P[15]);
       after_slot(L, 1, 3, 2);
     }},
    // 29: step 3 of sequence 2
    {13, 3, 2, [] {
       face(91);
       closesmk(15);
       closesmk(14);
     }},
}};

}  // namespace

const LocationRows Loc023Rows{kRows};
