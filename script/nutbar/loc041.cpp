// Location 41: the hall of the nut bar, with three peanut customers, the stage, Regina Raisin and
// the bar. Areas 0 and 1 lead to the Nutcracker Suite's door (39), 3 to the counter (35), 6 out to
// the street (37); talking to the bar or to Regina also goes to the counter. After the veggie
// burger (EATEN_VB) the hall is empty and silent.
#include <array>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/verbs.h"
#include "script/nutbar/nutbar.h"
#include "script/storyflags.h"

namespace {

using namespace nutbar;

constexpr int32_t L = 41;

// A customer's two answers, chosen in turn by DB_TEMP: videos, frames and how each is drawn, in
// the customer's rectangle, each with its caption.
struct Customer {
  int32_t object;
  int32_t first_video, first_frames, first_drawn;
  int32_t second_video, second_frames, second_drawn;
  Frame frame;
  const char* first_caption;
  const char* second_caption;
};

void Answer(const Customer& c) {
  if (!at(c.object)) return;
  if (DB_TEMP == 0) {
    anim(Slot(2, c.first_video, c.first_frames, c.first_drawn, c.frame));
    caption(c.first_caption, 0, 2);
    DB_TEMP = 1;
  } else {
    anim(Slot(2, c.second_video, c.second_frames, c.second_drawn, c.frame));
    caption(c.second_caption, 0, 2);
    DB_TEMP = 0;
  }
}

constexpr Customer kCustomer2{2, 2, 64, kBackground3, 3, 26, kBackground3, {440, 256, 92, 116}, "loc41row15a", "loc41row15b"};
constexpr Customer kCustomer3{3, 4, 43, kBackground3, 5, 57, kBackground, {560, 276, 80, 144}, "loc41row16a", "loc41row16b"};
constexpr Customer kCustomer1{1, 6, 43, kBackground3, 7, 39, kBackground3, {464, 292, 136, 164}, "loc41row17a", "loc41row17b"};

// Talking to the bar or to Regina: the bar's loop stops while it plays, and to the counter,
// leaving oldroom as it was.
void ToTheCounter() {
  if (EATEN_VB != 1) stop_ambient();
  GotoRoom(35, 1, 52, 5);
}

void SetUp() {
  DB_TEMP = 0;
  RenameObject(1, "Peanutter");
  RenameObject(2, "Peanutter");
  RenameObject(3, "Peanutter");
  RenameObject(4, " ");
  RenameObject(5, "Door");
  RenameObject(6, "Stage");
  RenameObject(7, "Regina Raisin");
  RenameObject(8, "Bar");
  open_videos({{1, "smack\\nbb_ov\\NBBOV1.smk", 116, 172},
               {2, "smack\\nbb_ov\\NBBOV2.smk", 440, 256},
               {3, "smack\\nbb_ov\\NBBOV3.smk", 440, 256},
               {4, "smack\\nbb_ov\\NBBOV4.smk", 560, 276},
               {5, "smack\\nbb_ov\\NBBOV5.smk", 560, 276},
               {6, "smack\\nbb_ov\\NBBOV6.smk", 464, 292},
               {7, "smack\\nbb_ov\\NBBOV7.smk", 464, 292},
               {8, "smack\\nbb_ov\\NBBOV8.smk", 332, 176},
               {9, "smack\\nbb_ov\\NBBOV9.smk", 236, 176, 76, 200}});
  if (EATEN_VB == 1) NBB_CROWD = 0;
  if (REG_GONE2 == 2) objectoff(7, 1);
  if (EATEN_VB == 1) {
    for (int32_t object : {1, 2, 3, 4, 8}) objectoff(object, 1);
    stamp(ENTERED_NBB_NCSI == 1 ? "smack\\NBB_OV\\ovall1.smk" : "smack\\NBB_OV\\ovall2.smk", 0, 172);
  } else {
    ambient("wavs\\barloop.wav", 200);
    stamp(ENTERED_NBB_NCSI == 1 ? "smack\\NBB_OV\\ovall3.smk" : "smack\\NBB_OV\\ovall4.smk", 0, 172);
  }
  if (oldroom == 42 || REG_GONE2 < 2) stamp("smack\\NBB_OV\\noguard.smk", 0, 172);
  if (oldroom == 42) {
    // In from the stage: the hero shows once video 1 has played.
    zeb_gfx_off = 1;
    now(L, 3, 6);
  }
  // The crowd scene would start here, but nothing in the story sets NBB_FART.
  if (NBB_GUARD != 0 && NBB_CROWD == 0 && oldroom == 35 && NBB_FART == 1) now(L, 2, 6);
  set_exit_points(0, 1, 3, 6, 65535);
}

constexpr std::array<HandlerRow, 26> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // the crowd scene: step 2 of sequence 6 (no story state starts it)
    {13, 2, 6, [] {
       caption("loc41row2", 0, 0);
       ani();
       anim(Hidden(8, 72, kBackground3, {320, 400, 0}, {332, 176, 104, 204}));
       NBB_FART = 0;
     }},
    // 2: step 3 of sequence 6: in from the stage
    {13, 3, 6, [] {
       anim(Hidden(1, 17, kBackground3, {252, 321, 78}, {116, 172, 168, 148}));
       after_slot(L, 1, 20000, 6);
     }},
    // 3: step 20000 of sequence 6
    {13, 20000, 6, [] { zeb_gfx_off = 0; }},
    // 4: look 6
    {1, 0, 6, [] {
       if (at(6)) say(1086, 0, 1, 1);
     }},
    // 5: use 6: the hero tries the stage
    {4, 0, 6, [] {
       if (!at(6)) return;
       caption("loc41row5", 0, 0);
       ani();
       anim(Hidden(9, 49, kSprite, {280, 400, 26}, {236, 172, 76, 200}));
       after_slot(L, 1, 1, 6);
     }},
    // 6: step 1 of sequence 6
    {13, 1, 6, [] { say(1088, 1, 1, 1); }},
    // 7: look 5; 8: look 8
    {1, 0, 5, [] { say(1090, 0, 0, 1); }},
    {1, 0, 8, [] { say(1091, 0, 0, 1); }},
    // 9: talk 8
    {5, 0, 8, ToTheCounter},
    // 10: look 7; 11: talk 7
    {1, 0, 7, [] { say(1092, 0, 0, 1); }},
    {5, 0, 7, ToTheCounter},
    // 12-14: look 1, 2, 3
    {1, 0, 1, [] { say(1093, 0, 0, 1); }},
    {1, 0, 2, [] { say(1093, 0, 0, 1); }},
    {1, 0, 3, [] { say(1093, 0, 0, 1); }},
    // 15-17: talk 2, 3, 1: the customers' answers in turn
    {5, 0, 2, [] { Answer(kCustomer2); }},
    {5, 0, 3, [] { Answer(kCustomer3); }},
    {5, 0, 1, [] { Answer(kCustomer1); }},
    // 18-20: attack 1, 2, 3
    {2, 0, 1, [] { say(1100, 0, 0, 1); }},
    {2, 0, 2, [] { say(1100, 0, 0, 1); }},
    {2, 0, 3, [] { say(1100, 0, 0, 1); }},
    // 21: use 5
    {4, 0, 5, [] { say(170, 0, 0, 1); }},
    // 22-23: floor 0 and 1: to the suite's door
    {6, 0, 0, [] { exit_to(L, 39, 2, 52, 5); }},
    {6, 0, 1, [] { exit_to(L, 39, 2, 52, 5); }},
    // 24: floor 3: to the counter
    {6, 0, 3, [] { exit_to(L, 35, 1, 52, 5); }},
    // 25: floor 6: out to the street
    {6, 0, 6, [] { exit_to(L, 37, 5, 13, 8); }},
}};

}  // namespace

const LocationRows Loc041Rows{kRows};
