// Location 20: Toni's table in the pool hall's back room. On the first visit Toni greets the hero
// with a conversation of two menus; later visits open with a short greeting. Either way he waits
// for a gift with the pointer on "use": any item but the pizza (42) gets one of five refusals drawn
// at random; the pizza is eaten, and a cold one comes back with the hero sent out, while a hot one
// earns two gifts (items 8 and 18), each shown in the inventory screen, and ends his story. Every
// way out leads back into the pool hall (19), as does floor area 5.
#include <array>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/poolhall/poolhall.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 20;
constexpr int32_t Q = 100;   // every step of the location is of sequence 100

// The location's animation calls, Q1..Q15.
constexpr AnimCall Qc[] = {
    {},
    {2, 6, 0, 80000, 0, 0, 0, 0, 100, 80, 180, 228},      // Q1: Toni talks
    {1, 2, 1, 54, 1, 373, 479, 52, 264, 116, 212, 336},   // Q2: the hero talks
    {3, 7, 0, 80000, 0, 0, 0, 0, 444, 168, 196, 232},     // Q3
    {1, 1, 1, 41, 1, 373, 479, 52, 276, 120, 168, 332},   // Q4: the hero talks
    {4, 7, 0, 80000, 0, 0, 0, 0, 444, 168, 196, 232},     // Q5
    {2, 7, 0, 80000, 0, 0, 0, 0, 444, 168, 196, 232},     // Q6
    {3, 9, 0, 27, 0, 0, 0, 0, 428, 168, 212, 248},        // Q7
    {2, 5, 0, 80000, 0, 0, 0, 0, 92, 76, 192, 237},       // Q8
    {3, 8, 0, 10, 0, 0, 0, 0, 428, 124, 212, 276},        // Q9
    {1, 3, 1, 34, 1, 373, 479, 52, 248, 120, 180, 332},   // Q10: the pizza handed over
    {4, 2, 1, 80000, 0, 0, 0, 0, 264, 292, 56, 16},       // Q11: the pizza on the table
    {1, 4, 1, 16, 1, 373, 479, 52, 260, 120, 164, 332},   // Q12: the cold pizza taken back
    {3, 11, 0, 31, 0, 0, 0, 0, 292, 116, 348, 336},       // Q13: the first gift
    {4, 2, 1, 1, 0, 0, 0, 0, 264, 292, 56, 16},           // Q14
    {5, 10, 0, 31, 0, 0, 0, 0, 284, 120, 356, 332},       // Q15: the second gift
};

// A line with its talking animation: the lines, the call, then the voice. `ani_first` false is a
// line whose animation holds the text and the voice until it has played.
void Talk(VoiceId v, int32_t first, int32_t last, int32_t set, int32_t call, bool ani_first = true) {
  if (ani_first) ani();
  lines(v, first, last, set);
  anim(Qc[call]);
  voice(v);
}

// A talking line, then step `next` after the voice.
void TalkThen(VoiceId v, int32_t first, int32_t last, int32_t set, int32_t call, int32_t next) {
  Talk(v, first, last, set, call);
  after_voice(L, next, Q);
}

void BackToThePoolHall() { exit_to(L, 19, 5, 0, 5); }

constexpr const char* kTable = "smack\\DT_GHTSA\\ghtsa10.smk";
constexpr const char* kPizza = "smack\\DT_GHTSA\\ghtsa9.smk";

void SetUp() {
  RenameObject(1, "Toni");
  RenameObject(2, "Mushroom");
  RenameObject(3, "Table");
  RenameObject(4, "Picture");
  open_videos({{1, "smack\\DT_GHTSA\\ghtsa4.smk", 276, 120, 168, 332},
               {2, "smack\\DT_GHTSA\\ghtsa3.smk", 264, 116, 212, 336},
               {3, "smack\\DT_GHTSA\\ghtsa1.smk", 248, 120, 180, 332},
               {4, "smack\\DT_GHTSA\\ghtsa2.smk", 260, 120, 164, 332},
               {5, "smack\\DT_GHTSA\\ghtsa13.smk", 92, 76},
               {6, "smack\\DT_GHTSA\\ghtsa12.smk", 100, 80},
               {7, "smack\\DT_GHTSA\\ghtsa17.smk", 444, 168},
               {8, "smack\\DT_GHTSA\\ghtsa5.smk", 428, 124},
               {9, "smack\\DT_GHTSA\\ghtsa11.smk", 428, 168},
               {10, "smack\\DT_GHTSA\\ghtsa6.smk", 284, 120},
               {11, "smack\\DT_GHTSA\\ghtsa7.smk", 292, 116}});
  stamp("smack\\DT_GHTSA\\ghtsa8.smk", 96, 80);
  stamp(kTable, 448, 176);
  ZebyX = 373;
  ZebyY = 479;
  face(52);
  if (DT_GHTSA_FIRSTVISIT == 1) {
    DT_GHTSA_FIRSTVISIT = 2;
    now(L, 1, Q);
  } else if (DT_GHTSA_FIRSTVISIT == 2) {
    now(L, 198, Q);
  }
  ambient("wavs\\poolhl.wav", 100);
  set_exit_points(5, 65535, 65535, 65535, 65535);
}

// Something used on Toni: the pizza is eaten, anything else refused.
void Gift() {
  if (Ewes == 42) {
    closesmk2();
    use_up();
    anim(Qc[10]);
    after_slot(L, 1, 90, Q);
  } else {
    now(L, 100, Q);
  }
}

// The pizza on the table: a cold one is sent back, a hot one ends Toni's story with his gifts.
void PizzaOnTheTable() {
  SetBackgroundSprite(CD(kPizza), 264, 292, 56, 16);
  open_videos({{2, kPizza, 264, 292, 56, 16}});
  anim(Qc[11]);
  if (pizza_hot == 0) {
    now(L, 150, Q);
  } else {
    DT_GHTSA_FIRSTVISIT = 0;
    now(L, 200, Q);
  }
}

// One of five refusals, drawn at random.
void Refusal() {
  DT_GHTSA_RANDREPLY = ScriptRand() % 5;
  TalkThen(371 + DT_GHTSA_RANDREPLY, 0, 0, 3, 1, 101);
}

constexpr std::array<HandlerRow, 58> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2: step 1: the first greeting
    {13, 1, Q, [] { TalkThen(345, 0, 0, 3, 1, 2); }},
    // 3: step 2: menu 0
    {13, 2, Q, [] {
       stop_slot(2);
       menu(0, {346, 352, 359});
     }},
    // 4-9: choice 1 of menu 0 and its steps 11-15
    {9, 0, 1, [] {
       close_menu(3);
       TalkThen(346, 0, 0, 0, 2, 11);
     }},
    {13, 11, Q, [] { TalkThen(347, 0, 1, 3, 1, 12); }},
    {13, 12, Q, [] {
       stop_slot(2);
       TalkThen(348, 0, 0, 3, 3, 13);
     }},
    {13, 13, Q, [] {
       stop_slot(3);
       TalkThen(349, 0, 1, 3, 1, 14);
     }},
    {13, 14, Q, [] {
       stop_slot(2);
       Talk(350, 0, 0, 1, 4);
       after_slot(L, 1, 15, Q);
     }},
    {13, 15, Q, [] { TalkThen(351, 0, 3, 3, 1, 50); }},
    // 10-15: choice 2 of menu 0 and its steps 20-26
    {9, 0, 2, [] {
       close_menu(3);
       TalkThen(352, 0, 0, 3, 4, 20);
     }},
    {13, 20, Q, [] { TalkThen(353, 0, 0, 3, 1, 21); }},
    {13, 21, Q, [] {
       stop_slot(2);
       say(354, 0, 0, 3);
       after_voice(L, 22, Q);
     }},
    {13, 22, Q, [] { TalkThen(355, 0, 3, 3, 1, 25); }},
    {13, 25, Q, [] {
       stop_slot(2);
       TalkThen(357, 0, 0, 3, 5, 26);
     }},
    {13, 26, Q, [] {
       stop_slot(4);
       TalkThen(358, 0, 0, 3, 1, 50);
     }},
    // 16-22: choice 3 of menu 0 and its steps 30-35
    {9, 0, 3, [] {
       close_menu(3);
       TalkThen(359, 0, 0, 3, 4, 30);
     }},
    {13, 30, Q, [] { TalkThen(360, 0, 2, 3, 1, 31); }},
    {13, 31, Q, [] {
       stop_slot(2);
       TalkThen(361, 0, 2, 3, 1, 32);
     }},
    {13, 32, Q, [] {
       stop_slot(2);
       TalkThen(362, 0, 0, 3, 6, 33);
     }},
    {13, 33, Q, [] {
       stop_slot(2);
       anim(Qc[7]);
       now(L, 34, Q);
     }},
    {13, 34, Q, [] { TalkThen(363, 0, 0, 3, 8, 35); }},
    {13, 35, Q, [] {
       stop_slot(2);
       anim(Qc[9]);
       now(L, 50, Q);
     }},
    // 23: step 50
    {13, 50, Q, [] {
       stop_slot(2);
       TalkThen(364, 0, 0, 3, 1, 51);
     }},
    // 24: step 51: menu 1
    {13, 51, Q, [] {
       stop_slot(2);
       menu(1, {365, 367, 370});
     }},
    // 25-27: choice 1 of menu 1 and its steps 60, 63
    {9, 1, 1, [] {
       close_menu(3);
       TalkThen(365, 0, 0, 3, 4, 60);
     }},
    {13, 60, Q, [] { TalkThen(366, 0, 1, 3, 8, 63); }},
    {13, 63, Q, [] {
       stop_slot(2);
       BackToThePoolHall();
     }},
    // 28-31: choice 2 of menu 1 and its steps 70-73
    {9, 1, 2, [] {
       close_menu(3);
       Talk(367, 0, 0, 3, 4, false);
       after_voice(L, 70, Q);
     }},
    {13, 70, Q, [] { TalkThen(368, 0, 1, 3, 1, 71); }},
    {13, 71, Q, [] {
       stop_slot(2);
       Talk(369, 0, 0, 3, 4);
       after_slot(L, 1, 73, Q);
     }},
    {13, 73, Q, BackToThePoolHall},
    // 32-33: choice 3 of menu 1 and its step 80: Toni waits for a gift
    {9, 1, 3, [] {
       close_menu(3);
       Talk(370, 0, 0, 3, 4);
       after_slot(L, 1, 80, Q);
     }},
    {13, 80, Q, [] { set_use(); }},
    // 34: use any item on 1
    {4, kAnyKey, 1, Gift},
    // 35: step 90
    {13, 90, Q, PizzaOnTheTable},
    // 36-37: steps 100 and 101: a refusal
    {13, 100, Q, Refusal},
    {13, 101, Q, [] { stop_slot(2); }},
    // 38-43: steps 150-160: the cold pizza comes back and the hero is sent out
    {13, 150, Q, [] { TalkThen(376, 0, 1, 3, 1, 153); }},
    {13, 153, Q, [] {
       stop_slot(2);
       TalkThen(377, 0, 0, 3, 1, 154);
     }},
    {13, 154, Q, [] {
       stop_slot(2);
       TalkThen(378, 0, 0, 0, 4, 155);
     }},
    {13, 155, Q, [] { TalkThen(379, 0, 1, 3, 8, 157); }},
    {13, 157, Q, [] {
       stop_slot(2);
       give(42);
       anim(Qc[12]);
       after_slot(L, 1, 160, Q);
     }},
    {13, 160, Q, BackToThePoolHall},
    // 44-45: steps 198 and 199: the short greeting of a later visit
    {13, 198, Q, [] { TalkThen(383, 0, 0, 3, 1, 199); }},
    {13, 199, Q, [] {
       stop_slot(2);
       set_use();
     }},
    // 46-53: steps 200-207: the hot pizza and the first gift
    {13, 200, Q, [] { TalkThen(376, 0, 1, 3, 1, 202); }},
    {13, 202, Q, [] {
       stop_slot(2);
       TalkThen(381, 0, 0, 0, 1, 203);
     }},
    {13, 203, Q, [] {
       stop_slot(2);
       zeb_gfx_off = 1;
       anim(Qc[13]);
       after_slot(L, 3, 204, Q);
     }},
    {13, 204, Q, [] {
       NewObject = 8;
       InventOn = 1;
     }},
    // 50: inventory closed, object 8
    {15, 0, 8, [] {
       zeb_gfx_off = 0;
       stamp(kTable, 448, 176);
       anim(Qc[14]);
       after_slot(L, 4, 205, Q);
     }},
    {13, 205, Q, [] {
       stamp("smack\\DT_GHTSA\\ghtsa19.smk", 264, 292);
       TalkThen(382, 0, 0, 3, 1, 206);
     }},
    {13, 206, Q, [] {
       stop_slot(2);
       zeb_gfx_off = 1;
       anim(Qc[15]);
       after_slot(L, 5, 207, Q);
     }},
    {13, 207, Q, [] {
       NewObject = 18;
       InventOn = 1;
     }},
    // 54: inventory closed, object 18: the second gift, and back into the pool hall
    {15, 0, 18, [] {
       stamp(kTable, 448, 176);
       zeb_gfx_off = 0;
       BackToThePoolHall();
     }},
    // 55: walk to area 5
    {6, 0, 5, BackToThePoolHall},
    // Steps 152, 156 and 201: rows without a body that nothing schedules
    {13, 152, Q, nullptr},
    {13, 156, Q, nullptr},
    {13, 201, Q, nullptr},
}};

}  // namespace

const LocationRows Loc020Rows{kRows};
