// Program start-up and shutdown of zeb, and the small services the whole engine uses: the asset
// path builder, whole-block file reads, the game allocator, the
// tick wait, the mouse-driver reset and the keyboard interrupt handler.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "common/radmem.h"

#include "common/ipdat.h"

extern int32_t jumperroom;
extern int32_t doomend;
extern int32_t gameset;
extern int32_t start;
extern std::array<char, 70> path;
extern std::array<char, 70> cdpath;
extern std::array<char, 100> cdfilepath;
extern uint8_t* zebbuffer;
extern int32_t zeb_flag;
extern int32_t pnosound;
extern int32_t text_on;
extern int32_t texton;
extern volatile uint8_t currentkey;
extern volatile uint8_t currentkeys;
extern volatile int32_t DelayTimer;

constexpr int32_t kZebBufferSize = 629754;

// The resident graphics, loaded once at start-up.
extern std::array<uint8_t, 768> ZebPal;
extern std::array<uint8_t, 2304> InventBuffer;
extern std::array<uint8_t, 24600> PointBuffer;
extern std::array<uint8_t, 18490> Inter1Buffer;
extern std::array<uint8_t, 456> InterEyesGFX;
extern std::array<uint8_t, 380> InterMouthGFX;
extern std::array<uint8_t, 324> InterLHandGFX;
extern std::array<uint8_t, 324> InterRHandGFX;
extern std::array<uint8_t, 1160> InterFeetGFX;
extern std::array<uint8_t, 6216> InterMessageGFX;
extern std::array<uint8_t, 9620> EyesAnim;
extern std::array<uint8_t, 15392> MouthAnim;
extern std::array<uint8_t, 13468> LHandAnim;
extern std::array<uint8_t, 13468> RHandAnim;
extern std::array<uint8_t, 7696> FeetAnim;

struct ResidentFile {
  const char* name;   // relative to the CD root
  uint8_t* buffer;
  int32_t size;
};
// The resident files in loading order.
extern const std::array<ResidentFile, 15> kResidentFiles;

// Start-up up to the story reset: the machine, the install file, the resident files, the
// display, the timers and the engine's first values.
void zeb_start(int argc, char** argv);
// The program: start-up, the story reset, then the frame loop; never returns.
[[noreturn]] void zeb_main(int argc, char** argv);

// Orderly shutdown: prints `string` and a line end, exits with `code` (0 but for the few errors
// that have a code of their own).
[[noreturn]] void end(const char* string, int32_t code = 0);
// Shutdown without a message, exit code doomnumxx (the hand-over to the 3D section).
[[noreturn]] void endgame(int32_t doomnumxx);

char* CD(const char* filepath);
void read_file_bytes(const char* f_name, void* buffer, int32_t num_bytes);
void read_file_bytes_off(const char* f_name, int32_t offset, void* buffer, int32_t num_bytes);
void* mem_alloc_game(uint32_t size_mem);
void mem_free_game(void* ret_point);
void TimeDelay(int32_t delay);
int32_t startmouse();
void keyint();
// The keys pressed since they were last taken, oldest first (make codes, up to 16 kept, like the
// PC's type-ahead buffer): currentkey holds only the last byte, so a key pressed and released
// between two looks of a slow reader is gone from it. TakeTypedKey gives 0 when none is left.
uint8_t TakeTypedKey();
void ForgetTypedKeys();
void startkeyint();
void stopkeyint();

// Command line: argument 1 read like "%i" into jumperroom (text that is no number leaves it),
// argument 2 "doomend" (exactly) sets doomend = 1 and gameset = 3.
void ReadStartArguments(int argc, char** argv);

// Reads the install file into path and cdpath (common/ipdat).
InstallInfoResult ReadInstallInfo(const char* name);
