/*
 * Brings the game up, hands control to the frame loop and takes everything down again on the way
 * out. zeb_main runs zeb_start, then Init, then FrameLoop; a fatal error at start-up or in a file
 * read goes through end, which calls Shutdown before leaving. The flags zeb_flag, MemReserved and
 * keyboard_vector_kept record what has been acquired, so Shutdown works from a half-finished start
 * too. Key codes arrive through keyint, which fills currentkey, currentkeys and a small queue read
 * by TakeTypedKey.
 */
#include "engine/startup.h"

#include <cstddef>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/daycycle.h"
#include "engine/frameloop.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/palette.h"
#include "engine/pointer.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/smack.h"
#include "engine/sound.h"
#include "engine/sprites.h"
#include "engine/text.h"
#include "platform/clock.h"
#include "platform/dosfs.h"
#include "platform/keyboard.h"
#include "platform/memory.h"
#include "platform/mouse.h"
#include "platform/platform.h"
#include "platform/ports.h"
#include "platform/video.h"
#include "screens/screens.h"
#include "script/script.h"

int32_t jumperroom = 0;
int32_t doomend = 0;
int32_t gameset = 0;
int32_t start = 0;
std::array<char, 70> path{};
std::array<char, 70> cdpath{};
// Holds the result of CD, so the next call to CD overwrites it.
std::array<char, 100> cdfilepath{};
uint8_t* zebbuffer = nullptr;
int32_t zeb_flag = 0;
int32_t pnosound = 0;
int32_t text_on = 0;
int32_t texton = 0;
volatile uint8_t currentkey = 0;
volatile uint8_t currentkeys = 0;
volatile int32_t DelayTimer = 0;

std::array<uint8_t, 768> ZebPal{};
std::array<uint8_t, 2304> InventBuffer{};
std::array<uint8_t, 24600> PointBuffer{};
std::array<uint8_t, 18490> Inter1Buffer{};
std::array<uint8_t, 456> InterEyesGFX{};
std::array<uint8_t, 380> InterMouthGFX{};
std::array<uint8_t, 324> InterLHandGFX{};
std::array<uint8_t, 324> InterRHandGFX{};
std::array<uint8_t, 1160> InterFeetGFX{};
std::array<uint8_t, 6216> InterMessageGFX{};
std::array<uint8_t, 9620> EyesAnim{};
std::array<uint8_t, 15392> MouthAnim{};
std::array<uint8_t, 13468> LHandAnim{};
std::array<uint8_t, 13468> RHandAnim{};
std::array<uint8_t, 7696> FeetAnim{};

// Takes the size from the buffer, so a file is never read past the end of its array.
#define RESIDENT(name, buffer) ResidentFile{name, buffer.data(), int32_t(buffer.size())}
const std::array<ResidentFile, 15> kResidentFiles = {
    RESIDENT("gfx\\palette\\zeb.pal", ZebPal),
    RESIDENT("gfx\\mouse\\invent.bin", InventBuffer),
    RESIDENT("gfx\\mouse\\point.bin", PointBuffer),
    RESIDENT("gfx\\mouse\\inter1.bin", Inter1Buffer),
    RESIDENT("gfx\\mouse\\eyes.bin", InterEyesGFX),
    RESIDENT("gfx\\mouse\\mouth.bin", InterMouthGFX),
    RESIDENT("gfx\\mouse\\lhand.bin", InterLHandGFX),
    RESIDENT("gfx\\mouse\\rhand.bin", InterRHandGFX),
    RESIDENT("gfx\\mouse\\feet.bin", InterFeetGFX),
    RESIDENT("gfx\\mouse\\write.bin", InterMessageGFX),
    RESIDENT("gfx\\mouse\\act1.bin", EyesAnim),
    RESIDENT("gfx\\mouse\\act5.bin", MouthAnim),
    RESIDENT("gfx\\mouse\\act3.bin", LHandAnim),
    RESIDENT("gfx\\mouse\\act4.bin", RHandAnim),
    RESIDENT("gfx\\mouse\\act2.bin", FeetAnim),
};
#undef RESIDENT

namespace {

constexpr int32_t kLocations = 131;

KeyboardHandler kept_keyboard_handler = nullptr;
// A flag of its own, because the kept handler may itself be null.
bool keyboard_vector_kept = false;

// Slots are stopped before the players are closed. Each buffer is freed under its flag and the
// flag then cleared, so a second call does not free it again.
void Shutdown() {
  for (int32_t k = 1; k <= kAnimSlots; ++k) StopSmack(k);
  CloseSmack();
  CloseSmacks();
  stopkeyint();
  ShutdownSoundKit();
  if (zeb_flag == 1) {
    mem_free_game(zebbuffer);
    zebbuffer = nullptr;
    zeb_flag = 0;
  }
  if (MemReserved == 1) {
    mem_free_game(locbuffer);
    locbuffer = nullptr;
  }
  MemReserved = 0;
}

void SoundSetupNotice() {
  std::fputs("\n\n\n", stdout);
  std::fputs("Could not open sound setup file press any key to\n", stdout);
  std::fputs("play game with no sound or press \"CRTL+C\" to end\n", stdout);
  std::fputs("game and then type setsound to configur sound setup", stdout);
  std::fputs("\n\n\n\n\n", stdout);
  std::fflush(stdout);
  // Works because startkeyint has not run yet: keyint reads the port itself and does not pass keys
  // on to the old handler.
  keyboard_bios_read();
}

}  // namespace

// The message is printed after the old video mode is back, so it can be read. Callers such as
// read_file_bytes_off carry on as if this never returns; with a file that failed to open they
// would go on to use a null handle.
void end(const char* string, int32_t code) {
  stopas(0);
  loopsoundset = 0;
  stopallsound();
  PaletteGet();
  PaletteFadeOff();
  Shutdown();
  vesamodeold();
  std::fputs(string, stdout);
  std::fputc('\n', stdout);
  platform_exit(code);
}

// Unlike end, prints no message and hands doomnumxx on as the exit code.
void endgame(int32_t doomnumxx) {
  Pal1.fill(0);
  PaletteBlank();
  stopas(0);
  loopsoundset = 0;
  stopallsound();
  PaletteGet();
  PaletteFadeOn();
  Shutdown();
  setmode();
  PaletteBlank();
  vesamodeold();
  platform_exit(doomnumxx);
}

// Also changes the current directory to cdpath, so relative names resolve there afterwards. The
// two parts are joined without a separator, so cdpath has to bring its own before names like those
// in kResidentFiles.
char* CD(const char* filepath) {
  dos_chdir(cdpath.data());
  std::snprintf(cdfilepath.data(), cdfilepath.size(), "%s%s", cdpath.data(), filepath);
  return cdfilepath.data();
}

void read_file_bytes(const char* f_name, void* buffer, int32_t num_bytes) {
  read_file_bytes_off(f_name, 0, buffer, num_bytes);
}

void read_file_bytes_off(const char* f_name, int32_t offset, void* buffer, int32_t num_bytes) {
  char message[256];
  DosFile* f = dos_fopen(f_name, "rb");
  if (!f) {
    std::snprintf(message, sizeof message, "\nCannot open file %s\n", f_name);
    end(message);
  }
  if (offset != 0 && dos_fseek(f, long(offset), 0) != 0) {
    // The text is built before dos_fclose, which could change errno.
    std::snprintf(message, sizeof message, "   Error setting file pos. File : %s\n      %s", f_name,
                  std::strerror(errno ? errno : EINVAL));
    dos_fclose(f);
    end(message);
  }
  // A file shorter than asked leaves the rest of the buffer as it was.
  dos_fread(buffer, 1, size_t(num_bytes > 0 ? num_bytes : 0), f);
  // Tells a real read error from a plain end of file, which is accepted.
  if (dos_ferror(f)) {
    std::snprintf(message, sizeof message, "   Error reading file : %s\n      %s", f_name,
                  std::strerror(errno ? errno : EIO));
    dos_fclose(f);
    end(message);
  }
  dos_fclose(f);
}

void* mem_alloc_game(uint32_t size_mem) { return platform_alloc(size_mem); }
void mem_free_game(void* ret_point) { platform_free(ret_point); }

// Keeps the animations running while it waits for DelayTimer to reach delay; zero or less returns
// at once.
void TimeDelay(int32_t delay) {
  DelayTimer = 0;
  while (delay > DelayTimer) {
    PrintAnim();
    platform_yield();
  }
}

int32_t startmouse() {
  MouseRegs m;
  m.ax = 0;
  mouse_int33(m);
  return int32_t(m.ax);
}

namespace {
// Ring of 16 codes: typed_first is the oldest, and new ones go typed_count places after it,
// wrapping round.
std::array<uint8_t, 16> typed{};
size_t typed_first = 0, typed_count = 0;
}  // namespace

// 0 means empty and cannot be mistaken for a key, since keyint does not queue 0.
uint8_t TakeTypedKey() {
  if (typed_count == 0) return 0;
  const uint8_t code = typed[typed_first];
  typed_first = (typed_first + 1) % typed.size();
  --typed_count;
  return code;
}

void ForgetTypedKeys() { typed_first = typed_count = 0; }

// Both key variables are cleared first, so at most one holds the latest code. Codes from 0x80 up
// are releases: pressing 0x1E queues it, while its release 0x9E just lands in currentkey. With
// typed_first = 14 and three codes waiting, the next goes to (14 + 3) % 16 = 1.
void keyint() {
  currentkey = 0;
  currentkeys = 0;
  uint8_t code = port_in8(0x60);
  if (code == 0xE0) code = 0;   // the byte after the prefix reads like the plain key
  if (code == 0x3C) currentkeys = code;
  else currentkey = code;
  if (code != 0 && code < 0x80 && typed_count < typed.size())   // a full buffer drops new keys
    typed[(typed_first + typed_count++) % typed.size()] = code;
  // Signals end of interrupt to the interrupt controller; without it no further key interrupts
  // would come.
  port_out8(0x20, 0x20);
}

void startkeyint() {
  kept_keyboard_handler = keyboard_get_handler();
  keyboard_vector_kept = true;
  keyboard_set_handler(&keyint);
}

void stopkeyint() {
  if (!keyboard_vector_kept) return;
  keyboard_set_handler(kept_keyboard_handler);
  keyboard_vector_kept = false;
}

void ReadStartArguments(int argc, char** argv) {
  if (argc >= 2 && argv[1]) {
    // As "%i": leading blanks, a sign, then decimal, octal after 0 or hexadecimal after 0x.
    char* stop = nullptr;
    errno = 0;
    long long v = std::strtoll(argv[1], &stop, 0);
    // Text without a number leaves jumperroom alone, and "12abc" gives 12. The low 32 bits are
    // kept, and zeb_start checks the range afterwards.
    if (stop != argv[1]) jumperroom = int32_t(uint32_t(uint64_t(v)));
  }
  if (argc >= 3 && argv[2] && std::strcmp(argv[2], "doomend") == 0) {
    doomend = 1;
    gameset = 3;
  }
}

// Fills the global path and cdpath, so it must come before the first CD.
InstallInfoResult ReadInstallInfo(const char* name) { return ReadInstallInfo(name, path, cdpath); }

void zeb_start(int argc, char** argv) {
  platform_start(argc, argv);
  SMACKSETMEMORY(RADMALLOC, RADFREE);
  dial1f = 48;
  if (startmouse() == 0) end("Mouse driver is not installed....  Please install a DOS mouse driver!\n");

  ReadStartArguments(argc, argv);
  if (jumperroom < 0 || jumperroom >= kLocations) {
    char message[96];
    std::snprintf(message, sizeof message, "Start location %d is not a location number (0-130)!",
                  int(jumperroom));
    end(message);
  }

  zebbuffer = static_cast<uint8_t*>(mem_alloc_game(kZebBufferSize));
  if (!zebbuffer) {
    zeb_flag = 0;
    end("Could not allocate enough memory for zebbuffer");
  }
  zeb_flag = 1;

  // This name and dig.ini are relative, so both are looked up before CD changes the directory.
  if (!dos_exists("ip.dat")) end("Vorlix - can only be run from within it's installed directory!");
  if (InstallInfoResult r = ReadInstallInfo("ip.dat"); r != InstallInfoResult::Ok)
    end(InstallInfoMessage(r));

  if (!dos_exists("dig.ini")) {
    SoundSetupNotice();
    pnosound = text_on = texton = 1;
  } else {
    pnosound = text_on = texton = 0;
  }

  for (const ResidentFile& r : kResidentFiles) read_file_bytes(CD(r.name), r.buffer, r.size);

  setvesa(0x101);
  SVGADETECT(1);
  SVGASETUP(640, 480);
  SVGASETGRAPH();
  transfer = 2;
  InitSpriteDescs();
  InitTextSlots();
  mouseset();
  MakeMultTables();
  // Comes after the sound notice, which still needs the BIOS to receive its key.
  startkeyint();
  initsound();
  initint();
  ZebSeedRandom(128);
  GraphicsMemSet();
  banksetup();
  PaletteFadeOff();
  WorkoutCharOffsets();
  zebmoney = 2;
  transfer = 0;
  dowarp = 0;
  start = 0;
  qelrep = 0;
  MemReserved = 0;
  InventOn = 0;
  Loc = 92;
}

void zeb_main(int argc, char** argv) {
  zeb_start(argc, argv);
  Init();
  start = 1;
  scriptsnewday = 0;
  dayhits = 0;
  switchy = 0;
  // Keeps the 3 that ReadStartArguments sets for "doomend"; other values go back to 0.
  if (gameset != 3) gameset = 0;
  FrameLoop();
}
