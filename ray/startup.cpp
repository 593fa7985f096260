/*
 * Brings the program up in one fixed sequence, then hands control to the main loop. Three flags
 * record the sound, mouse and graphics steps as they are taken, and ShutdownSystem reads them, so
 * an exit halfway through start-up undoes just what was done. Both exit routines shut down before
 * they print, so the message appears after the return to text mode. The pool must exist before
 * buffers are taken from it, and the buffers before pictures are loaded into them.
 */
#include "ray/startup.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/lowmem.h"
#include "platform/platform.h"
#include "ray/draw.h"
#include "ray/fixed.h"
#include "ray/doors.h"
#include "ray/enemies.h"
#include "ray/hands.h"
#include "ray/input.h"
#include "ray/level.h"
#include "ray/mainloop.h"
#include "ray/objects.h"
#include "ray/palette.h"
#include "ray/panel.h"
#include "ray/player.h"
#include "ray/pool.h"
#include "ray/rng.h"
#include "ray/screen.h"
#include "ray/sound.h"

uint8_t levelSet = 0;
uint8_t noGraphics = 0;
int tickTimer = -1;
bool soundStarted = false, mouseInstalled = false, graphicsModeSet = false;

namespace {

constexpr int32_t kPoolSize = 5120000;
char argumentBuffer[81];

// An 8-bit mode in EAX leaves AH at 0, which selects the BIOS video function that sets the mode.
void SetMode(uint8_t mode) {
  RealModeRegs r{};
  r.eax = mode;
  display_int10(r);
}

// 4000 bytes cover 80 x 25 cells of two bytes each, character and attribute.
void ClearColourText() {
  uint8_t* text = lowmem(0xB8000);
  for (int i = 0; i < 4000; ++i) text[i] = 0;
}

}  // namespace

// Each flag is cleared once its step is undone, so a second call repeats nothing but
// RestoreKeyboard, which has no flag.
void ShutdownSystem() {
  RestoreKeyboard();
  if (graphicsModeSet) {
    SetMode(0x03);
    graphicsModeSet = false;
  }
  if (mouseInstalled) {
    ResetMouseDriver();
    mouseInstalled = false;
  }
  // The tick timer is registered only after soundStarted is set, so this branch covers it too.
  if (soundStarted) {
    ShutdownSound();
    clock_timer_release_all();
    tickTimer = -1;
    soundStarted = false;
  }
}

void ExitProgram(int code, const char* msg) {
  ShutdownSystem();
  if (msg != nullptr) std::fputs(msg, stdout);
  std::fflush(stdout);
  platform_exit(code);
}

void FatalExit(const char* msg) {
  ShutdownSystem();
  if (msg != nullptr) std::printf("\n%s\n", msg);
  std::fflush(stdout);
  platform_exit(186);
}

// Text after the digits is ignored: "226abc" gives 226, and text with no digits gives 0.
int32_t ParseLevelArgument(const char* text) {
  const char* p = text;
  while (*p != 0 && std::isspace(static_cast<unsigned char>(*p))) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  int64_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    // Pinning the value at 2147483648 keeps the next multiplication by 10 well inside 64 bits,
    // however many digits follow.
    value = value * 10 + (*p - '0');
    if (value > 0x7FFFFFFF) value = int64_t(0x7FFFFFFF) + 1;   // saturated: no level number
  }
  if (negative) value = -value;
  if (value > 0x7FFFFFFF) return 0x7FFFFFFF;
  if (value < -0x7FFFFFFF) return -0x7FFFFFFF;
  return int32_t(value);
}

// The first two sizes match the pictures loaded later: 10240 is 320 x 32 and 48 is 8 x 6. A
// failure returns without giving back earlier buffers, as the caller then ends the program.
bool AllocFixedBuffers() {
  panelImage = static_cast<uint8_t*>(PoolAlloc(10240));
  notchImage = static_cast<uint8_t*>(PoolAlloc(48));
  if (panelImage == nullptr || notchImage == nullptr) return false;
  for (int s = 0; s < kTextureSlots; ++s) {
    textureData[s] = static_cast<uint8_t*>(PoolAlloc(kTextureBytes));
    if (textureData[s] == nullptr) return false;
    textureSlot[s] = {};
  }
  backBuffer = static_cast<uint8_t*>(PoolAlloc(kBackBufferBytes));
  saveBuffer = static_cast<uint8_t*>(PoolAlloc(64000));
  if (backBuffer == nullptr || saveBuffer == nullptr) return false;
  std::memset(backBuffer, 0, 64000);
  return true;
}

void StartRay(int argc, char** argv) {
  ClearColourText();
  // The tick count starts at 0, as at power-on: every tick stamp reset here and below (frame,
  // AI, weapon, face) is taken against it.
  ResetInputState();
  ResetPlayerState();
  ResetFace();
  SeedRandom(1);

  if (argc < 2) ExitProgram(0, nullptr);
  // 80 characters and the closing 0 exactly fill argumentBuffer, so the copy below cuts nothing
  // off.
  if (std::strlen(argv[1]) > 80) FatalExit("Error: Command-line parameters too long");
  std::snprintf(argumentBuffer, sizeof argumentBuffer, "%s", argv[1]);
  const int32_t level = ParseLevelArgument(argumentBuffer);
  if (argc > 2 && (std::strcmp(argv[2], "no_g") == 0 || std::strcmp(argv[2], "NO_G") == 0))
    noGraphics = 1;
  if (level != 93 && level != 226) ExitProgram(0, nullptr);
  levelSet = level == 93 ? 0 : 1;

  // Set before the call, so that any later exit also runs the sound shutdown.
  soundStarted = true;
  InitSound();
  ResetDoors();
  mapOn = 0;
  if (InitMemPool(kPoolSize) == 0) ExitProgram(0, "cant allocate main chunk\n");
  AllocPanelFonts();
  LoadPanelFonts();
  LoadSoundSet(levelSet);

  currentWeapon = 0;
  keysOwned = 0;
  ResetMainLoopState();
  floorLevel = 128 * kFixOne;
  ceilingLevel = 224 * kFixOne;

  if (InitMouse() == 0) ExitProgram(1, "Mouse NOT installed...\n");
  // Set only after InitMouse succeeds, so the exit above does not reset a driver that was not
  // found.
  mouseInstalled = true;
  lastPointerX = pointerX;
  lastPointerY = pointerY;
  ClearMonoScreen();

  AllocHandAnim();
  LoadHandAnim(HandsFile(levelSet, 0));
  LoadFont("small.dat");
  for (auto& t : textureSlot) t.present = 0;
  if (!AllocFixedBuffers()) FatalExit("Error: Could not allocate memory for the frame buffers");
  BuildTables();
  if (noGraphics == 0) {
    SetMode(0x13);
    graphicsModeSet = true;
  }
  LoadPcc("zebpan.pcc", panelImage, 320, 32);
  LoadPcc("nipnip.pcc", notchImage, 8, 6);
  // Records the pool level with the fixed buffers in place and the level not yet loaded.
  poolMark = poolUsed;
  ResetObjects();
  ResetEnemies();
  LoadLevel(LevelFileName(levelSet));
  ceilingTexture = 9;
  floorTexture = levelSet == 0 ? 11 : 10;
  SetupPlasma();
  turnLeftHeld = 0;
  turnRightHeld = 0;
  GetPalette(0, 256, levelPalette.data());
  InstallKeyboard();
  // The timer starts after the level and keyboard are ready, so TimerTick does not run during
  // loading.
  tickTimer = clock_timer_register(TimerTick);
  clock_timer_set_frequency(tickTimer, 400);
  clock_timer_start(tickTimer);
  PlayAmbience(sampleAmbience, 63, 1);
  SetMessage(levelSet == 0 ? "You will need to find 7 CD's and the clue to escape !!"
                           : "You will need to find and kill carlos to win !!",
             1024);
}

void RayMain(int argc, char** argv) {
  StartRay(argc, argv);
  RunMainLoop();
}
