#include "engine/runtime.h"

#include <cstdio>

#include "engine/calllib.h"
#include "engine/anims.h"
#include "engine/frameloop.h"
#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/pointer.h"
#include "engine/random.h"
#include "engine/screen.h"
#include "engine/smack.h"
#include "engine/sound.h"
#include "engine/sprites.h"
#include "engine/startup.h"
#include "engine/subtitles.h"
#include "engine/text.h"
#include "engine/walk.h"
#include "platform/clock.h"
#include "script/script.h"

int32_t Loc = 0, Func = 0, Object = 0, Ewes = 0;
int32_t doscript = 0;
int32_t qelrep = 0;
int32_t qelrepgo = 0;
int32_t qelrepn = 0;
int32_t SaveID = 0;
int32_t AniString = 0;

int32_t qela = 92, qelb = 0, qelc = 0, qeld = 0;
int32_t noscripts = 0;
int32_t setsmackflag = 0;
int32_t checkiresponse = 0;
int32_t nofuncs = 0;
int32_t randsave = 0;
int32_t InVOn = 0;

namespace {

constexpr int32_t kLook[] = {1770, 1771, 1772, 1773, 1795, 1808, 1809, 1810, 1811, 1812, 1813, 1832};
constexpr int32_t kKick[] = {1787, 1788, 1789, 1790, 1791, 1792, 1795, 1814, 1815, 1816, 1817};
constexpr int32_t kPickUp[] = {1778, 10, 1780, 1781, 1782, 1795, 1803, 1804, 1805, 1806, 1807};
constexpr int32_t kUseEmpty[] = {1783, 1784, 1785, 1786, 1793, 1794, 1795, 1796, 1797};
constexpr int32_t kUseItem[] = {1769, 1777, 1786, 1788, 1790, 1791, 1805, 1822, 1828};
constexpr int32_t kTalk[] = {1774, 1775, 1776, 1777, 1795, 1798, 1799, 1800, 1801, 1802,
                             1823, 1824, 1825, 1826};

template <size_t N>
DefaultLines Lines(const int32_t (&t)[N]) {
  return {t, int32_t(N)};
}

// Whether the current walk-and-repeat request comes from RepeatAtPositionFor (a walk that can
// fail) rather than from RepNow.
bool walk_repeat = false;
// One repetition of the walk-and-repeat loop draws its frame at the pace of the 50 Hz timer.
void WaitOneTick() {
  if (TimerHandle < 0) return;   // no timer running (nothing would ever advance)
  const int32_t t = DelayTimer;
  while (DelayTimer == t) platform_yield();
}

void DrawInlineFrame() {
  DoStringInts();
  InterruptMoveStuff();
  CalcZebPixils();
  putblox();
  BackReplace();
  PrintAnimations();
  SpritePrint();
  UpdateVidScreen();
  ZebGoSmack();
  PrintAnim();
  ComposeOneFrame();
}

void Schedule(int32_t kind, int32_t due, int32_t qelloc, int32_t qelrepnum, int32_t qelsmak,
              int32_t qelobj) {
  qelrep = kind;
  if (due) qelrepgo = 1;
  walk_repeat = false;
  RepVarSet(qelloc, qelrepnum, qelsmak, qelobj);
}

}  // namespace

DefaultLines DefaultLinesFor(int32_t mode, int32_t carrying) {
  switch (mode) {
    case 1: return Lines(kLook);
    case 2: return Lines(kKick);
    case 3: return Lines(kPickUp);
    case 4: return carrying != 0 ? Lines(kUseItem) : Lines(kUseEmpty);
    case 5: return Lines(kTalk);
    default: return {nullptr, 0};
  }
}

int32_t ScriptRand() { return ZebRandom(); }

void DoScript() {
  if (InVOn == 0 && ObjectOn == 1) {
    Ewes = TheObject;
    CallFunc(Loc, Func, Ewes, Object);
  }
  InVOn = 0;
  if (doscript == 1 && setsmackflag == 1) {
    if (Func == 3) {
      setsmackflag = 0;
      CallFunc(Loc, 3, Ewes, Object);
    } else {
      setsmackflag = 0;
      ZebSmack();
      doscript = 0;
      AniZebOff = 0;
      Func = 10;
      Object = Ewes = 0;
      CallFunc(Loc, 10, 0, 0);
      AniZebOff = 0;
      doscript = 0;
      nofuncs = 1;
    }
  }
  if (doscript != 1) return;
  if (Func != 0) {
    nofuncs = 0;
    checkiresponse = 0;
    checkiresponse = CallFunc(Loc, Func, Ewes, Object);
    doscript = 0;
  }
  if (checkiresponse == 1 || checkiresponse == 2) {
    randomresponse();
    checkiresponse = 0;
    gameloopplay();
    doscript = 0;
    ScriptOff();
  } else {
    doscript = 0;
    ScriptOff();
    nofuncs = 1;
    gameloopplay();
  }
}

void DoScriptRept() {
  if (qelrepgo != 1) return;
  int32_t repeats = 0;
  do {
    qelrepgo = 0;
    if (walk_repeat) WaitOneTick();
    DrawInlineFrame();
    if (walk_repeat && ((TravOn == -1 && (IsOnX != ZebX || IsOnY != ZebY)) || ++repeats > kMaxWalkRepeats)) {
      // The hero cannot reach the object: the walk has ended elsewhere. The request is dropped
      // rather than repeated for ever.
      qelrep = 0;
      walk_repeat = false;
      break;
    }
    qelrep = 0;
    Loc = qela;
    Func = qelb;
    Ewes = qelc;
    Object = qeld;
    CallFunc(qela, qelb, qelc, qeld);
  } while (qelrep == kNow);
  ScriptOff();
}

// Makes a continuation that waits for a voice due once the voice has finished; without one, a
// finished voice after a click on a new object becomes a voice cut (voiceoff 1). A voice that is
// not heard finishes when it would have (the sound module times it), so with sound off a step
// after a line keeps the pace it has with sound instead of running at once.
void check_sample_repeat() {
  if (qelrep == 1) {
    if (soundfinished(qelrepn) == 1) {
      soundlist[0].ch = kQueueFree;
      qelrepgo = 1;
    }
    return;
  }
  if (voicefinished(1) == 1 && voiceoff == 2) {
    voiceoff = 1;
    SaveID = 3000;
  }
}

void randomresponse() {
  const DefaultLines lines = DefaultLinesFor(ScriptMode, ObjectOn);
  if (lines.count > 0) {
    int32_t r = ScriptRand() % lines.count;
    if (lines.count > 1)
      while (r == randsave) r = ScriptRand() % lines.count;
    randsave = r;
    if (ScriptMode <= 5 && Func <= 5 && Object != 0 && nofuncs == 0) {
      nofuncs = 1;
      if (InventOn != 1) {
        char id[16], file[32];
        std::snprintf(id, sizeof id, "%d", int(lines.voices[r]));
        std::snprintf(file, sizeof file, "wavs\\%s.wav", id);
        const char* line = SubtitleLineCount(id) > 0 ? SubtitleLine(id, 0) : " ";
        TextDisplayer(0, 0, DelayOn, 0, line, 1);
        TextDisplayer(0, 16, DelayOn, 1, " ", 1);
        PlaySnd(CD(file), 1, 1, 200);
      }
    }
  }
  checkiresponse = 0;
}

void RepVarSet(int32_t qelloc, int32_t qelrepnum, int32_t qelsmak, int32_t qelobj) {
  qela = qelloc;
  qelb = 13;
  qelc = qelrepnum;
  qeld = qelobj;
  qelrepn = qelsmak;
  clickidold = 80000;
  doscript = 0;
}

void RepVarSet1(int32_t qelloc, int32_t qelrepnum, int32_t qelsmak, int32_t qelobj) {
  qela = qelloc;
  qelb = Func;
  qelc = qelrepnum;
  qeld = Object;
  qelrepn = qelsmak;
  clickidold = 80000;
  doscript = 0;
}

void RepAfterSample(int32_t qelloc, int32_t qelrepnum, int32_t qelsmak, int32_t qelobj) {
  // Also with sound off: the line is timed as if it were heard.
  Schedule(kAfterVoice, 0, qelloc, qelrepnum, qelsmak, qelobj);
}

void RepAfterText(int32_t qelloc, int32_t qelrepnum, int32_t qelsmak, int32_t qelobj) {
  Schedule(text_on == 0 ? kNow : kAfterText, 1, qelloc, qelrepnum, qelsmak, qelobj);
}

void RepAfterAnim(int32_t qelloc, int32_t qelrepnum, int32_t qelsmak, int32_t qelobj) {
  Schedule(kAfterSlot, 0, qelloc, qelrepnum, qelsmak, qelobj);
}

void RepAfterVid(int32_t qelloc, int32_t qelrepnum, int32_t qelsmak, int32_t qelobj) {
  Schedule(kAfterVideo, 0, qelloc, qelrepnum, qelsmak, qelobj);
}

void RepNow(int32_t qelloc, int32_t qelrepnum, int32_t qelsmak, int32_t qelobj) {
  Schedule(kNow, 1, qelloc, qelrepnum, qelsmak, qelobj);
  ScriptOff();
}

int32_t ison(int32_t anobj) {
  nofuncs = 1;
  set_ison(anobj);
  return IsOnX == ZebX && IsOnY == ZebY ? 1 : 0;
}

void RepeatAtPositionFor(int32_t anobj) {
  qelrep = kNow;
  TravOn = 0;
  if (Func == 13) {
    RepVarSet(Loc, Ewes, 13, Object);
  } else {
    if (ObjectOn == 1) Ewes = TheObject;
    qelrepgo = 1;
    RepVarSet1(Loc, Ewes, Func, anobj);
  }
  walk_repeat = true;
}

void ClearContinuation() {
  qela = qelb = qelc = qeld = 0;
  qelrep = qelrepgo = 0;
  walk_repeat = false;
}

void ScriptOff() {
  Object = 0;
  Ewes = 0;
}
