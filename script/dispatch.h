// The two dispatchers: an event (location, kind, Ewes, Object) runs the first handler row of its
// location whose key matches, and the dispatch trace "dlog.txt".
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "platform/dosfs.h"

// A key field of 240 matches any value of the event's field.
constexpr int32_t kAnyKey = 240;
// The key of a row whose location is not written yet: it never matches an event.
constexpr int32_t kUnwrittenKey = -1;

using HandlerBody = void (*)();
// One handler row: its key and its body (null for a row without a body, which matches and does
// nothing).
struct HandlerRow {
  int32_t Func, Ewes, Object;
  HandlerBody body;
};
using LocationRows = std::span<const HandlerRow>;

// Where a location's rows stand in its dispatcher's key table (rows in location order).
struct LocationRow {
  int32_t count, first, last;
};

constexpr int32_t kFirstHalfLocations = 59;    // 0..58 (59 has no row)
constexpr int32_t kSecondHalfLocations = 71;   // 60..130, indexed by location - 60

// The rows of each location of the two dispatchers.
extern const std::array<LocationRows, kFirstHalfLocations> FirstHalfRows;
extern const std::array<LocationRows, kSecondHalfLocations> SecondHalfRows;
// The location tables of both dispatchers, built from the row lists.
std::array<LocationRow, kFirstHalfLocations> table();
std::array<LocationRow, kSecondHalfLocations> tablea();

// 0 a row matched (its body ran), 1 the location has no rows, 2 no row matched.
int32_t CallFunc(int32_t Loc, int32_t Func, int32_t Ewes, int32_t Object);
// The dispatcher of locations 60..130, given the location number less 60.
int32_t CallFunc_2(int32_t Loc, int32_t Func, int32_t Ewes, int32_t Object);
// Scans `rows` in order for the first match: the shared rule of both dispatchers.
int32_t DispatchRows(LocationRows rows, int32_t Func, int32_t Ewes, int32_t Object);

// The trace: one line per dispatch, written only while the trace file is open.
extern DosFile* opfdebug;
extern std::array<char, 256> dbgbuf;
void dlog(const char* x);
// Opens (and empties) "dlog.txt" in the current directory for the trace; a link of that name is
// not followed (the trace is then not written).
DosFile* open_debug_file();
void close_debug_file();

// The location rows a test installs over one location number, in place of that location's own
// rows (the test seam for location handlers; never set by the game).
struct ScriptOverride {
  int32_t location = -1;
  LocationRows rows;
};
extern ScriptOverride TestLocationRows;
