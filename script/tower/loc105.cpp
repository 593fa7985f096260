// Location 105: the apartment at the top of the tower block, with its resident Tansy Bonbon
// (object 4). The hero talks to her, gives her presents and shows her his weapon; the right
// present (item 30) and then a big enough weapon (item 12) end the visit on her couch (106).
// Floor area 3 leads back to the landing (107).
#include <array>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/smack.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/storyflags.h"
#include "script/tower/tower.h"

namespace {

constexpr int32_t L = 105;

// Her idle loop (video 2 in slot 2) and the talking of both (she: video 9 in slot 2; he: video 8
// or his second take, video 10, in slot 1, endless or held on one frame).
constexpr AnimCall kIdleEnds = {2, 2, 0, 1, 0, 0, 0, 0, 444, 268, 48, 88};
constexpr AnimCall kSheTalks = {2, 9, 0, 80000, 0, 0, 0, 0, 440, 268, 52, 92};
constexpr AnimCall kSheStops = {2, 9, 0, 1, 0, 0, 0, 0, 440, 268, 52, 92};
constexpr AnimCall kHeTalks = {1, 8, 0, 80000, 1, 414, 376, 65, 396, 260, 52, 120};
constexpr AnimCall kHeStops = {1, 8, 0, 1, 1, 414, 376, 65, 396, 260, 52, 120};
constexpr AnimCall kHeHeld = {1, 8, 0, 1, 1, 414, 376, 65, 404, 260, 92, 120};
constexpr AnimCall kHeTalksAgain = {1, 10, 0, 80000, 1, 414, 376, 65, 396, 260, 52, 120};
constexpr AnimCall kHeHeldAgain = {1, 10, 0, 1, 1, 414, 376, 65, 396, 260, 52, 120};
// She talks in slot 2 in the rectangle it last had.
constexpr AnimCall kSheTalksOn = {2, 9, 0, 80000, 1, 414, 376, 65, 0, 0, 0, 0};
constexpr AnimCall kSheStopsOn = {2, 9, 0, 1, 1, 414, 376, 65, 0, 0, 0, 0};

void SheSettles() {
  stamp("smack\\TT_CMA\\ttcmapbl.smk", 396, 260);
  anim(kSheStops);
}

void SetUp() {
  RenameObject(1, "Sunbed Toaster");
  RenameObject(2, "Couch");
  RenameObject(3, "Big Window");
  RenameObject(4, "Tansy Bonbon");
  RenameObject(6, "Stereo");
  open_videos({{1, "smack\\TT_CMA\\ttcmabg.smk", 408, 220},
               {2, "smack\\TT_CMA\\ttcmad1.smk", 444, 268},
               {3, "smack\\TT_CMA\\ttcmafl.smk", 404, 260},
               {4, "smack\\TT_CMA\\ttcmalm.smk", 404, 260},
               {5, "smack\\TT_CMA\\ttcmasp.smk", 404, 260},
               {6, "smack\\TT_CMA\\ttcmawp.smk", 396, 236},
               {7, "smack\\TT_CMA\\ttcmakt1.smk", 440, 268},
               {8, "smack\\TT_CMA\\ttcmapt3.smk", 396, 260},
               {9, "smack\\TT_CMA\\ttcmakt2.smk", 440, 268},
               {10, "smack\\TT_CMA\\ttcmapt2.smk", 396, 260},
               {12, "smack\\TT_CMA\\ttcmaspu.smk", 116, 256}});
  anim({2, 2, 0, 80000, 0, 0, 0, 0, 444, 268, 48, 88});   // her idle loop
  ambient("wavs\\jazzl.wav", 200);
  set_exit_points(3, 65535, 65535, 65535, 65535);
}

// Talking to her: the first talk greets her and leads to her question; later talks get one line.
void TalkToHer() {
  if (!at(4)) return;
  if (GIFTS > 2) {
    if (LEMON != 1) say(1625, 0, 0);
  } else if (GUN_BIG != 0) {
    say(1638, 0, 0);
  } else if (TALK != 0) {
    say(1625, 0, 0);
  } else {
    anim(kIdleEnds);
    ani();
    caption("ttcmasp", 0, 0);
    anim({1, 5, 0, 39, 1, 414, 376, 65, 404, 260, 92, 120});
    TALK = 1;
    after_slot(L, 1, 1, 4);
  }
}

// The four answers to her question, choice k: the hero's line V, her reply W at step A (two
// lines for the first), and she settles at step A + 1; the fourth leaves the pointer on "use".
struct Answer {
  int32_t hero, step, reply;
};
constexpr Answer kAnswers[5] = {{}, {1614, 3, 1615}, {1616, 5, 1617}, {1618, 7, 1619}, {1620, 9, 1621}};

template <int32_t K>
void Answered() {
  close_menu(4);
  ani();
  if (K != 1) zeb_gfx_off = 1;
  say(kAnswers[K].hero, 0, 0);
  anim(kHeTalks);
  after_voice(L, kAnswers[K].step, 4);
}
template <int32_t K>
void Replied() {
  if (K == 1) zeb_gfx_off = 1;
  anim(kHeStops);
  ani();
  say(kAnswers[K].reply, 1, K == 1 ? 2 : 1, 3);
  anim(kSheTalks);
  after_voice(L, kAnswers[K].step + 1, 4);
}
template <int32_t K>
void Settled() {
  SheSettles();
  zeb_gfx_off = 0;
  if (K == 4) set_use();
}

// Using her without an item: his remark, not a present.
void NoItem() {
  if (!at(4)) return;
  say(1611, 0, 1);
}

// A present (or the verb "use" without one). Item 30 is the one she wants; item 12, once she has
// it, is the weapon she asked about, at any count of unwanted presents; anything else is an
// unwanted present, and after three of them she refuses all but those two. Letting item 12
// through after three unwanted presents is on purpose: refused then, a hero who gave them and
// had no weapon when she asked for it could never reach the couch, and the story would end
// there. The pointer drops the item before her answer, which would otherwise be wiped from the
// screen as it appears.
void UseOnHer() {
  const int32_t item = Ewes;
  if (item == 0) return NoItem();
  if (!at(4)) return;
  if (item == 30) {
    if (TALK == 0) anim(kIdleEnds);
    set_cross();
    ani();
    LEMON = 1;
    say(1626, 0, 1, 3);
    anim({1, 4, 0, 57, 1, 414, 376, 65, 404, 260, 92, 120});
    after_voice(L, 11, 4);
    return;
  }
  if (GIFTS > 2 && !(item == 12 && LEMON == 1)) {
    set_cross();
    say(1624, 0, 1, 3);
    return;
  }
  if (TALK == 0) anim(kIdleEnds);
  if (item == 4) {   // flowers: her hay fever
    set_cross();
    ani();
    say(1622, 0, 1, 3);
    anim({1, 3, 0, 74, 1, 414, 376, 65, 404, 260, 92, 120});
    count_up(GIFTS);
    after_slot(L, 1, 26, 4);   // a step without a row: nothing follows
  } else if (item == 12) {
    set_cross();
    if (LEMON == 1) {
      anim(kIdleEnds);
      after_slot(L, 2, 75, 4);
    } else {
      now(L, 200, 4);
    }
  } else {
    set_cross();
    say(1623, 0, 3);
    anim({2, 9, 0, 21, 0, 0, 0, 0, 440, 268, 52, 92});
    count_up(GIFTS);
  }
}

// A remark at an object's walk-to point: voice V, slot 0, colour set 1.
template <int32_t N, int32_t V>
void AtSay() {
  if (!at(N)) return;
  say(V, 0, 1);
}

constexpr std::array<HandlerRow, 57> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // (1, 0, 4) look at her
    {1, 0, 4, AtSay<4, 1607>},
    // (2, 0, 4) .. (13, 35, 4) kick her: a three-speech exchange
    {2, 0, 4, [] {
       if (!at(4)) return;
       say(1608, 0, 1);
       after_voice(L, 30, 4);
     }},
    {13, 30, 4, [] {
       say(1609, 1, 0);
       after_voice(L, 35, 4);
     }},
    {13, 35, 4, [] { say(1610, 2, 3, 1); }},
    // (5, 0, 4) talk to her
    {5, 0, 4, TalkToHer},
    // (13, 1, 4) .. (13, 2, 4) her question, then the menu
    {13, 1, 4, [] {
       ani();
       say(1613, 1, 2, 3);
       anim({2, 9, 0, 80000, 0, 0, 0, 0, 440, 268, 56, 92});
       after_voice(L, 100, 4);
     }},
    {13, 100, 4, [] {
       stop_slot(2);
       now(L, 2, 4);
     }},
    {13, 2, 4, [] { menu(0, {1614, 1616, 1618, 1620}); }},
    // the four answers: (9, 0, k), (13, A(k), 4), (13, A(k) + 1, 4)
    {9, 0, 1, Answered<1>},
    {13, 3, 4, Replied<1>},
    {13, 4, 4, Settled<1>},
    {9, 0, 2, Answered<2>},
    {13, 5, 4, Replied<2>},
    {13, 6, 4, Settled<2>},
    {9, 0, 3, Answered<3>},
    {13, 7, 4, Replied<3>},
    {13, 8, 4, Settled<3>},
    {9, 0, 4, Answered<4>},
    {13, 9, 4, Replied<4>},
    {13, 10, 4, Settled<4>},
    // (4, 240, 4) a present; it also takes the verb "use" without an item, so the (4, 0, 4) row
    // after it is never reached
    {4, kAnyKey, 4, UseOnHer},
    {4, 0, 4, NoItem},
    // (13, 200, 4) the weapon before the present
    {13, 200, 4, [] { say(1624, 0, 1, 3); }},
    // (13, 11, 4) .. (13, 19, 4) item 30 accepted: the long exchange
    {13, 11, 4, [] {
       zeb_gfx_off = 1;
       ani();
       say(1627, 0, 0);
       anim(kHeTalks);
       after_voice(L, 12, 4);
     }},
    {13, 12, 4, [] {
       ani();
       anim(kHeHeld);
       say(1628, 1, 2, 3);
       anim(kSheTalks);
       after_voice(L, 13, 4);
     }},
    {13, 13, 4, [] {
       ani();
       anim(kSheStops);
       say(1629, 3, 0);
       anim(kHeTalks);
       after_voice(L, 14, 4);
     }},
    {13, 14, 4, [] {
       ani();
       anim(kHeStops);
       say(1630, 4, 5, 3);
       anim(kSheTalks);
       after_voice(L, 15, 4);
     }},
    {13, 15, 4, [] {
       ani();
       anim(kSheStops);
       anim(kHeTalks);
       say(1631, 0, 0);
       after_voice(L, 16, 4);
     }},
    {13, 16, 4, [] {
       ani();
       anim(kHeHeld);
       anim(kSheTalks);
       say(1632, 1, 3, 3);
       after_voice(L, 19, 4);
     }},
    // (13, 19, 4) the weapon: with item 12 on to the couch, else he shows his own
    {13, 19, 4, [] {
       anim(kSheStops);
       if (has(12)) {
         ani();
         anim(kHeTalks);
         say(1633, 4, 0);
         after_voice(L, 70, 4);
       } else {
         ani();
         lines(1633, 4, 4, 0);
         anim({1, 6, 0, 100, 1, 414, 376, 65, 396, 236, 96, 140});
         zeb_gfx_off = 0;
         after_slot(L, 1, 40, 4);
       }
     }},
    // (13, 40, 4) .. (13, 65, 4) too small: she sends him off for a bigger one
    {13, 40, 4, [] {
       ani();
       say(1635, 0, 3);
       anim(kSheTalks);
       after_voice(L, 50, 4);
     }},
    {13, 50, 4, [] {
       anim(kSheStops);
       ani();
       say(1636, 0, 0);
       zeb_gfx_off = 1;
       anim(kHeTalksAgain);
       after_voice(L, 60, 4);
     }},
    {13, 60, 4, [] {
       anim(kHeHeldAgain);
       ani();
       say(1637, 0, 3, 3);
       anim_in_place(kSheTalksOn);
       after_voice(L, 65, 4);
       GUN_BIG = 1;
     }},
    {13, 65, 4, [] {
       zeb_gfx_off = 0;
       stamp("smack\\TT_CMA\\ttcmapbl.smk", 396, 260);
       anim_in_place(kSheStopsOn);
     }},
    // (13, 70, 4) .. (13, 85, 4) big enough: on to the couch
    {13, 70, 4, [] {
       ani();
       say(1634, 5, 0);
       after_voice(L, 75, 4);
     }},
    {13, 75, 4, [] {
       ani();
       caption("ttcmabg", 0, 3);
       anim({1, 1, 0, 62, 1, 414, 376, 65, 408, 220, 88, 160});
       after_slot(L, 1, 80, 4);
     }},
    {13, 80, 4, [] {
       zeb_gfx_off = 1;
       ani();
       say(1640, 1, 0);
       anim(kHeTalksAgain);
       after_voice(L, 85, 4);
     }},
    {13, 85, 4, [] {
       anim_in_place(kHeHeldAgain);
       ani();
       say(1641, 1, 2, 3);
       anim_in_place(kSheTalksOn);
       after_voice(L, 25, 4);
     }},
    // (6, 0, 3) out by floor area 3: the leaving video, then the landing
    {6, 0, 3, [] {
       zeb_gfx_off = 1;
       anim({1, 12, 0, 20, 0, 0, 0, 0, 116, 256, 116, 176});
       after_slot(L, 1, 400, 400);
     }},
    {13, 400, 400, [] { exit_to(L, 107, 1, 26, 5); }},
    // (13, 25, 4) to the couch
    {13, 25, 4, [] { exit_to(L, 106, 1, 0, 5); }},
    // (3, 0, 4) pick her up
    {3, 0, 4, AtSay<4, 1611>},
    // the sunbed toaster
    {1, 0, 1, AtSay<1, 1642>},
    {5, 0, 1, AtSay<1, 1643>},
    {4, 0, 1, AtSay<1, 1644>},
    {3, 0, 1, AtSay<1, 1645>},
    {2, 0, 1, AtSay<1, 1646>},
    // the big window
    {1, 0, 3, [] {
       if (!at(3)) return;
       say(1647, 0, 1, 1);
     }},
    {5, 0, 3, AtSay<3, 1648>},
    {3, 0, 3, AtSay<3, 1649>},
    {4, 0, 3, AtSay<3, 1648>},
    {2, 0, 3, AtSay<3, 1650>},
    // the couch
    {1, 0, 2, [] {
       if (!at(2)) return;
       say(1651, 0, 1);
       after_voice(L, 1, 2);
     }},
    {13, 1, 2, [] {
       say(1652, 0, 0);
       after_voice(L, 2, 2);
     }},
    {13, 2, 2, [] { say(1653, 0, 1); }},
    {4, 0, 2, AtSay<2, 1654>},
}};

}  // namespace

const LocationRows Loc105Rows{kRows};
