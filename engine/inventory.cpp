#include "engine/inventory.h"

#include <algorithm>
#include <cstddef>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "platform/display.h"
#include "script/dispatch.h"

int32_t InventOn = 0;
int32_t ObjectOn = 0;
int32_t TheObject = 0;
int32_t NewObject = 0;
int32_t IconOffset = 0;
std::array<uint8_t, 2200> ObjectGFX{};
int32_t frominfo = 0, outopt = 0;
std::array<int32_t, kPockets> InventPockets{};
std::array<int32_t, kItemEntries> InventTracker{};
std::array<int32_t, kItemEntries> InventLife{};
std::array<int32_t, kItemEntries> InventLocObjects{};
int32_t InventPocketTaken = -1;
std::array<ClickAreaRecord, kItemEntries> CHANGECLICKAREA{};
std::array<uint8_t, 1400> MoneyGFX{};
int32_t FlipCursPos = 0;

namespace {

constexpr int32_t kPointerPictureBytes = 2200;

constexpr std::array<int32_t, kItemEntries> LocObjectsStart() {
  std::array<int32_t, kItemEntries> t{};
  // One pointer picture per item, except that items 15 and 25 show the picture of the item
  // before them; the pictures after each repeat move down by one.
  int32_t offset = 0;
  for (int32_t i = 1; i < kItemEntries; ++i) {
    if (i != 15 && i != 25) offset += kPointerPictureBytes;
    t[size_t(i)] = offset;
  }
  return t;
}
constexpr std::array<int32_t, kItemEntries> kLocObjectsStart = LocObjectsStart();
static_assert(kLocObjectsStart[14] == 30800 && kLocObjectsStart[15] == 30800);
static_assert(kLocObjectsStart[24] == 50600 && kLocObjectsStart[25] == 50600);
static_assert(kLocObjectsStart[47] == 99000);

bool ValidItem(int32_t item) { return item >= 1 && item <= kItemEntries; }

}  // namespace

void WorkoutCharOffsets() {
  InventTracker.fill(0);
  InventLife.fill(0);
  InventLife[24 - 1] = 1;
  InventLife[29 - 1] = 1;
  InventLife[31 - 1] = 2;
  InventLife[37 - 1] = 255;
  InventPockets.fill(0);
  InventPockets[0] = 28;
  InventPockets[1] = 17;
  InventPockets[2] = 39;
  InventLocObjects = kLocObjectsStart;
  InventPocketTaken = -1;
  CHANGECLICKAREA.fill(ClickAreaRecord{});
  ForgetCountedDayItems();
}

void insert_object(int32_t item) {
  if (!ValidItem(item)) return;
  for (int32_t& pocket : InventPockets)
    if (pocket == 0) {
      pocket = item;
      return;
    }
}

void remove_obj(int32_t item) {
  for (int32_t& pocket : InventPockets)
    if (pocket == item) pocket = 0;
}

int32_t InTheInventory(int32_t item) {
  if (!ValidItem(item)) return 0;
  for (int32_t pocket : InventPockets)
    if (pocket == item) return 1;
  return 0;
}

namespace {

constexpr int32_t kMapWidth = 320, kMapHeight = 240;

// Scans the row of `cell` right, then left, while the cells hold v, and fills the span with the
// value that stopped both ends when they agree, else 0 (0 stands beyond a row's end). Before
// filling, finds the first cell holding v next to the span (one column beyond each end included)
// in the row below (`down`) and the row above (`up`), when asked; -1 = none.
void FillSpan(std::array<uint8_t, 76800>& map, int32_t cell, uint8_t v, int32_t* down, int32_t* up) {
  const int32_t y = cell / kMapWidth, x0 = cell % kMapWidth;
  uint8_t* row = map.data() + size_t(y) * kMapWidth;
  int32_t right = x0;
  while (right < kMapWidth && row[right] == v) ++right;
  int32_t left = x0;
  while (left >= 0 && row[left] == v) --left;
  const uint8_t r = right < kMapWidth ? row[right] : 0;
  const uint8_t l = left >= 0 ? row[left] : 0;
  auto seek = [&](int32_t* seed, int32_t sy) {
    if (!seed) return;
    *seed = -1;
    if (sy < 0 || sy >= kMapHeight) return;
    const uint8_t* other = map.data() + size_t(sy) * kMapWidth;
    for (int32_t x = x0; x <= std::min(right, kMapWidth - 1); ++x)
      if (other[x] == v) return void(*seed = sy * kMapWidth + x);
    for (int32_t x = x0 - 1; x >= std::max(left, 0); --x)
      if (other[x] == v) return void(*seed = sy * kMapWidth + x);
  };
  seek(down, y + 1);
  seek(up, y - 1);
  const uint8_t fill = r == l ? r : 0;
  for (int32_t x = left + 1; x < right; ++x) row[x] = fill;
}

}  // namespace

void RemoveClickRegion(std::array<uint8_t, 76800>& map, int32_t cell) {
  if (cell < 0 || cell >= kMapWidth * kMapHeight) return;
  const uint8_t v = map[size_t(cell)];
  if (v == 0) return;
  int32_t down = -1, up = -1;
  FillSpan(map, cell, v, &down, &up);
  while (down >= 0) FillSpan(map, down, v, &down, nullptr);
  while (up >= 0 && map[size_t(up)] == v) FillSpan(map, up, v, nullptr, &up);
}

void ResetClickAreaScreen() {
  for (int32_t item = kItemEntries; item >= 1; --item) {
    const ClickAreaRecord& rec = CHANGECLICKAREA[size_t(item - 1)];
    if (rec.cell >= 0 && rec.loc == Loc) RemoveClickRegion(ClickScreen, rec.cell);
  }
}

void TheObectExistance() {
  const int32_t item = NewObject;
  if (!ValidItem(item)) {
    NewObject = 0;
    return;
  }
  if (InventTracker[size_t(item - 1)] != 0) {
    NewObject = 0;
    return;
  }
  InventOn = 1;
  InventTracker[size_t(item - 1)] = item;
  // The region removed is that of the object the item was taken from (object_took names it);
  // an item handed over without such an object removes nothing.
  if (pickremove != 1 || as <= 0 || as > 255) return;
  for (int32_t cell = 0; cell < kMapWidth * kMapHeight; ++cell)
    if (ClickScreen[size_t(cell)] == as) {
      CHANGECLICKAREA[size_t(item - 1)] = {cell, Loc};
      RemoveClickRegion(ClickScreen, cell);
      return;
    }
}

std::array<int32_t, 3> MoneyDigits(int32_t money) {
  const int32_t m = std::clamp(money, 0, 999);
  const int32_t hundreds = m / 100, tens = m % 100 / 10;
  return {hundreds != 0 ? hundreds : -1, (tens != 0 || hundreds != 0) ? tens : -1, m % 10};
}

void print_money(int32_t money) {
  constexpr size_t kWindow = 131072;
  constexpr std::array<size_t, 3> kAt = {64 * 640 + 556, 63 * 640 + 574, 65 * 640 + 592};
  const std::array<int32_t, 3> digits = MoneyDigits(money);
  uint8_t* vram = display_vram_mut();
  for (size_t k = 0; k < 3; ++k) {
    if (digits[k] < 0) continue;
    const uint8_t* glyph = MoneyGFX.data() + 140 * size_t(digits[k]);
    for (size_t row = 0; row < 14; ++row)
      for (size_t col = 0; col < 10; ++col)
        if (glyph[row * 10 + col] != 0) vram[kWindow + kAt[k] + row * 640 + col] = glyph[row * 10 + col];
  }
  display_vram_changed();
}

// The inventory screen is not built yet: a request is dropped so that the frame loop does not ask
// again on every pass, and an arriving item goes into a free pocket at once, with the
// inventory-closed event.
void InventoryScreen() {
  InventOn = 0;
  // With every pocket full the item stays pending until the screen opens again with a pocket free.
  if (NewObject == 0 || std::find(InventPockets.begin(), InventPockets.end(), 0) == InventPockets.end())
    return;
  Object = NewObject;
  do_day_check();
  insert_object(NewObject);
  NewObject = 0;
  Func = 15;
  Ewes = 0;
  CallFunc(Loc, 15, 0, Object);
  doscript = 0;
  InVOn = 1;
  remove_pickup();
}
