// Location 39: the door of the Nutcracker Suite, kept by a peanut guard who wants a password.
// After the phone call (PHONED_NCS) his question leads to conversation 0, where the password or,
// at the next talk, the hero's outburst opens the door; without the call he asks twice
// (conversations 1 and 2), may attack the hero, and then only repeats four refusals in turn.
// Floor area 0 leads back to the hall (41); the open door leads into the suite (40).
#include <array>
#include <initializer_list>

#include "engine/calllib.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/subtitles.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "script/nutbar/nutbar.h"
#include "script/storyflags.h"

namespace {

using namespace nutbar;

constexpr int32_t L = 39;

// A hidden hero stands at (393,479) facing 52 once his video has ended; in two of the hero's
// lines at (339,479).
constexpr HeroEnd kEnd{393, 479, 52}, kEndLeft{339, 479, 52};
// The fixed rectangles of the hero's talking video 1 and of the guard's video 8.
constexpr Frame kV1{336, 104, 104, 340}, kV8{372, 100, 224, 212};

// PRE_HAPPYTALK's bits: asked after the call, the outburst, asked without the call.
constexpr int32_t kAskedAfterCall = 1, kOutburst = 2, kAskedWithoutCall = 8;

// The hero talks over video 1, and his still; the guard talks in slot 2, and his still.
void HeroTalks(HeroEnd end = kEnd) { anim(Hidden(1, kEndless, kSprite, end, kV1)); }
void HeroStill() { anim_in_place(Hidden(1, 1, kSprite, kEnd)); }
void GuardTalks() { anim(Slot(2, 8, kEndless, kBackground, kV8)); }
void GuardStill() { anim_in_place(Slot(2, 8, 1, kBackground)); }

// A choice of the guard's menus: the hero's line, then `next`.
void Choice(VoiceId line, int32_t next, HeroEnd end = kEnd) {
  close_menu(3);
  ani();
  say(line, 0, 0, 0);
  HeroTalks(end);
  after_voice(L, next, 2);
}
// The hero's line after the guard's still; then `next`.
void HeroLine(VoiceId line, int32_t next, HeroEnd end = kEnd) {
  GuardStill();
  ani();
  say(line, 0, 0, 0);
  HeroTalks(end);
  after_voice(L, next, 2);
}
// The guard's line after the hero's still; then `next`.
void GuardLine(VoiceId line, int32_t next) {
  HeroStill();
  ani();
  say(line, 0, 0, 3);
  GuardTalks();
  after_voice(L, next, 2);
}
// The guard asks in slot 1 (the hero stays visible); then `next`.
void GuardAsks(VoiceId line, int32_t next) {
  ani();
  say(line, 0, 0, 3);
  anim(Slot(1, 8, kEndless, kBackground, kV8));
  after_voice(L, next, 2);
}
// At the guard: his still in slot 1, then menu m.
void GuardsMenu(int32_t m, std::initializer_list<VoiceId> choices) {
  if (!at(2)) return;
  face(52);
  anim_in_place(Slot(1, 8, 1, kBackground));
  menu(m, choices);
}

// The hero's outburst: seven lines, the six after the first one line lower than the usual rhythm.
void OutburstLines() {
  const VoiceId v(1028);
  for (int32_t slot = 0; slot <= 6; ++slot) {
    const char* line = slot < SubtitleLineCount(v.id) ? SubtitleLine(v.id, slot) : " ";
    TextDisplayer(0, slot == 0 ? 0 : 16 * (slot + 1), DelayOn, slot, line, 0);
  }
  voice(v);
}

void SetUp() {
  RenameObject(1, "Door");
  RenameObject(2, "Peanutter Guard");
  open_videos({{1, "smack\\NBB_NCSD\\pt1f.smk", 336, 104, 104, 340},
               {2, "smack\\NBB_NCSD\\pshtf.smk", 240, 116, 348, 328},
               {3, "smack\\NBB_NCSD\\ppantf.smk", 332, 108, 116, 344},
               {4, "smack\\NBB_NCSD\\prantf.smk", 280, 104, 248, 344},
               {5, "smack\\NBB_NCSD\\patt.smk", 324, 92},
               {6, "smack\\NBB_NCSD\\ntstpdwn.smk", 328, 100},
               {7, "smack\\NBB_NCSD\\ntstpup.smk", 328, 100},
               {8, "smack\\NBB_NCSD\\ntspk2.smk", 372, 100}});
  if (EATEN_VB != 1) ambient("wavs\\barloop.wav", 100);
  if (PRE_NCSDOPEN != 0) objectoff(2, 1);
  else anim_in_place(Slot(1, 8, 1, kBackground));   // the guard at the door
  SetSmallFrames(1, kV8.x, kV8.y, kV8.w, kV8.h);
  stamp("smack\\NBB_NCSD\\door.smk", 244, 32);
  set_exit_points(0, 65535, 65535, 65535, 65535);
}

// Step 1 of sequence 2: the talk after the phone call, by what has been said.
void AfterTheCall() {
  if ((PRE_HAPPYTALK & kOutburst) != 0) {
    // The password at once.
    if (!at(2)) return;
    face(52);
    ani();
    say(1022, 0, 0, 0);
    HeroTalks();
    after_voice(L, 3, 2);
  } else if ((PRE_HAPPYTALK & kAskedAfterCall) == 0) {
    // The guard's question, wherever the hero stands.
    PRE_HAPPYTALK |= kAskedAfterCall;
    GuardAsks(1021, 2);
  } else {
    // The outburst.
    if (!at(2)) return;
    face(52);
    PRE_HAPPYTALK |= kOutburst;
    ani();
    OutburstLines();
    anim(Hidden(4, kEndless, kSprite, {393, 465, 52}, {280, 103, 248, 344}));
    after_voice(L, 7, 2);
  }
}

// Step 10 of sequence 2: the talk without the call.
void WithoutTheCall() {
  if (PRE_HAPPYTALK != 0 && PRE_HAPPYTALK2 == 1) {
    // The refusals in turn.
    static constexpr int32_t kRefusal[5] = {0, 1017, 1018, 1019, 1020};
    if (NBB_NCSD_TALK < 1 || NBB_NCSD_TALK > 4) return;
    const int32_t line = kRefusal[NBB_NCSD_TALK];
    NBB_NCSD_TALK = NBB_NCSD_TALK % 4 + 1;
    ani();
    say(line, 0, 0, 3);
    GuardTalks();
    after_voice(L, 666, 2);
  } else if (NBB_NCSD_TALK != 0) {
    PRE_HAPPYTALK2 = 1;
    GuardAsks(1005, 1025);
  } else {
    PRE_HAPPYTALK |= kAskedWithoutCall;
    NBB_NCSD_TALK = 1;
    GuardAsks(991, 11);
  }
}

constexpr std::array<HandlerRow, 50> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2: look 1
    {1, 0, 1, [] { say(988, 0, 0, 1); }},
    // 3: use 1: shut (no walk), or into the suite
    {4, 0, 1, [] {
       if (PRE_NCSDOPEN == 0) {
         say(989, 0, 0, 1);
         return;
       }
       if (!at(1)) return;
       face(52);
       exit_to(L, 40, 0, 65, 4);
     }},
    // 4: look 2
    {1, 0, 2, [] { say(990, 0, 0, 1); }},
    // 5: talk 2: by the phone call
    {5, 0, 2, [] {
       if (PHONED_NCS == 1) now(L, 1, 2);
       else now(L, 10, 2);
     }},
    // 6: step 1 of sequence 2
    {13, 1, 2, AfterTheCall},
    // 7: step 2 of sequence 2: menu 0
    {13, 2, 2, [] { GuardsMenu(0, {1022, 1024, 1026}); }},
    // 8: step 7 of sequence 2: after the outburst
    {13, 7, 2, [] {
       anim_in_place(Hidden(4, 1, kSprite, {393, 465, 52}));
       anim(Hidden(3, 60, kSprite, kEnd, {332, 108, 116, 344}));
       after_slot(L, 1, 664, 2);
     }},
    // 9: choice 1 of menu 0: the password
    {9, 0, 1, [] { Choice(1022, 3); }},
    // 10: step 3 of sequence 2
    {13, 3, 2, [] {
       anim(Hidden(1, 1, kSprite, kEnd, kV1));
       after_slot(L, 1, 664, 2);
     }},
    // 11: step 664 of sequence 2: the door opens
    {13, 664, 2, [] {
       say(1023, 0, 0, 3);
       GuardTalks();
       PRE_NCSDOPEN = 1;
       after_voice(L, 665, 2);
     }},
    // 12: step 665 of sequence 2: at the door, into the suite (no turn)
    {13, 665, 2, [] {
       if (!at(1)) return;
       exit_to(L, 40, 0, 52, 4);
     }},
    // 13: choice 2 of menu 0
    {9, 0, 2, [] { Choice(1024, 5); }},
    // 14: step 5 of sequence 2
    {13, 5, 2, [] { GuardLine(1025, 666); }},
    // 15: choice 3 of menu 0
    {9, 0, 3, [] { Choice(1026, 6, kEndLeft); }},
    // 16: step 6 of sequence 2
    {13, 6, 2, [] { GuardLine(1027, 666); }},
    // 17: step 10 of sequence 2
    {13, 10, 2, WithoutTheCall},
    // 18: step 11 of sequence 2: menu 1
    {13, 11, 2, [] { GuardsMenu(1, {992, 996, 1001}); }},
    // 19-22: choice 1 of menu 1 and its steps 12-14
    {9, 1, 1, [] { Choice(992, 12); }},
    {13, 12, 2, [] { GuardLine(993, 13); }},
    {13, 13, 2, [] { HeroLine(994, 14); }},
    {13, 14, 2, [] { GuardLine(995, 666); }},
    // 23-27: choice 2 of menu 1 and its steps 15-18
    {9, 1, 2, [] { Choice(996, 15); }},
    {13, 15, 2, [] { GuardLine(997, 16); }},
    {13, 16, 2, [] { HeroLine(998, 17, kEndLeft); }},
    {13, 17, 2, [] {
       HeroStill();
       say(999, 0, 0, 1);
       after_voice(L, 18, 2);
     }},
    {13, 18, 2, [] {
       ani();
       say(1000, 0, 0, 3);
       GuardTalks();
       after_voice(L, 666, 2);
     }},
    // 28-31: choice 3 of menu 1 and its steps 19-21, into the attack
    {9, 1, 3, [] { Choice(1001, 19); }},
    {13, 19, 2, [] { GuardLine(1002, 20); }},
    {13, 20, 2, [] { HeroLine(1003, 21); }},
    {13, 21, 2, [] { GuardLine(1004, 25); }},
    // 32: step 25 of sequence 2: the guard steps down and attacks
    {13, 25, 2, [] {
       if (!at(3)) return;
       face(52);
       GuardStill();
       ani();
       anim(Slot(1, 7, 8, kBackground, {328, 100, 252, 212}));
       after_slot(L, 1, 23, 2);
     }},
    // 33: step 23 of sequence 2
    {13, 23, 2, [] {
       ani();
       anim(Hidden(5, 106, kBackground, {463, 365, 52}, {324, 92, 315, 252}));
       after_slot(L, 1, 24, 2);
     }},
    // 34: step 24 of sequence 2: back up to the door
    {13, 24, 2, [] {
       ani();
       anim(Slot(1, 6, 6, kBackground, {328, 100, 252, 212}));
     }},
    // 35: step 1025 of sequence 2: menu 2
    {13, 1025, 2, [] { GuardsMenu(2, {1006, 1012, 1015}); }},
    // 36-42: choice 1 of menu 2 and its steps 26-31
    {9, 2, 1, [] { Choice(1006, 26); }},
    {13, 26, 2, [] { GuardLine(1007, 27); }},
    {13, 27, 2, [] {
       GuardStill();
       say(1008, 0, 0, 1);
       after_voice(L, 28, 2);
     }},
    {13, 28, 2, [] {
       ani();
       say(1009, 0, 0, 0);
       HeroTalks();
       after_voice(L, 29, 2);
     }},
    {13, 29, 2, [] { GuardLine(1010, 30); }},
    {13, 30, 2, [] { HeroLine(1011, 31); }},
    {13, 31, 2, HeroStill},
    // 43-46: choice 2 of menu 2 and its steps 32-34
    {9, 2, 2, [] { Choice(1012, 32); }},
    {13, 32, 2, [] { GuardLine(1013, 33); }},
    {13, 33, 2, [] {
       GuardStill();
       ani();
       anim(Hidden(2, 71, kSprite, kEnd, {240, 116, 348, 328}));
       after_slot(L, 1, 34, 2);
     }},
    {13, 34, 2, [] {
       ani();
       say(1014, 0, 0, 3);
       GuardTalks();
       after_voice(L, 666, 2);
     }},
    // 47-48: choice 3 of menu 2 and its step 35, into the attack
    {9, 2, 3, [] { Choice(1015, 35); }},
    {13, 35, 2, [] { GuardLine(1016, 25); }},
    // 49: step 666 of sequence 2: the end of a talk
    {13, 666, 2, GuardStill},
    // 50: floor 0: back to the hall
    {6, 0, 0, [] { exit_to(L, 41, 0, 13, 5); }},
}};

}  // namespace

const LocationRows Loc039Rows{kRows};
