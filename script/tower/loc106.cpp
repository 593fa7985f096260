// Location 106: the couch scene in the apartment, entered from 105 when the hero's visit there
// succeeds. The hero is shown only by the videos of slot 1. Three questions to the resident; the
// one about where the scientist is ends the scene: a last video, the screen fades to black, two
// more lines in the dark and the hero is in the sewer-pipe chamber (116).
#include <array>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/palette.h"
#include "engine/smack.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/storyflags.h"
#include "script/tower/tower.h"

namespace {

constexpr int32_t L = 106;

constexpr AnimCall kHeTalks = {1, 1, 0, 80000, 1, 130, 420, 78, 92, 28, 140, 396};
constexpr AnimCall kHeStops = {1, 1, 0, 1, 1, 130, 420, 78, 0, 0, 0, 0};
constexpr AnimCall kSheTalks = {2, 2, 0, 80000, 0, 0, 0, 0, 252, 100, 284, 276};
constexpr AnimCall kSheStops = {2, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};

// The questions, choices 1-3: the lines of voices 1593, 1589 and 1583. A question asked is not
// offered again.
void Questions() {
  menu(0, {PRE_TALKY1 == 0 ? VoiceId(1593) : VoiceId(0), PRE_TALKY2 == 0 ? VoiceId(1589) : VoiceId(0),
           PRE_TALKY3 == 0 ? VoiceId(1583) : VoiceId(0)});
}

void SetUp() {
  open_videos({{1, "smack\\TT_CMC\\tcmc1.smk", 92, 28},
               {2, "smack\\TT_CMC\\tcmc2.smk", 252, 100},
               {3, "smack\\TT_CMC\\tcmc8a.smk", 256, 92},
               {4, "smack\\TT_CMC\\tcmc8z.smk", 0, 0},
               {5, "smack\\TT_CMC\\tcmc3.smk", 92, 28},
               {6, "smack\\TT_CMC\\tcmc4.smk", 252, 100},
               {7, "smack\\TT_CMC\\tcmc6.smk", 92, 32},
               {8, "smack\\TT_CMC\\tcmc7.smk", 240, 108}});
  anim({1, 1, 0, 1, 1, 160, 420, 78, 92, 28, 140, 396});
  anim({2, 2, 0, 1, 0, 0, 0, 0, 252, 100, 284, 276});
  zeb_gfx_off = 1;
  RenameObject(2, "Couch");
  RenameObject(1, "Toaster Sunbed");
  PRE_TALKY1 = 0;
  PRE_TALKY2 = 0;
  PRE_TALKY3 = 0;
  ambient("wavs\\jazzl.wav", 200);
  Questions();
}

// A question chosen: its choices go, the menu stays open, the hero asks it.
void Ask(int32_t& asked, VoiceId line, int32_t next) {
  remove_selection(10);
  remove_selection(11);
  remove_selection(12);
  asked = 1;
  ani();
  anim(kHeTalks);
  say(line, 0, 0);
  after_voice(L, next, 2);
}

// One line of the exchange: the other stops, the speaker talks; then the next step.
template <int32_t Voice, int32_t First, int32_t Last, int32_t Next>
void HeroLine() {
  anim_in_place(kSheStops);
  ani();
  anim(kHeTalks);
  say(Voice, First, Last, 0);
  after_voice(L, Next, 2);
}
template <int32_t Voice, int32_t First, int32_t Last, int32_t Next>
void ResidentLine() {
  anim_in_place(kHeStops);
  ani();
  anim(kSheTalks);
  say(Voice, First, Last, 3);
  after_voice(L, Next, 2);
}

constexpr std::array<HandlerRow, 24> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // (9, 0, 3) question 3, steps 1-5, back to the menu at step 6
    {9, 0, 3, [] { Ask(PRE_TALKY3, 1583, 1); }},
    {13, 1, 2, ResidentLine<1584, 1, 2, 2>},
    {13, 2, 2, HeroLine<1585, 0, 0, 3>},
    {13, 3, 2, ResidentLine<1586, 0, 3, 4>},
    {13, 4, 2, HeroLine<1587, 0, 0, 5>},
    {13, 5, 2, ResidentLine<1588, 0, 0, 6>},
    // (13, 6, 2) the questions not asked yet
    {13, 6, 2, [] {
       Questions();
       anim_in_place(kSheStops);
     }},
    // (9, 0, 2) question 2, steps 7-9, back to the menu
    {9, 0, 2, [] { Ask(PRE_TALKY2, 1589, 7); }},
    {13, 7, 2, ResidentLine<1590, 0, 2, 8>},
    {13, 8, 2, HeroLine<1591, 0, 0, 9>},
    {13, 9, 2, ResidentLine<1592, 0, 0, 6>},
    // (9, 0, 1) question 1: steps 10-20, to the sewer-pipe chamber
    {9, 0, 1, [] { Ask(PRE_TALKY1, 1593, 10); }},
    {13, 10, 2, ResidentLine<1594, 0, 1, 11>},
    {13, 11, 2, HeroLine<1595, 0, 0, 12>},
    {13, 12, 2, ResidentLine<1596, 0, 0, 13>},
    {13, 13, 2, HeroLine<1597, 0, 0, 14>},
    {13, 14, 2, ResidentLine<1598, 0, 3, 15>},
    // (13, 15, 2) her cry, carried by the video
    {13, 15, 2, [] {
       anim_in_place(kSheStops);
       ani();
       anim({2, 3, 0, 25, 0, 0, 0, 0, 256, 92, 276, 280});
       caption("tcmc8a", 0, 3);
       after_slot(L, 2, 16, 2);
     }},
    {13, 16, 2, [] {
       ani();
       anim(kHeTalks);
       say(1600, 0, 0);
       after_voice(L, 17, 2);
     }},
    {13, 17, 2, [] {
       anim_in_place(kHeStops);
       ani();
       anim({1, 4, 0, 20, 1, 130, 420, 78, 0, 0, 440, 480});
       after_slot(L, 1, 18, 2);
     }},
    // (13, 18, 2), (13, 19, 2) the screen goes black; two lines in the dark
    {13, 18, 2, [] {
       stop_ambient();
       PaletteFadeOff();
       say(1601, 0, 0);
       after_voice(L, 19, 2);
     }},
    {13, 19, 2, [] {
       say(1602, 0, 0);
       after_voice(L, 20, 2);
     }},
    {13, 20, 2, [] { exit_to(L, 116, 0, 0, 5); }},
}};

}  // namespace

const LocationRows Loc106Rows{kRows};
