#include "engine/inventory.h"

#include <cstddef>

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

// The click-region removal and the inventory screen are not built yet. A request is dropped so
// that the frame loop does not ask again on every pass.
void ResetClickAreaScreen() {}
void InventoryScreen() { InventOn = 0; }
void TheObectExistance() {}
void print_money(int32_t) {}
