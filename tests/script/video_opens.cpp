#include "tests/script/video_opens.h"

#include <algorithm>
#include <string>

#include "engine/runtime.h"
#include "engine/startup.h"

namespace {

std::vector<VideoOpen>* g_into = nullptr;

// The engine's open hook. (A hero animation is noted when the handler parks it.)
void Note(const VideoOpenCall& call) {
  if (!g_into || !call.fname) return;
  // The handlers name a file on the CD through CD(...): the CD's path comes off, '\' becomes '/'.
  std::string file = call.fname;
  const std::string root = cdpath.data();
  if (file.compare(0, root.size(), root) == 0) file.erase(0, root.size());
  std::replace(file.begin(), file.end(), '\\', '/');
  g_into->push_back({call.kind, Loc, file, call.x, call.y, call.width, call.height});
}

}  // namespace

void record_video_opens(std::vector<VideoOpen>* into) {
  g_into = into;
  smack_set_open_hook(into ? Note : nullptr);
}
