#include "script/script.h"

#include "engine/location.h"
#include "engine/startup.h"

int32_t day = 1;
std::array<ScriptEvent, 256> CallFuncRecord{};
int32_t CallFuncCount = 0;

// No location has handlers yet: every event is recorded and answered with 1.
int32_t CallFunc(int32_t Loc, int32_t Func, int32_t Ewes, int32_t Object) {
  if (CallFuncCount >= 0 && CallFuncCount < int32_t(CallFuncRecord.size()))
    CallFuncRecord[size_t(CallFuncCount)] = {Loc, Func, Object, Ewes};
  if (CallFuncCount < INT32_MAX) ++CallFuncCount;
  return 1;
}

void Init() {
  day = 1;
  GotoRoom(jumperroom, 1, 0, 8);
}
