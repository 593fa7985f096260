#include "script/dispatch.h"

#include <cstdio>

#include "engine/runtime.h"
#include "platform/clock.h"
#include "platform/config.h"
#include "script/script.h"

DosFile* opfdebug = nullptr;
std::array<char, 256> dbgbuf{};
ScriptOverride TestLocationRows;

namespace {

// One dispatch a line; with VORLIX_TRACE_TIME=1 the line ends with the clock's time in ms
// (virtual under the headless host), so that runs can be compared in time as well as in order.
void Trace(int32_t loc, int32_t func, int32_t ewes, int32_t object) {
  int n = std::snprintf(dbgbuf.data(), dbgbuf.size(), "Loc: %d, Func: %d, Ewes: %d, Object %d", int(loc),
                        int(func), int(ewes), int(object));
  if (platform_config().trace_time && n > 0 && size_t(n) < dbgbuf.size())
    std::snprintf(dbgbuf.data() + n, dbgbuf.size() - size_t(n), " t=%llu",
                  static_cast<unsigned long long>(clock_now_us() / 1000));
  dlog(dbgbuf.data());
}

bool KeyMatches(int32_t key, int32_t value) { return key == value || key == kAnyKey; }

template <size_t N>
std::array<LocationRow, N> TableOf(const std::array<LocationRows, N>& rows) {
  std::array<LocationRow, N> t{};
  int32_t first = 0;
  for (size_t i = 0; i < N; ++i) {
    const int32_t count = int32_t(rows[i].size());
    t[i] = {count, first, first + count - 1};
    first += count;
  }
  return t;
}

void Record(int32_t loc, int32_t func, int32_t ewes, int32_t object) {
  if (CallFuncCount >= 0 && CallFuncCount < int32_t(CallFuncRecord.size()))
    CallFuncRecord[size_t(CallFuncCount)] = {loc, func, object, ewes};
  if (CallFuncCount < INT32_MAX) ++CallFuncCount;
}

}  // namespace

std::array<LocationRow, kFirstHalfLocations> table() { return TableOf(FirstHalfRows); }
std::array<LocationRow, kSecondHalfLocations> tablea() { return TableOf(SecondHalfRows); }

int32_t DispatchRows(LocationRows rows, int32_t Func, int32_t Ewes, int32_t Object) {
  if (rows.empty()) return 1;
  for (const HandlerRow& row : rows) {
    if (KeyMatches(row.Func, Func) && KeyMatches(row.Ewes, Ewes) && KeyMatches(row.Object, Object)) {
      if (row.body) row.body();
      return 0;
    }
  }
  return 2;
}

int32_t CallFunc(int32_t Loc, int32_t Func, int32_t Ewes, int32_t Object) {
  Trace(Loc, Func, Ewes, Object);
  Record(Loc, Func, Ewes, Object);
  if (TestLocationRows.location >= 0 && Loc == TestLocationRows.location)
    return DispatchRows(TestLocationRows.rows, Func, Ewes, Object);
  if (Loc > 59) return CallFunc_2(Loc - 60, Func, Ewes, Object);
  // Location 59 has no handlers; a number outside the locations (a damaged save, a bad start
  // argument) is answered the same way instead of reading outside the table.
  if (Loc < 0 || Loc >= kFirstHalfLocations) return 1;
  return DispatchRows(FirstHalfRows[size_t(Loc)], Func, Ewes, Object);
}

int32_t CallFunc_2(int32_t Loc, int32_t Func, int32_t Ewes, int32_t Object) {
  Trace(Loc, Func, Ewes, Object);
  if (Loc < 0 || Loc >= kSecondHalfLocations) return 1;
  return DispatchRows(SecondHalfRows[size_t(Loc)], Func, Ewes, Object);
}

void dlog(const char* x) {
  if (opfdebug == nullptr) return;
  dos_fputs(x, opfdebug);
  dos_fputs("\n", opfdebug);
}

DosFile* open_debug_file() {
  if (opfdebug != nullptr) dos_fclose(opfdebug);
  opfdebug = dos_fopen_no_link("dlog.txt", "w");
  return opfdebug;
}

void close_debug_file() {
  if (opfdebug != nullptr) dos_fclose(opfdebug);
  opfdebug = nullptr;
}
