#include "engine/runtime.h"

int32_t Loc = 0, Func = 0, Object = 0, Ewes = 0;
int32_t doscript = 0;
int32_t qelrep = 0;
int32_t qelrepgo = 0;
int32_t qelrepn = 0;
int32_t SaveID = 0;
int32_t AniString = 0;

// The dispatch of events and continuations arrives with the script runtime; the pointer logic
// raises no events yet.
void DoScript() {}
void DoScriptRept() {}
void check_sample_repeat() {}
void Object_off_delay() {}

void ScriptOff() {
  Object = 0;
  Ewes = 0;
}
