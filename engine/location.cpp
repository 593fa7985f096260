#include "engine/location.h"

#include <cstdio>
#include <cstring>

#include "engine/frameloop.h"
#include "engine/palette.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/startup.h"

int32_t oldroom = 0;
int32_t MemReserved = 0;
uint8_t* locbuffer = nullptr;
int32_t BackBuffer = 0;
int32_t roomdelaytimer = 0;
int32_t RoomChange = 0;

namespace {
constexpr int32_t kScreenSaveOffset = 100000;
}

// Until location files are read, entering a location shows an empty picture in the hero palette,
// so that everything drawn over it (pointer, text, icon) can be seen.
void GotoRoom(int32_t room, int32_t, int32_t, int32_t) {
  transfer = 2;
  Loc = room;
  std::memset(PlaneMemory.data(), 0, PlaneMemory.size());
  Pal1 = ZebPal;
  SetZebPal();
  buf2vesascn();
  PaletteFadeOn();
  transfer = 1;
}

void GotoRoomDelay(int32_t, int32_t, int32_t, int32_t) {}

void theroomdelay() {}

void LocationFileName(int32_t room, char* out, int32_t size) {
  const char* form = room < 10 ? "location\\dfile00%i.dat"
                               : (room < 100 ? "location\\dfile0%i.dat" : "location\\dfile%i.dat");
  std::snprintf(out, size_t(size), form, int(room));
}

void copyscrn() {
  if (zebbuffer) std::memcpy(zebbuffer + kScreenSaveOffset, Screen2, size_t(kPlaneSize));
}

void restorescrn() {
  if (zebbuffer) std::memcpy(Screen2, zebbuffer + kScreenSaveOffset, size_t(kPlaneSize));
}

void copyscrnin() {
  if (zebbuffer) std::memcpy(zebbuffer, Screen1, size_t(2 * kPlaneSize));
}

void restorescrnin() {
  if (zebbuffer) std::memcpy(Screen1, zebbuffer, size_t(2 * kPlaneSize));
}

void BlitScreen() { std::memcpy(Screen1, Screen2, size_t(kPlaneSize)); }
