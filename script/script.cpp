#include "script/script.h"

#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/startup.h"
#include "engine/subtitles.h"
#include "platform/config.h"

std::array<ScriptEvent, 256> CallFuncRecord{};
int32_t CallFuncCount = 0;

namespace {
bool started = false;
}

void ScriptStartUp() {
  started = true;
  LoadSubtitles(CD(kSubtitleFile));
  if (platform_config().trace) open_debug_file();
}

void Init() {
  if (!started) ScriptStartUp();
  ResetStoryFlags();
  // Location 68 has no leaving row, so the change below sends its leaving event nowhere.
  Loc = 68;
  GotoRoom(jumperroom, 1, 0, 8);
}
