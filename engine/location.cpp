#include "engine/location.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/anims.h"
#include "engine/daycycle.h"
#include "engine/frameloop.h"
#include "engine/hero.h"
#include "engine/herodraw.h"
#include "engine/herofile.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/palette.h"
#include "engine/depthscale.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/savefile.h"
#include "engine/screen.h"
#include "engine/smack.h"
#include "engine/sound.h"
#include "engine/sprites.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "engine/walk.h"
#include "platform/clock.h"
#include "platform/dosfs.h"
#include "script/script.h"

int32_t oldroom = 0;
int32_t MemReserved = 0;
uint8_t* locbuffer = nullptr;
size_t LocBufferSize = 0;
int32_t OBJNUMBUFFER = 0, ObjectBuffer = 0, BackBuffer = 0, WalkBuffer = 0;
LocationFile CurrentLocation;
int32_t roomdelaytimer = 0;
int32_t RoomChange = 0;
int32_t RoomNum = 0, HotSpot = 0, Direction = 0, Speed = 0;
float speeds = 0.0f;
int32_t noanimprint = 0;
int32_t closeit = 0;
std::array<char, 32> fBuff{};

namespace {

constexpr int32_t kScreenSaveOffset = 100000;
// Passes of the video slots allowed for every started video to deliver its first frame: a
// decoder that never does must not hang the location change.
constexpr int32_t kFirstFramePasses = 500;

[[noreturn]] void LocationError(const std::string& why) {
  std::string message = std::string(fBuff.data()) + ": " + why;
  end(message.c_str());
}

// Reads, checks and loads the location file named in fBuff (the planes, the floor and walk
// blocks, the perspective record and a fresh object section).
void LoadLocation(int32_t room, int32_t hotsp, int32_t speed) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadLocationBytes(CD(fBuff.data()), bytes, error)) end(error.c_str());
  LocationFile file;
  if (!ParseLocationFile(bytes.data(), bytes.size(), file, error)) LocationError(error);
  if (!CheckLocationEntry(room, hotsp, speed, file, error)) LocationError(error);

  LoadLocationPlanes(bytes.data(), bytes.size(), file);
  OBJNUMBUFFER = file.objects;
  ObjectBuffer = int32_t(file.object_buffer);
  BackBuffer = int32_t(file.back_buffer);
  WalkBuffer = int32_t(file.walk_buffer);
  B1 = ScaleInfo[1];
  F1 = ScaleInfo[3];
  B2 = ScaleInfo[4];
  F2 = ScaleInfo[5];

  const size_t length = ObjectSectionSize(bytes.size(), file);
  locbuffer = static_cast<uint8_t*>(mem_alloc_game(uint32_t(length)));
  if (locbuffer == nullptr) {
    MemReserved = 0;
    end("Could not allocate locbuffer");
  }
  MemReserved = 1;
  LocBufferSize = length;
  std::memcpy(locbuffer, bytes.data() + file.object_buffer, length);
  CurrentLocation = file;
}

void ReadLocationPalette() {
  DosFile* f = dos_fopen(CD(fBuff.data()), "rb");
  if (f == nullptr) {
    dos_chdir(cdpath.data());
    f = dos_fopen(CD(fBuff.data()), "rb");
  }
  if (f == nullptr) end("Could not do palettes");
  dos_fseek(f, long(BackBuffer), 0);
  dos_fread(Pal1.data(), 1, Pal1.size(), f);
  dos_fclose(f);
}

// The last frame of the old location, composed as the frame loop does it, then presented.
void LastOldFrame() {
  if (start == 1) ComposeOneFrame();
  putblox();
}

}  // namespace

void LocationFileName(int32_t room, char* out, int32_t size) {
  const char* form = room < 10 ? "location\\dfile00%i.dat"
                               : (room < 100 ? "location\\dfile0%i.dat" : "location\\dfile%i.dat");
  std::snprintf(out, size_t(size), form, int(room));
}

void NumToASCIIForLoc(int32_t room, int32_t facing, int32_t speed) {
  ResetWalk(facing, speed);
  Loc = room;
  Func = Object = Ewes = 0;
  ZebOff = 0;
  for (int32_t s = 0; s <= kChoiceSlotLast; ++s) TextSlots[size_t(s)].timer = 0;
  MouseMessage = 0;
  Dialog = 0;
  ClickID = 0;
  clickidold = 0;
  PanelState = -1;
  PanOn = 0;
  IsOnX = IsOnY = 0;
  l_button = r_button = 2;
  ObjectOn = 0;
  sprtpoint.width = 50;
  sprtpoint.height = 35;
  CANCELOBJECTLIST.fill(0);
  FloorAreaOff.fill(0);
}

void SetZebCoords(int32_t hotsp) {
  ZebyX = WaypointX(hotsp);
  ZebyY = WaypointY(hotsp);
  CursorType = 0;
  sprtinvent.x = -1;
  ScriptMode = 0;
  Func = 11;
}

void floor_set() { FloorAreaOff.fill(0); }

void ReadLocData() {
  std::memcpy(Screen1, Screen2, size_t(kPlaneSize));
  SetZebPal();
}

void GotoRoom(int32_t room, int32_t hotsp, int32_t direction, int32_t speed) {
  if (gameset == 3) {   // back from the 3D section: always the gallery door
    room = 1;
    hotsp = 0;
    direction = 78;
    speed = 5;
  }
  if (loopsoundset == 1) {
    stopas(0);
    killsample(AM_SOUND);
    loopsoundset = 0;
  }
  setsmackflag = 0;

  // The location in Loc says goodbye before anything of it is freed: the one on screen, or after
  // a load the saved one, which the load put into Loc.
  Func = 12;
  Object = Ewes = 0;
  CallFunc(Loc, 12, 0, 0);
  doscript = 0;
  reset_exit_points();
  Func = 0;

  a_new_dawn();
  if (scriptsnewday == 2) {
    room = 65;
    hotsp = 0;
    direction = 0;
    speed = 5;
    scriptsnewday = 0;
  }
  Hspot = HotSpot = hotsp;
  Room = RoomNum = room;
  Dir = Direction = direction;
  Speedok = Speed = speed;
  speeds = float(speed);
  transfer = 2;

  if (noanimprint == 0) LastOldFrame();
  Spin = 0;
  noanimprint = 0;
  zeb_gfx_off = 0;
  outopt = 0;
  frominfo = 0;

  ClearClick();
  if (MemReserved == 1) {
    mem_free_game(locbuffer);
    locbuffer = nullptr;
  }
  MemReserved = 0;
  LocBufferSize = 0;
  CurrentLocation = LocationFile{};
  CloseSmack();
  CloseSmacks();
  // A continuation of the old location must not fire in the new one (nor freeze the pointer,
  // which takes no clicks while one is pending).
  ClearContinuation();

  PaletteFadeOff();
  soundqon = 0;
  discotime = -1;
  roomdelaytimer = 0;
  TextWithAni = 0;
  AniZebOff = 0;
  AnimDelayOff = 0;
  AniString = 0;
  NumToASCIIForLoc(room, direction, speed);

  if (room < 0 || room > kLastRoom) {
    char message[80];
    std::snprintf(message, sizeof message, "Location %d is not a location number (0-130)!", int(room));
    end(message);
  }
  LocationFileName(room, fBuff.data(), int32_t(fBuff.size()));
  LoadLocation(room, hotsp, speed);

  SetZebCoords(hotsp);
  ReadHeroFile();
  UnpackJTable();
  SetAnimationTables(locbuffer, LocBufferSize, CurrentLocation);
  MakeScaleTables(HeroFrameWidth, HeroFrameHeight);
  DoMouse();
  MakeZTable();
  DoMaskTable();
  CalcScaleHieght();
  DoLocScaleTable();
  CalcScaleWidth();
  ResetClickAreaScreen();

  // The new location sets itself up before its palette is read, so that what it stamps on the
  // background is drawn while the screen is dark.
  doscript = 1;
  noscripts = 1;
  DoScript();
  ReadLocationPalette();
  floor_set();
  ReadLocData();

  mouseset();
  mouseread();
  ReadMouse();
  DoMouse();
  InterruptTransStuff();
  IntDoTableTransfer();
  for (int32_t pass = 0; pass < kFirstFramePasses; ++pass) {
    PrintAnim();
    if (CheckFirstFrame() == 1) break;
    platform_yield();   // the clock wakes when a video's frame falls due
  }

  BackReplace();
  PrintAnimations();
  SpriteFirstPrint(zebbuffer);
  InterruptMoveStuff();
  InterruptTransStuff();
  IntDoTableTransfer();
  SpritePrint();
  UpdateVidScreen();
  buf2vesascn();
  PaletteFadeOn();

  ChangeAniCount = 1;
  transfer = 1;
  closeit = 0;
  if (qelrep == 5) qelrepgo = 1;
  ScriptOff();
  Func = 0;
}

void GotoRoomDelay(int32_t room, int32_t hotsp, int32_t direction, int32_t speed) {
  stopallsound();
  Hspot = HotSpot = hotsp;
  Room = RoomNum = room;
  Dir = Direction = direction;
  Speedok = Speed = speed;
  speeds = float(speed);
  transfer = 2;
  RoomChange = 2;
}

void theroomdelay() {
  if (RoomChange == 3 && roomdelaytimer == 0) {
    RoomChange = 0;
    GotoRoom(RoomNum, HotSpot, Direction, Speed);
  }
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

void ClearScreen() { std::memset(Screen1, 0, size_t(kPlaneSize)); }
