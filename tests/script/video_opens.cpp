#include "tests/script/video_opens.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/runtime.h"
#include "engine/startup.h"

namespace {

std::vector<VideoOpen>* g_into = nullptr;

void Note(VideoOpen::Kind kind, const char* path, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (!g_into || !path) return;
  // The handlers name a file on the CD through CD(...): the CD's path comes off, '\' becomes '/'.
  std::string file = path;
  const std::string root = cdpath.data();
  if (file.compare(0, root.size(), root) == 0) file.erase(0, root.size());
  std::replace(file.begin(), file.end(), '\\', '/');
  g_into->push_back({kind, Loc, file, x, y, w, h});
}

}  // namespace

void record_video_opens(std::vector<VideoOpen>* into) { g_into = into; }

// The linker sends the handlers' calls here (-Wl,--wrap=<the engine's names>); the engine's own
// functions are the __real_ ones. (A hero animation is noted when the handler parks it.)
extern "C" {
void __real__Z9OpenSmackiPKcii(int32_t n, const char* f, int32_t x, int32_t y);
void __real__Z12OpenSmackBufiPKciiiii(int32_t n, const char* f, int32_t x, int32_t y, int32_t w, int32_t h,
                                      int32_t s);
void __real__Z13SetBackgroundPKcii(const char* f, int32_t x, int32_t y);
void __real__Z19SetBackgroundSpritePKciiii(const char* f, int32_t x, int32_t y, int32_t w, int32_t h);

void __wrap__Z9OpenSmackiPKcii(int32_t n, const char* f, int32_t x, int32_t y) {
  Note(VideoOpen::kRoom, f, x, y, 0, 0);
  __real__Z9OpenSmackiPKcii(n, f, x, y);
}
void __wrap__Z12OpenSmackBufiPKciiiii(int32_t n, const char* f, int32_t x, int32_t y, int32_t w, int32_t h,
                                      int32_t s) {
  Note(VideoOpen::kBuffered, f, x, y, w, h);
  __real__Z12OpenSmackBufiPKciiiii(n, f, x, y, w, h, s);
}
void __real__Z8SetSmackPKciiiiiiiiii(const char* f, int32_t x, int32_t y, int32_t w, int32_t h, int32_t a,
                                     int32_t n, int32_t z, int32_t ex, int32_t ey, int32_t ed);
void __wrap__Z8SetSmackPKciiiiiiiiii(const char* f, int32_t x, int32_t y, int32_t w, int32_t h, int32_t a,
                                     int32_t n, int32_t z, int32_t ex, int32_t ey, int32_t ed) {
  Note(VideoOpen::kHero, f, x, y, w, h);
  __real__Z8SetSmackPKciiiiiiiiii(f, x, y, w, h, a, n, z, ex, ey, ed);
}
void __wrap__Z13SetBackgroundPKcii(const char* f, int32_t x, int32_t y) {
  Note(VideoOpen::kStamp, f, x, y, 0, 0);
  __real__Z13SetBackgroundPKcii(f, x, y);
}
void __wrap__Z19SetBackgroundSpritePKciiii(const char* f, int32_t x, int32_t y, int32_t w, int32_t h) {
  Note(VideoOpen::kSpriteStamp, f, x, y, w, h);
  __real__Z19SetBackgroundSpritePKciiii(f, x, y, w, h);
}
}
