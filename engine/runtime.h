// The script runtime: the pending script event and its dispatch with the default replies, the one
// scheduled continuation and the walk-to-object-and-repeat idiom.
#pragma once
#include <array>
#include <cstdint>

// The script event, in this order.
extern int32_t Loc, Func, Object, Ewes;
extern int32_t doscript;   // 1 = an event is pending
extern int32_t qelrep;     // kind of the pending continuation, 0 = none
extern int32_t qelrepgo;   // 1 = the continuation is due
extern int32_t qelrepn;    // what it waits for: the voice number or the animation slot
extern int32_t SaveID;
extern int32_t AniString;
// The pending continuation's call: location, event kind, Ewes and Object.
extern int32_t qela, qelb, qelc, qeld;
extern int32_t noscripts;
extern int32_t setsmackflag;     // 1 = a hero animation waits for the next click
extern int32_t checkiresponse;   // result of the last verb dispatch
extern int32_t nofuncs;          // 1 = no default line for the current event
extern int32_t randsave;         // index of the last default line drawn
extern int32_t InVOn;            // 1 for the rest of the pass in which the inventory closed

// Kinds of continuation.
constexpr int32_t kAfterVoice = 1, kAfterText = 2, kAfterSlot = 3, kAfterVideo = 4, kNow = 5;

// The default lines of a verb: voice numbers by index.
struct DefaultLines {
  const int32_t* voices;
  int32_t count;
};
// The table randomresponse draws from for verb `mode` (4 splits on whether an item is carried);
// count 0 for other verbs.
DefaultLines DefaultLinesFor(int32_t mode, int32_t carrying);

void DoScript();
void DoScriptRept();
void check_sample_repeat();
void randomresponse();
void RepVarSet(int32_t qelloc, int32_t qelrepnum, int32_t qelsmak, int32_t qelobj);
void RepVarSet1(int32_t qelloc, int32_t qelrepnum, int32_t qelsmak, int32_t qelobj);
void RepAfterSample(int32_t qelloc, int32_t qelrepnum, int32_t qelsmak, int32_t qelobj);
void RepAfterText(int32_t qelloc, int32_t qelrepnum, int32_t qelsmak, int32_t qelobj);
void RepAfterAnim(int32_t qelloc, int32_t qelrepnum, int32_t qelsmak, int32_t qelobj);
void RepAfterVid(int32_t qelloc, int32_t qelrepnum, int32_t qelsmak, int32_t qelobj);
void RepNow(int32_t qelloc, int32_t qelrepnum, int32_t qelsmak, int32_t qelobj);
int32_t ison(int32_t anobj);
void RepeatAtPositionFor(int32_t anobj);
// Clears the pending continuation (a location change or a load: nothing of the old scene may
// fire in the new one).
void ClearContinuation();
void ScriptOff();
// The scripts' random numbers: the program's own generator (0..32767).
int32_t ScriptRand();
// The longest walk-and-repeat: repetitions before an unreachable target is given up.
constexpr int32_t kMaxWalkRepeats = 3000;
