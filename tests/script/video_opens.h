// Records the room videos and stamps the location handlers open, with the place the engine is
// given for each: while a recorder is set it is the engine's open hook (smack_set_open_hook), and
// every opening call is noted before it goes on.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/smack.h"

struct VideoOpen {
  VideoOpenCall::Kind kind;
  int32_t location;     // the location the engine is in when the call is made
  std::string file;     // as the handler names it (the CD drive and folder prefix taken off)
  int32_t x, y;         // the rectangle's top-left corner on the screen
  int32_t width, height;   // given by the buffered and sprite calls, else 0
};

// Starts (a list) or stops (null) noting the calls.
void record_video_opens(std::vector<VideoOpen>* into);
