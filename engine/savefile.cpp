#include "engine/savefile.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/daycycle.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/locfile.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "platform/dosfs.h"
#include "platform/replace_file.h"
#include "script/script.h"

int32_t Room = 0, Hspot = 0, Dir = 0, Speedok = 0;
int32_t delayskip = 0;
std::string SaveFileMessage;
std::string SaveFileReason;

namespace {

// Positions of the values that are checked, in int32 units of a save.
enum : int32_t {
  kHspotAt = 1, kRoomAt = 2, kDirAt = 3, kSpeedAt = 4,
  kPocketsAt = 5, kTrackerAt = kPocketsAt + kPockets, kLifeAt = kTrackerAt + kItemEntries,
  kLocObjectsAt = kLifeAt + kItemEntries, kEngineAt = kLocObjectsAt + kItemEntries,
  kFlagsAt = kEngineAt + 10, kCode1At = kFlagsAt + kSavedFlagRecords, kDoomendAt = kCode1At + 1,
};
static_assert(kDoomendAt == kSaveValues - 1);
static_assert(kEngineAt * 4 == 716 && (kEngineAt + 2) * 4 == 724 && kFlagsAt * 4 == 756);
static_assert(kHandoffFirst + kHandoffValues == kDoomendAt);

constexpr int32_t kMaxHotspot = 31;       // a location has at most 32 waypoints
constexpr int32_t kMaxSpeed = 255;
constexpr int32_t kMaxPointerOffset = 99000;
constexpr int32_t kClickCells = 320 * 240;
// The story pays out a few hundred at a time (500 at most), and the juggling only when the hero is
// broke: a million is beyond any play and keeps every payment far from overflowing.
constexpr int32_t kMaxMoney = 1'000'000;

// The values the game itself can write, record by record: a file holding anything else did not
// come from the game (a value outside them would misbehave or overflow later), so it is refused
// before anything changes. Records not listed take any value.
struct ValueBound {
  const int32_t* record;   // the record's first value
  int32_t count;           // values of the record the bound covers
  int32_t lo, hi;
  const char* what;
};
const ValueBound kValueBounds[] = {
    {&Loc, 1, 0, kLastRoom, "location"},
    {&Room, 1, 0, kLastRoom, "location"},
    {&Hspot, 1, 0, kMaxHotspot, "hotspot"},   // and a waypoint of that location (loadgame)
    {&Dir, 1, 0, 91, "facing"},                // a multiple of 13 (CheckValues)
    {&Speedok, 1, 1, kMaxSpeed, "walk speed"},
    {InventPockets.data(), kPockets, 0, kItemEntries - 1, "item"},
    {InventTracker.data(), kItemEntries, 0, kItemEntries - 1, "item"},
    {InventLocObjects.data(), kItemEntries, 0, kMaxPointerOffset, "pointer picture offset"},
    // Each counted item is a day item counted once: far fewer than there are items.
    {&dayhits, 1, 0, kItemEntries, "counted day items"},
    {&scriptsnewday, 1, 0, 2, "day state"},
    {&zebmoney, 1, 0, kMaxMoney, "money"},
    {&text_on, 1, 0, 1, "subtitle switch"},
    {&texton, 1, 0, 1, "subtitle switch"},
    {&sfvol, 1, 0, 255, "effects volume"},
    // The text-speed slider's 0..10 and its display time 900 - 50 x (position - 1).
    {&DelayOn, 1, 450, 950, "subtitle display time"},
    {&delayskip, 1, 0, 10, "text-speed slider"},
    {&CodeManual_Taken, 1, 0, 1, "day-1 item mark"},
    {&Code1_Taken, 1, 0, 1, "day-1 item mark"},
    {&day, 1, 1, 3, "day"},
    // 1 back from the 3D section, 2 and 3 the way on to the warehouse level.
    {&doomend, 1, 0, 3, "3D progress"},
    // The story counters count up from their new-game values and stop at the largest value.
    {&USED_HITS, 1, 0, INT32_MAX, "counter"},
    {&NC_CSA_ATTACK_CNT, 1, 0, INT32_MAX, "counter"},
    {&NC_CSA_TALK_CNT, 1, 0, INT32_MAX, "counter"},
    {&NC_DFC_TIMES_LOOKED, 1, 0, INT32_MAX, "counter"},
    {&NC_DFC_DOOR1_USED, 1, 0, INT32_MAX, "counter"},
    {&TALK_NC_MDE, 1, 0, INT32_MAX, "counter"},
    {&STCNR_COUNT, 1, 0, INT32_MAX, "counter"},
    {&ATT_FENCE, 1, 0, INT32_MAX, "counter"},
    {&TALK2GUARD_CG_CRTYD, 1, 0, INT32_MAX, "counter"},
    {&TIMES_PIZZA, 1, 0, INT32_MAX, "counter"},
    {&ARCHES_ENTERED, 1, 0, INT32_MAX, "counter"},
    {&GIFTS, 1, 0, INT32_MAX, "counter"},
    {&TT_DESK_KICKED, 1, 0, INT32_MAX, "counter"},
    {&TALK_TT_LL, 1, 0, INT32_MAX, "counter"},
    {&ATTACKED_WH_DOOR, 1, 0, INT32_MAX, "counter"},
};

// Every variable of a save in file order: calls f(pointer, count) once per record.
template <typename F>
void ForEachRecord(F f) {
  f(&Loc, 1);
  f(&Hspot, 1);
  f(&Room, 1);
  f(&Dir, 1);
  f(&Speedok, 1);
  f(InventPockets.data(), kPockets);
  f(InventTracker.data(), kItemEntries);
  f(InventLife.data(), kItemEntries);
  f(InventLocObjects.data(), kItemEntries);
  for (int32_t* v : {&dayhits, &scriptsnewday, &zebmoney, &oldroom, &text_on, &texton, &sfvol,
                     &DelayOn, &delayskip, &CodeManual_Taken})
    f(v, 1);
  for (int32_t* flag : kSaveOrder) f(flag, 1);
  f(&Code1_Taken, 1);
  f(&doomend, 1);
}

// The bound of each save value (nullptr: any value), found through the records' addresses.
const std::array<const ValueBound*, kSaveValues>& BoundAt() {
  static const std::array<const ValueBound*, kSaveValues> at = [] {
    std::array<const ValueBound*, kSaveValues> out{};
    int32_t i = 0;
    ForEachRecord([&](int32_t* p, int32_t n) {
      for (const ValueBound& b : kValueBounds)
        if (b.record == p)
          for (int32_t k = 0; k < n && k < b.count; ++k) out[size_t(i + k)] = &b;
      i += n;
    });
    return out;
  }();
  return at;
}

// The story flags that no record holds, in list order; AM_SOUND (the ambient loop's sample
// slot) belongs to the sound module and no load touches it.
const std::vector<const StoryFlag*>& RunOnlyFlags() {
  static const std::vector<const StoryFlag*> flags = [] {
    std::vector<const StoryFlag*> out;
    for (const StoryFlag& f : kStoryFlags)
      if (f.save == FlagSave::kRunOnly && std::strcmp(f.name, "AM_SOUND") != 0) out.push_back(&f);
    return out;
  }();
  return flags;
}

int32_t ReadLe(const uint8_t* p) {
  return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}
void WriteLe(std::string& out, int32_t v) {
  const auto u = uint32_t(v);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(char((u >> shift) & 0xFF));
}

bool Fail(std::string& error, const char* what, int32_t at, int32_t value) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "%s %ld at byte %ld", what, long(value), long(at) * 4);
  error = buf;
  return false;
}

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Every value against its bound. `handoff`: the position values and doomend are not read.
bool CheckValues(const std::array<int32_t, kSaveValues>& v, bool handoff, std::string& error) {
  const int32_t first = handoff ? kHandoffFirst : 0;
  const int32_t last = handoff ? kHandoffFirst + kHandoffValues : kSaveValues;
  for (int32_t i = first; i < last; ++i) {
    const ValueBound* b = BoundAt()[size_t(i)];
    if (b && !InRange(v[size_t(i)], b->lo, b->hi)) return Fail(error, b->what, i, v[size_t(i)]);
  }
  if (!handoff && v[kDirAt] % 13 != 0) return Fail(error, "facing", kDirAt, v[kDirAt]);
  return true;
}

bool CheckTrailer(const std::array<int32_t, kTrailerValues>& t, std::string& error) {
  for (int32_t i = 0; i < kItemEntries; ++i) {
    const int32_t cell = t[size_t(2 * i)], loc = t[size_t(2 * i + 1)];
    if (!InRange(cell, -1, kClickCells - 1) || !InRange(loc, 0, kLastRoom)) {
      char buf[120];
      std::snprintf(buf, sizeof buf, "removed click region of item %ld out of range (%ld, %ld)",
                    long(i + 1), long(cell), long(loc));
      error = buf;
      return false;
    }
  }
  // Day items are 1..48: bit 0 and the bits above 48 are never set.
  for (int32_t d = 0; d < 2; ++d) {
    const int32_t low = t[size_t(kTrailerDayBitsAt + 2 * d)], high = t[size_t(kTrailerDayBitsAt + 2 * d + 1)];
    if ((low & 1) != 0 || (uint32_t(high) & ~uint32_t(0x1FFFF)) != 0) {
      error = "counted day items out of range";
      return false;
    }
  }
  if (!InRange(t[kTrailerWaitingAt], 0, kItemEntries - 1)) {
    error = "waiting item out of range";
    return false;
  }
  return true;
}

// Reads a whole file of at most `limit` bytes; -1 when it cannot be opened.
long ReadFile(const std::string& path, std::vector<uint8_t>& out, size_t limit) {
  DosFile* f = dos_fopen(path.c_str(), "rb");
  if (!f) return -1;
  out.resize(limit);
  const size_t got = dos_fread(out.data(), 1, limit, f);
  dos_fclose(f);
  out.resize(got);
  return long(got);
}

bool LoadImage(const std::string& path, bool handoff, SaveImage& image, std::string& error) {
  std::vector<uint8_t> bytes;
  const size_t base = handoff ? kHandoffFileBytes : kSaveFileBytes;
  if (ReadFile(path, bytes, base + kTrailerBytes) < 0) {
    error = "cannot open the file";
    return false;
  }
  return DecodeSave(bytes.data(), bytes.size(), handoff, image, error);
}

// Puts an image into the variables: the records (a hand-off file's only), then the trailer's
// values, or the new-game values of what the trailer holds when the file had none.
void ApplyImage(const SaveImage& image, bool handoff) {
  int32_t at = 0;
  ForEachRecord([&](int32_t* p, int32_t n) {
    for (int32_t k = 0; k < n; ++k, ++at)
      if (!handoff || (at >= kHandoffFirst && at < kHandoffFirst + kHandoffValues))
        p[k] = image.values[size_t(at)];
  });
  const auto& flags = RunOnlyFlags();
  for (int32_t i = 0; i < kItemEntries; ++i) {
    CHANGECLICKAREA[size_t(i)] =
        image.has_trailer ? ClickAreaRecord{image.trailer[size_t(2 * i)], image.trailer[size_t(2 * i + 1)]}
                          : ClickAreaRecord{};
  }
  for (size_t i = 0; i < flags.size(); ++i)
    *flags[i]->value = image.has_trailer ? image.trailer[size_t(2 * kItemEntries) + i] : flags[i]->new_game;
  for (int32_t d = 1; d <= 2; ++d) {
    const size_t low = size_t(kTrailerDayBitsAt + 2 * (d - 1));
    SetCountedDayItems(d, image.has_trailer ? uint64_t(uint32_t(image.trailer[low])) |
                                                  uint64_t(uint32_t(image.trailer[low + 1])) << 32
                                            : 0);
  }
  WaitingItem = image.has_trailer ? image.trailer[kTrailerWaitingAt] : 0;
}

void Report(const std::string& message) {
  SaveFileMessage = message;
  std::fprintf(stderr, "zeb: %s\n", message.c_str());
}

// The saved position must be one the location change can enter (the hotspot a waypoint of the
// saved location's file), checked while nothing has changed yet.
bool CheckSavedEntry(const SaveImage& image, std::string& error) {
  const int32_t room = image.values[kRoomAt];
  char name[64];
  LocationFileName(room, name, int32_t(sizeof name));
  std::vector<uint8_t> bytes;
  LocationFile file;
  return ReadLocationBytes(CD(name), bytes, error) && ParseLocationFile(bytes.data(), bytes.size(), file, error) &&
         CheckLocationEntry(room, image.values[kHspotAt], image.values[kSpeedAt], file, error);
}

// A line in the top subtitle slot, shown whether subtitles are on or not, in place of the lines
// on screen.
void ShowLine(const char* line) {
  StringsOff();
  TextX = TextY = 0;
  Delay = DelayOn;
  StringNum = 0;
  SetText(line, 1);
}

}  // namespace

SaveImage CaptureSave() {
  SaveImage image;
  int32_t at = 0;
  ForEachRecord([&](int32_t* p, int32_t n) {
    for (int32_t k = 0; k < n; ++k) image.values[size_t(at++)] = p[k];
  });
  for (int32_t i = 0; i < kItemEntries; ++i) {
    image.trailer[size_t(2 * i)] = CHANGECLICKAREA[size_t(i)].cell;
    image.trailer[size_t(2 * i + 1)] = CHANGECLICKAREA[size_t(i)].loc;
  }
  const auto& flags = RunOnlyFlags();
  for (size_t i = 0; i < flags.size(); ++i) image.trailer[size_t(2 * kItemEntries) + i] = *flags[i]->value;
  for (int32_t d = 1; d <= 2; ++d) {
    const uint64_t bits = CountedDayItems(d);
    image.trailer[size_t(kTrailerDayBitsAt + 2 * (d - 1))] = int32_t(uint32_t(bits));
    image.trailer[size_t(kTrailerDayBitsAt + 2 * (d - 1) + 1)] = int32_t(uint32_t(bits >> 32));
  }
  image.trailer[kTrailerWaitingAt] = WaitingItem;
  image.has_trailer = true;
  return image;
}

std::string EncodeSave(const SaveImage& image, bool handoff) {
  std::string out;
  const int32_t first = handoff ? kHandoffFirst : 0;
  const int32_t last = handoff ? kHandoffFirst + kHandoffValues : kSaveValues;
  for (int32_t i = first; i < last; ++i) WriteLe(out, image.values[size_t(i)]);
  if (image.has_trailer) {
    out.append(kTrailerTag.data(), kTrailerTag.size());
    WriteLe(out, kTrailerVersion);
    WriteLe(out, kTrailerValues);
    for (int32_t v : image.trailer) WriteLe(out, v);
  }
  return out;
}

bool DecodeSave(const uint8_t* data, size_t size, bool handoff, SaveImage& image, std::string& error) {
  const size_t base = handoff ? kHandoffFileBytes : kSaveFileBytes;
  if (size < base) {
    char buf[120];
    std::snprintf(buf, sizeof buf, "%zu bytes, a %s file has %zu", size, handoff ? "hand-off" : "save", base);
    error = buf;
    return false;
  }
  SaveImage read = image;
  const int32_t first = handoff ? kHandoffFirst : 0;
  const int32_t count = handoff ? kHandoffValues : kSaveValues;
  for (int32_t i = 0; i < count; ++i) read.values[size_t(first + i)] = ReadLe(data + 4 * size_t(i));
  if (!CheckValues(read.values, handoff, error)) return false;

  read.has_trailer = false;
  const uint8_t* tail = data + base;
  const size_t rest = size - base;
  if (rest >= kTrailerTag.size() && std::memcmp(tail, kTrailerTag.data(), kTrailerTag.size()) == 0) {
    if (rest < 12) {
      error = "the trailer is cut short";
      return false;
    }
    const int32_t version = ReadLe(tail + 4), length = ReadLe(tail + 8);
    if (version != kTrailerVersion || (length != kTrailerValues && length != kTrailerValuesFirst)) {
      char buf[120];
      std::snprintf(buf, sizeof buf, "unknown trailer (version %ld, %ld values)", long(version), long(length));
      error = buf;
      return false;
    }
    if (rest < 12 + 4 * size_t(length)) {
      error = "the trailer is cut short";
      return false;
    }
    // Values a shorter trailer does not hold take their new-game values (all 0).
    read.trailer.fill(0);
    for (int32_t i = 0; i < length; ++i) read.trailer[size_t(i)] = ReadLe(tail + 12 + 4 * size_t(i));
    if (!CheckTrailer(read.trailer, error)) return false;
    read.has_trailer = true;
  }
  image = read;
  return true;
}

bool SaveNameOk(std::string_view name) {
  if (name.empty() || name.size() > 8) return false;
  for (char c : name) {
    const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::string SaveFilePath(std::string_view name) {
  if (!SaveNameOk(name)) return "";
  std::string path = "SAVE\\";
  for (char c : name) path.push_back(c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c);
  return path + ".ZEB";
}

bool savegame(const char* name) {
  const std::string path = SaveFilePath(name ? name : "");
  if (path.empty()) {
    SaveFileReason = "bad name";
    Report("Save Error: not a save name");
    return false;
  }
  // A save folder removed by hand is made again; without it every save would fail.
  const std::string folder = path.substr(0, path.rfind('\\'));
  if (!dos_exists(folder.c_str())) dos_mkdir(folder.c_str());
  std::string error;
  if (const WriteFault fault = replace_file(path, EncodeSave(CaptureSave(), false), &error);
      fault != WriteFault::kNone) {
    SaveFileReason = write_fault_reason(fault);
    Report("Save Error: " + error);   // the line ends with the reason
    return false;
  }
  SaveFileMessage.clear();
  SaveFileReason.clear();
  return true;
}

bool loadgame(const char* name) {
  const std::string path = SaveFilePath(name ? name : "");
  if (path.empty()) {
    Report("File Load Error: not a save name");
    return false;
  }
  SaveImage image = CaptureSave();
  std::string error;
  if (!LoadImage(path, false, image, error) || !CheckSavedEntry(image, error)) {
    Report("File Load Error: " + path + ": " + error);
    return false;
  }
  // The saved state replaces the location too: the location change at the end of the pass sends
  // its leaving event to the saved location, as when the game left it, with the saved flags.
  WorkoutCharOffsets();
  ApplyImage(image, false);
  HotSpot = Hspot;
  RoomNum = Room;
  Direction = Dir;
  speeds = float(Speedok);
  Speed = Speedok;
  gameset = 1;
  SaveFileMessage.clear();
  return true;
}

bool doomsave() {
  std::string error;
  const WriteFault fault = replace_file(kHandoffFile, EncodeSave(CaptureSave(), true), &error);
  if (fault == WriteFault::kNone) return true;
  const char* why = write_fault_reason(fault);
  std::fprintf(stderr, "zeb: %s\n", error.c_str());   // the line ends with the reason
  char line[kTextBuffer];
  std::snprintf(line, sizeof line, "No 3D section: the game could not be written (%s)", why);
  ShowLine(line);
  return false;
}

void doomload() {
  SaveImage image = CaptureSave();
  std::string error;
  if (!LoadImage(kHandoffFile, true, image, error)) {
    std::fprintf(stderr, "zeb: %s: %s\n", kHandoffFile, error.c_str());
    end("File Load Error", kExitHandoffUnreadable);
  }
  ApplyImage(image, true);
}
