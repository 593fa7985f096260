// The script runtime: the pending script event, its dispatch, scheduled continuations.
#pragma once
#include <cstdint>

// The script event, in this order.
extern int32_t Loc, Func, Object, Ewes;
extern int32_t doscript;   // 1 = an event is pending
extern int32_t qelrep;     // kind of the pending continuation, 0 = none
extern int32_t qelrepgo;   // 1 = the continuation is due
extern int32_t qelrepn;
extern int32_t SaveID;
extern int32_t AniString;
// The pending continuation's call: location, event kind, Ewes and Object.
extern int32_t qela, qelb, qelc, qeld;
extern int32_t noscripts;
extern int32_t setsmackflag;     // 1 = a hero animation waits for the next click
extern int32_t checkiresponse;   // result of the last verb dispatch
extern int32_t nofuncs;
extern int32_t InVOn;            // 1 for the rest of the pass in which the inventory closed

void DoScript();
void DoScriptRept();
void check_sample_repeat();
void Object_off_delay();
void ScriptOff();
