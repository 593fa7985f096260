// The script side of the adventure: the dispatchers, the story flags and the story reset.
#pragma once
#include <array>
#include <cstdint>

#include "script/dispatch.h"
#include "script/storyflags.h"

struct ScriptEvent {
  int32_t Loc, Func, Object, Ewes;
};
// Every dispatch made so far (the first 256), for checks of the engine's side.
extern std::array<ScriptEvent, 256> CallFuncRecord;
extern int32_t CallFuncCount;

// What the scripts need once at start-up: the subtitle texts from the CD, and the dispatch trace
// when VORLIX_TRACE=1 asks for it.
void ScriptStartUp();
// The story reset: new-game values, then the first location.
void Init();
