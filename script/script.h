// The script dispatcher and the story flags.
#pragma once
#include <array>
#include <cstdint>

// The story day, 1 to 3.
extern int32_t day;

struct ScriptEvent {
  int32_t Loc, Func, Object, Ewes;
};
// Every dispatch made so far (the first 256), for checks of the engine's side.
extern std::array<ScriptEvent, 256> CallFuncRecord;
extern int32_t CallFuncCount;

// Dispatches an event to the location's handlers: 0 handled, 1 the location has no handlers,
// 2 no handler matched.
int32_t CallFunc(int32_t Loc, int32_t Func, int32_t Ewes, int32_t Object);
// The story reset: new-game values, then the first location.
void Init();
