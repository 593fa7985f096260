#include "engine/runtime.h"

#include "engine/inventory.h"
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
int32_t InVOn = 0;

// Hands the pending event to the dispatcher. The default replies to unmatched verbs, parked hero
// animations and continuations arrive with the script runtime.
void DoScript() {
  if (InVOn == 0 && ObjectOn == 1) {
    Ewes = TheObject;
    CallFunc(Loc, Func, Ewes, Object);
  }
  InVOn = 0;
  if (doscript != 1) return;
  if (Func != 0) {
    nofuncs = 0;
    checkiresponse = CallFunc(Loc, Func, Ewes, Object);
  }
  checkiresponse = 0;
  doscript = 0;
  ScriptOff();
  nofuncs = 1;
}
void DoScriptRept() {}
void check_sample_repeat() {}
void Object_off_delay() {}

void ScriptOff() {
  Object = 0;
  Ewes = 0;
}
