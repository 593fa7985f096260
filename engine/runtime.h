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

void DoScript();
void DoScriptRept();
void check_sample_repeat();
void Object_off_delay();
void ScriptOff();
