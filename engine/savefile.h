// The save file and the hand-off file.
//
// A save ("SAVE\<name>.ZEB") is 429 little-endian int32 values in a fixed order: the position, the
// four inventory tables, ten engine integers, 238 story-flag records, Code1_Taken and doomend
// (1,716 bytes). The hand-off file ("sound\vek_dont.wav"), which carries the story into the 3D
// program and back, is the same sequence without the five position values and without doomend
// (1,692 bytes). Both may be followed by a trailer that keeps what the fixed records leave out:
// the removed click regions and the story flags that have no record. A file without the trailer
// loads with those at their new-game values; bytes after the records that do not start with the
// trailer's tag are ignored.
//
// Writing replaces the old file whole or not at all (platform/replace_file.h). Reading checks
// the whole file (size, every range, the trailer) before anything changes.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/handoff.h"

// The position a loaded save file holds.
extern int32_t Room, Hspot, Dir, Speedok;
// The options screen's text-speed slider position (saved with the game).
extern int32_t delayskip;

constexpr int32_t kSaveValues = 429;          // int32 values of a save
constexpr int32_t kHandoffFirst = 5;          // a hand-off file starts with save value 5
constexpr int32_t kHandoffValues = 423;       // ... and stops before doomend
constexpr size_t kSaveFileBytes = 4 * size_t(kSaveValues);         // 1,716
constexpr size_t kHandoffFileBytes = 4 * size_t(kHandoffValues);   // 1,692

// The trailer: tag "VXTR", version, count of int32 values that follow, then the values: the 48
// click-region records {cell, location}, the story flags without a record (AM_SOUND aside), the
// day items counted on days 1 and 2 (bit n = item n, each day as low and high word) and the item
// that waits for a free pocket. A trailer written before the last five values existed holds 124
// values and loads with those at their new-game values.
constexpr std::array<char, 4> kTrailerTag = {'V', 'X', 'T', 'R'};
constexpr int32_t kTrailerVersion = 1;
constexpr int32_t kTrailerRunFlags = 28;
constexpr int32_t kTrailerDayBitsAt = 2 * 48 + kTrailerRunFlags;
constexpr int32_t kTrailerWaitingAt = kTrailerDayBitsAt + 4;
constexpr int32_t kTrailerValuesFirst = kTrailerDayBitsAt;   // the count of the first trailers
constexpr int32_t kTrailerValues = kTrailerWaitingAt + 1;
constexpr size_t kTrailerBytes = 12 + 4 * size_t(kTrailerValues);

// Everything a save holds, in file order, plus the trailer's values.
struct SaveImage {
  std::array<int32_t, kSaveValues> values{};
  std::array<int32_t, kTrailerValues> trailer{};
  bool has_trailer = false;
};

// The current state as a save image (the trailer always filled).
SaveImage CaptureSave();
// The file's bytes of an image: a save, or (handoff) a hand-off file, with the trailer.
std::string EncodeSave(const SaveImage& image, bool handoff);
// Reads and checks a file's bytes into an image. A hand-off file fills values 5..427 and leaves
// the others as they were in `image`. False with a message (nothing usable) on a bad file.
bool DecodeSave(const uint8_t* data, size_t size, bool handoff, SaveImage& image, std::string& error);

// A save name that the choosers can list again: 1 to 8 of 0-9, A-Z, a-z and '-'. Letters are taken
// as upper case. False for anything else: "=", which the name field types, is no file-name
// character, so a save under such a name fails rather than write a file no list would show.
bool SaveNameOk(std::string_view name);
// "SAVE\<NAME>.ZEB" for a good name, "" otherwise.
std::string SaveFilePath(std::string_view name);

// The message of the last failed savegame or loadgame, and why the last save could not be written
// in a word or two (write_fault_reason: "disk full" only when the system said so, "read-only",
// "no folder", "not a folder", "cannot replace", "cannot write"), for the options screen to show.
extern std::string SaveFileMessage;
extern std::string SaveFileReason;

// Writes the game to the save of that name, making the save folder when it is missing. On failure
// the previous save is left as it was, the message is kept in SaveFileMessage (and written to
// stderr) with the reason in SaveFileReason, and false is returned: the game goes on.
bool savegame(const char* name);
// Reads the save of that name. A good file is applied (the saved location becomes Loc), and the
// frame loop is asked to enter the saved location (gameset = 1): that change sends its leaving
// event to the saved location, not to the one on screen. A bad or missing file (a value outside
// what the game writes, or a position that the saved location's file cannot enter) changes
// nothing and returns false with the message in SaveFileMessage.
bool loadgame(const char* name);
// Writes the hand-off file before the 3D section. When it cannot be written the old file stays,
// a line on screen says that the 3D section cannot start and why (stderr has the details), and
// false is returned: the game goes on where it is, so that the player can try again.
bool doomsave();
// Reads the hand-off file back (location 1's set-up after a "doomend" start): the story, the
// inventory, the money and the settings, never the position or doomend. A missing or bad file
// ends the program with "File Load Error" and exit code kExitHandoffUnreadable, after a line on
// stderr that says why.
void doomload();
