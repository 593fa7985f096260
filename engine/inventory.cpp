/*
 * Keeps the hero's pockets and runs the inventory screen. An item arrives in NewObject;
 * TheObectExistance records it, removes its region from the click map and sets InventOn to ask for
 * the screen. InventoryScreen then loops: DoTheInventory turns pointer and buttons into a
 * selection, ReadPanels loads the texts, and LeftSelect 2 or the right button ends it. On closing,
 * a script event reports the outcome and the location is redrawn. An item that finds no pocket
 * stays in WaitingItem until CheckWaitingItem asks for the screen again.
 */
#include "engine/inventory.h"

#include <algorithm>
#include <cstddef>

#include <cstring>

#include "engine/anims.h"
#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/fullvideo.h"
#include "engine/frameloop.h"
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/palette.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/smack.h"
#include "engine/sound.h"
#include "engine/sprites.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "platform/display.h"
#include "platform/dosfs.h"
#include "platform/mouse.h"
#include "script/dispatch.h"
#include "script/storyflags.h"

int32_t InventOn = 0;
int32_t ObjectOn = 0;
int32_t TheObject = 0;
int32_t NewObject = 0;
int32_t IconOffset = 0;
std::array<uint8_t, 2200> ObjectGFX{};
int32_t frominfo = 0, outopt = 0;
std::array<int32_t, kPockets> InventPockets{};
// Entry item - 1 takes the item's number when it first arrives, and TheObectExistance drops a
// later arrival of the same item.
std::array<int32_t, kItemEntries> InventTracker{};
std::array<int32_t, kItemEntries> InventLife{};
std::array<int32_t, kItemEntries> InventLocObjects{};
// The pocket the pointer's item came from, or the last one hovered over while the screen is open.
int32_t InventPocketTaken = -1;
// Entry item - 1 holds a click-map cell and a location, so that the region of a taken object can
// be removed again when the map is reset.
std::array<ClickAreaRecord, kItemEntries> CHANGECLICKAREA{};
std::array<uint8_t, 1400> MoneyGFX{};
// Chooses the script mode after closing. At 1 the right button keeps ScriptMode and a choice or
// placement gives 0; at 0 it is the other way round.
int32_t FlipCursPos = 0;
// 0 nothing selected, 1 the item under the pointer was pressed once, 2 an item was placed or
// taken.
int32_t LeftSelect = 0;
int32_t CheckInfo = 0;
int32_t Text1Offset = 0;
int32_t Text2Offset = 0;
int32_t NewModes = 0;
int32_t WaitingItem = 0;
// When true, InventoryScreen shows nothing and waits for no input: the arriving item goes straight
// into a pocket and the closing steps run as usual.
bool InventoryScreenScripted = false;

namespace {

constexpr int32_t kPointerPictureBytes = 2200;

constexpr std::array<int32_t, kItemEntries> LocObjectsStart() {
  std::array<int32_t, kItemEntries> t{};
  // One pointer picture per item, except that items 15 and 25 show the picture of the item
  // before them; the pictures after each repeat move down by one.
  int32_t offset = 0;
  // Item 16 is the fifteenth picture and so starts at 15 x 2200 = 33000.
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

// Items are 1..47: the tables indexed by the item itself have 48 entries, entry 0 for none.
bool ValidItem(int32_t item) { return item >= 1 && item < kItemEntries; }

constexpr std::array<int32_t, kItemEntries> Text1Start() {
  std::array<int32_t, kItemEntries> t{};
  // One caption per item, except that items 7 to 9 show item 6's and items 15 and 25 the one of
  // the item before them.
  int32_t offset = 0;
  for (int32_t i = 1; i < kItemEntries; ++i) {
    if (i != 7 && i != 8 && i != 9 && i != 15 && i != 25) offset += kCaptionPanelBytes;
    t[size_t(i)] = offset;
  }
  return t;
}

constexpr std::array<int32_t, kItemEntries> InfoStart() {
  std::array<int32_t, kItemEntries> t{};
  constexpr int32_t kPairs[][2] = {{1, 1},  {2, 9},  {3, 2},  {5, 3},  {14, 4},
                                   {15, 5}, {16, 6}, {20, 7}, {28, 10}, {37, 8}};
  // Each pair is an item and its information number. They are stored at item - 1, unlike the
  // caption tables, which are indexed by the item itself; 0 means no information.
  for (const auto& p : kPairs) t[size_t(p[0] - 1)] = p[1];
  return t;
}

}  // namespace

const std::array<int32_t, kItemEntries> InventText1Table = Text1Start();
const std::array<int32_t, kItemEntries> InventText2Table = {
    0,      236992, 82432,  41216,  164864, 267904, 103040, 103040, 103040, 103040, 206080, 195776,
    30912,  350336, 257600, 257600, 278208, 61824,  51520,  401856, 360640, 381248, 422464, 412160,
    247296, 247296, 154560, 391552, 10304,  144256, 226688, 216384, 113344, 340032, 185472, 92736,
    123648, 133952, 309120, 20608,  175168, 298816, 319424, 370944, 72128,  432768, 288512, 432768};
const std::array<int32_t, kItemEntries> InventInfoTable = InfoStart();
const std::array<InfoVideo, kInfoVideos> InfoVideos = {{
    {"smack\\hits\\HITS_LE1.smk", 180},    {"smack\\GH_MATC\\GH_MATC.smk", 70},
    {"smack\\TT_Note\\TT_Note1.smk", 412}, {"smack\\GH_D2N\\GH_D2N1.smk", 510},
    {"smack\\GH_D3N\\GH_D3N1.smk", 885},   {"smack\\NBB_NCSN\\NBB_NCSN.smk", 60},
    {"smack\\NC_TBC\\NC_TBC.smk", 165},    {"smack\\GH_LABCM\\GH_LABCM.smk", 40},
    {"smack\\NBB_CUC\\NBB_CUC.smk", 121},
}};
static_assert(Text1Start()[6] == 58752 && Text1Start()[9] == 58752 && Text1Start()[15] == 107712);
static_assert(Text1Start()[25] == 195840 && Text1Start()[47] == 411264);

void WorkoutCharOffsets() {
  InventTracker.fill(0);
  InventLife.fill(0);
  InventLife[24 - 1] = 1;
  InventLife[29 - 1] = 1;
  InventLife[31 - 1] = 2;
  InventLife[37 - 1] = 255;
  InventPockets.fill(0);
  // A new game starts with three filled pockets; 0 marks an empty one.
  InventPockets[0] = 28;
  InventPockets[1] = 17;
  InventPockets[2] = 39;
  InventLocObjects = kLocObjectsStart;
  InventPocketTaken = -1;
  WaitingItem = 0;
  CHANGECLICKAREA.fill(ClickAreaRecord{});
  ForgetCountedDayItems();
}

// The item goes into the lowest empty pocket. With all pockets full nothing changes and the caller
// is not told.
void insert_object(int32_t item) {
  if (!ValidItem(item)) return;
  for (int32_t& pocket : InventPockets)
    if (pocket == 0) {
      pocket = item;
      return;
    }
}

// Clears each pocket holding the item, so a duplicate goes too.
void remove_obj(int32_t item) {
  for (int32_t& pocket : InventPockets)
    if (pocket == item) pocket = 0;
}

int32_t InTheInventory(int32_t item) {
  // Without this test, item 0 would match an empty pocket and count as carried.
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
  // Both ends stop on the first cell that is not v, or just outside the row, so the span is left +
  // 1 to right - 1.
  int32_t left = x0;
  while (left >= 0 && row[left] == v) --left;
  const uint8_t r = right < kMapWidth ? row[right] : 0;
  const uint8_t l = left >= 0 ? row[left] : 0;
  auto seek = [&](int32_t* seed, int32_t sy) {
    if (!seed) return;
    *seed = -1;
    if (sy < 0 || sy >= kMapHeight) return;
    const uint8_t* other = map.data() + size_t(sy) * kMapWidth;
    // The search starts below or above the start cell and includes the columns that stopped the
    // span, so a diagonal neighbour is found as well.
    for (int32_t x = x0; x <= std::min(right, kMapWidth - 1); ++x)
      if (other[x] == v) return void(*seed = sy * kMapWidth + x);
    for (int32_t x = x0 - 1; x >= std::max(left, 0); --x)
      if (other[x] == v) return void(*seed = sy * kMapWidth + x);
  };
  seek(down, y + 1);
  seek(up, y - 1);
  // A span between 5 and 5 becomes 5, which gives a region inside another back to the outer one;
  // between 5 and 7 it becomes 0.
  const uint8_t fill = r == l ? r : 0;
  for (int32_t x = left + 1; x < right; ++x) row[x] = fill;
}

}  // namespace

void RemoveClickRegion(std::array<uint8_t, 76800>& map, int32_t cell) {
  if (cell < 0 || cell >= kMapWidth * kMapHeight) return;
  const uint8_t v = map[size_t(cell)];
  // 0 is the map's empty value, so there is no region to remove.
  if (v == 0) return;
  int32_t down = -1, up = -1;
  // The start row yields one seed downwards and one upwards. Each walk then follows a single span
  // per row and stops where no neighbour holds v or the map ends.
  FillSpan(map, cell, v, &down, &up);
  while (down >= 0) FillSpan(map, down, v, &down, nullptr);
  while (up >= 0 && map[size_t(up)] == v) FillSpan(map, up, v, nullptr, &up);
}

void ResetClickAreaScreen() {
  for (int32_t item = kItemEntries; item >= 1; --item) {
    const ClickAreaRecord& rec = CHANGECLICKAREA[size_t(item - 1)];
    // Records of other locations are passed over. A cell that is already 0 does nothing, so the
    // removal can be repeated.
    if (rec.cell >= 0 && rec.loc == Loc) RemoveClickRegion(ClickScreen, rec.cell);
  }
}

void TheObectExistance() {
  const int32_t item = NewObject;
  if (!ValidItem(item)) {
    NewObject = 0;
    return;
  }
  // An item that has arrived once before is dropped and the screen is not asked for.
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
      // The first matching cell in row order is noted before the region is removed, because
      // afterwards the value can no longer be found in the map.
      CHANGECLICKAREA[size_t(item - 1)] = {cell, Loc};
      RemoveClickRegion(ClickScreen, cell);
      return;
    }
}

std::array<int32_t, 3> MoneyDigits(int32_t money) {
  // Leading zeros become -1, which print_money skips: 7 gives -1, -1, 7 and 105 gives 1, 0, 5.
  // Amounts above 999 show as 999 and negative ones as 0.
  const int32_t m = std::clamp(money, 0, 999);
  const int32_t hundreds = m / 100, tens = m % 100 / 10;
  return {hundreds != 0 ? hundreds : -1, (tens != 0 || hundreds != 0) ? tens : -1, m % 10};
}

void print_money(int32_t money) {
  constexpr size_t kWindow = 131072;
  // Each start is row x 640 + column: the digits stand at columns 556, 574 and 592 and differ by a
  // row or two in height.
  constexpr std::array<size_t, 3> kAt = {64 * 640 + 556, 63 * 640 + 574, 65 * 640 + 592};
  const std::array<int32_t, 3> digits = MoneyDigits(money);
  uint8_t* vram = display_vram_mut();
  for (size_t k = 0; k < 3; ++k) {
    if (digits[k] < 0) continue;
    // A digit picture is 14 rows of 10 bytes, hence 140 per digit; its 0 bytes let the picture
    // underneath show.
    const uint8_t* glyph = MoneyGFX.data() + 140 * size_t(digits[k]);
    for (size_t row = 0; row < 14; ++row)
      for (size_t col = 0; col < 10; ++col)
        if (glyph[row * 10 + col] != 0) vram[kWindow + kAt[k] + row * 640 + col] = glyph[row * 10 + col];
  }
  display_vram_changed();
}

namespace {

constexpr int32_t kPizzaItem = 42;
constexpr int32_t kLookMode = 1;
constexpr int32_t kPreviewX = 503, kPreviewY = 326;

// The screen's pictures: the selection frame, the item icons (item n at 1,024 x n, 0 = the empty
// pocket) and the two panels of the item under the pointer.
std::array<uint8_t, 2400> InventCurs{};
std::array<uint8_t, 51488> InventIcons{};
std::array<uint8_t, kCaptionPanelBytes> Text1GFX{};
std::array<uint8_t, kNamePanelBytes> Text2GFX{};
SpriteDesc PocketIcon;
int32_t PreviousItem = -1;        // the item under the pointer on the previous pass
int32_t ChoseItem = 0;            // 1 when an item was taken as the pointer in this opening
int32_t ShownText1 = -1, ShownText2 = -1;

const uint8_t* IconOf(int32_t item) {
  // An out-of-range number is clamped so that the pointer stays inside the icon picture.
  const int32_t n = std::clamp(item, 0, kItemEntries - 1);
  return InventIcons.data() + size_t(n) * kIconBytes;
}

bool HasFreePocket() { return std::find(InventPockets.begin(), InventPockets.end(), 0) != InventPockets.end(); }

void DrawPocketIcons() {
  for (int32_t p = 0; p < kPockets; ++p) {
    const CellPos c = InventCellPos(p);
    PocketIcon.x = c.x + 8;
    PocketIcon.y = c.y + 16;
    PocketIcon.graphics = IconOf(InventPockets[size_t(p)]);
    DrawSpriteClipped(PocketIcon);
    CELLVESASET(PocketIcon);
  }
}

void ReadPanels() {
  // The files are read only when the offset has changed, so a pointer resting on one pocket costs
  // no disk access.
  if (Text1Offset != ShownText1)
    read_file_bytes_off(CD("gfx\\invent\\text.bin"), Text1Offset, Text1GFX.data(), kCaptionPanelBytes);
  if (Text2Offset != ShownText2)
    read_file_bytes_off(CD("gfx\\invent\\wood.bin"), Text2Offset, Text2GFX.data(), kNamePanelBytes);
  ShownText1 = Text1Offset;
  ShownText2 = Text2Offset;
}

void PlayInfo(int32_t info) {
  if (info == kMoneyInfo) {
    playinfo(CD("2dsmacks//money.smk"), 1, "wavs//hitlet.wav");
  } else if (info >= 1 && info <= kInfoVideos) {
    // Information numbers start at 1: item 2 has number 9 and plays InfoVideos[8].
    const InfoVideo& v = InfoVideos[size_t(info - 1)];
    playvid(CD(v.name), v.frames);
  }
}

// The current location's palette, read again from its file.
void ReadLocationPalette() {
  char name[32];
  LocationFileName(Loc, name, sizeof name);
  read_file_bytes_off(CD(name), BackBuffer, Pal1.data(), int32_t(Pal1.size()));
}

// Puts the arriving item into the first free pocket, as a click on it would.
void PlaceScripted() {
  for (int32_t& pocket : InventPockets)
    if (pocket == 0) {
      pocket = NewObject;
      NewObject = 0;
      return;
    }
}

}  // namespace

void SetTheInventory() {
  sprtinvent.x = -1;
  LeftSelect = 0;
  // The copy takes over the carried item's descriptor; position and picture are then set per
  // pocket without moving the carried sprite.
  PocketIcon = sprtcarried;
  PocketIcon.last_address = -1;
  DrawPocketIcons();
  sprtcarried.x = kPreviewX;
  sprtcarried.y = kPreviewY;
  sprtcarried.graphics = IconOf(0);
  sprtcursor.graphics = InventCurs.data();
  sprttext1.graphics = Text1GFX.data();
  sprttext2.graphics = Text2GFX.data();
  CursorPatchDesc.last_address = -1;
  // No pocket holds -1, so the first pass always sees a change of item.
  PreviousItem = -1;
}

void DoTheInventory() {
  int32_t x = mouse_x, y = mouse_y;
  // The position is pulled towards the pocket area before the search; the real pointer is not
  // moved.
  if (x < 80) x = 83;
  if (x > 559) x = 559;
  if (y < 63) y = 66;
  if (y > 254) y = 254;
  int32_t pocket = 0;
  for (; pocket < kPockets; ++pocket) {
    // These are written on each turn, so at the break they describe the pocket that was hit. With
    // no hit they describe the last pocket, which the min below then selects.
    InventPocketTaken = pocket;
    TheObject = InventPockets[size_t(pocket)];
    sprtcarried.graphics = IconOf(NewObject != 0 ? NewObject : TheObject);
    const CellPos c = InventCellPos(pocket);
    if (c.x <= x && x <= c.x + 48 && c.y <= y && y <= c.y + 64) break;
  }
  pocket = std::min(pocket, kPockets - 1);
  const CellPos c = InventCellPos(pocket);
  sprtcursor.x = c.x - 1;
  sprtcursor.y = c.y + 8;
  // Moving to a different item starts the selection over, unless an item is waiting to be placed.
  if (TheObject != PreviousItem && NewObject == 0) LeftSelect = 0;
  PreviousItem = TheObject;
  const int32_t item = std::clamp(TheObject, 0, kItemEntries - 1);
  Text2Offset = InventText2Table[size_t(item)];
  // The pizza has two name panels in a row, and the hot one is the second.
  if (item == kPizzaItem && pizza_hot != 0) Text2Offset += kNamePanelBytes;
  Text1Offset = InventText1Table[size_t(item)];

  // Everything above follows the pointer on each pass; the rest needs a press.
  if (l_button != 1) return;
  if (NewObject != 0) {
    // A press on a full pocket is not taken: held down, it places the item on the next free
    // pocket the pointer moves over.
    if (TheObject != 0) return;
    l_button = 0;
    InventPockets[size_t(pocket)] = NewObject;
    NewObject = 0;
    LeftSelect = 2;
    CursorType = 0;
    MouseMessage = 0;
    sprtinvent.x = -1;
    DrawPocketIcons();
    return;
  }
  l_button = 0;
  // The first press on an item with information only shows it, through CheckInfo. A second press
  // finds LeftSelect at 1 and goes on to take the item. An item without information is taken by
  // the first press.
  if (LeftSelect != 1) {
    LeftSelect = 1;
    if (item > 0) {
      CheckInfo = InventInfoTable[size_t(item - 1)];
      if (CheckInfo != 0) return;
    }
  }
  // In look mode an item can be selected but not taken.
  if (ScriptMode == kLookMode) return;
  SaveID = 0;
  if (TheObject == 0) return;
  mousey_x = mouse_x = 320;
  mousey_y = mouse_y = 240;
  MouseRegs m;
  // Function 0Bh reads and resets the mouse's motion counters, so movement made before the jump to
  // the centre is not added to it.
  m.ax = 0x0B;
  mouse_int33(m);
  Ewes = TheObject;
  LeftSelect = 2;
  ObjectOn = 1;
  ChoseItem = 1;
  // This only notes where the picture lies; InventoryScreen reads it into ObjectGFX when it
  // closes.
  IconOffset = InventLocObjects[size_t(item)];
  sprtpoint.width = 44;
  sprtpoint.height = 50;
  // The picture is 44 x 50 = 2200 bytes, and 640 - 44 = 596 leads to the next screen row.
  sprtpoint.screen_skip = 596;
  sprtpoint.graphics = ObjectGFX.data();
}

void InventoryScreen() {
  transfer = 2;
  if (loopsoundset == 1) haltas(0);
  stopallsound();
  if (!ValidItem(NewObject)) NewObject = 0;   // a number no item has never reaches a pocket
  // An item left waiting earlier enters as a fresh arrival once a pocket is free.
  if (NewObject == 0 && WaitingItem != 0 && HasFreePocket()) {
    NewObject = WaitingItem;
    WaitingItem = 0;
  }
  // Object keeps the number after placement clears NewObject, so the closing event can still name
  // what arrived.
  Object = NewObject;
  do_day_check();
  // What the pointer carried when the screen opened: leaving without a new choice gives it back.
  const int32_t carried = ObjectOn == 1 ? TheObject : 0;
  const int32_t carried_pocket = ObjectOn == 1 ? InventPocketTaken : -1;
  ChoseItem = 0;

  if (InventoryScreenScripted) {
    NewModes = FlipCursPos == 1 ? 0 : ScriptMode;
    PlaceScripted();
    // PlaceScripted leaves NewObject set only when no pocket was free.
    if (NewObject != 0) {
      WaitingItem = NewObject;
      NewObject = 0;
      Object = 0;
    }
    FlipCursPos = 0;
  } else {
    PaletteFadeOff();
    PrintAnim();
    read_file_bytes(CD("gfx\\invent\\mnums.bin"), MoneyGFX.data(), int32_t(MoneyGFX.size()));
    read_file_bytes(CD("gfx\\invent\\inven3.bin"), Screen1, kPlaneSize);
    read_file_bytes(CD("gfx\\invent\\cursor.bin"), InventCurs.data(), int32_t(InventCurs.size()));
    read_file_bytes(CD("gfx\\invent\\icons.bin"), InventIcons.data(), int32_t(InventIcons.size()));
    read_file_bytes(CD("gfx\\palette\\invent.pal"), Pal1.data(), int32_t(Pal1.size()));
    // The descriptors must point at the picture buffers before DoTheInventory chooses among them.
    SetTheInventory();
    DoTheInventory();
    // No offset is -1, so both panels are read for this opening.
    ShownText1 = ShownText2 = -1;
    ReadPanels();
    InventUpdate();
    buf2vesascn();
    PaletteFadeOn();
    NewModes = FlipCursPos == 1 ? 0 : ScriptMode;

    for (;;) {
      if (r_button == 1) {
        CursorType = 0;
        MouseMessage = 0;
        NewModes = FlipCursPos == 1 ? ScriptMode : 0;
        sprtinvent.x = -1;
        FlipCursPos = 0;
        // With an item still to place and a free pocket, the press is used up here and the loop
        // goes on.
        r_button = 0;
        // An arriving item must find a pocket first; with every pocket full it waits outside.
        if (NewObject == 0) break;
        if (!HasFreePocket()) {
          WaitingItem = NewObject;
          NewObject = 0;
          Object = 0;   // nothing arrived yet: the closing event carries the item when it does
          break;
        }
      }
      DoTheInventory();
      ReadPanels();
      putblox();
      // LeftSelect 2 means an item was just placed or taken, and either one closes the screen.
      if (LeftSelect == 2 && NewObject == 0) {
        sprtinvent.x = -1;
        FlipCursPos = 0;
        r_button = 0;
        break;
      }
      InventUpdate();
      // Played here, after the pass has been drawn, because the information takes over the whole
      // display and then returns to this loop.
      if (CheckInfo != 0) {
        PlayInfo(CheckInfo);
        CheckInfo = 0;
      }
      // Keeps the loop to one pass per display retrace.
      WaitRetrace();
    }

    mouseset();
    WaitRetrace();
    buf2vesascn();
    PaletteFadeOff();
  }

  // Hovering has overwritten TheObject and InventPocketTaken, so without a choice the values from
  // the opening come back.
  if (ChoseItem == 0) {
    TheObject = carried;
    InventPocketTaken = carried_pocket;
  }
  if (!InventoryScreenScripted) {
    read_file_bytes_off(CD("gfx\\invent\\object.bin"), IconOffset, ObjectGFX.data(), int32_t(ObjectGFX.size()));
    // Pal1 still holds the inventory's colours.
    ReadLocationPalette();
  }
  // The inventory picture was loaded over the work screen, so the background copy is put back
  // before the location is drawn on it.
  std::memcpy(Screen1, Screen2, size_t(kPlaneSize));

  // An opening during event 4 reports the item in hand together with the arrival. Otherwise event
  // 15 reports the arrival alone, with 0 when nothing came.
  if (Func == 4) {
    Ewes = TheObject;
    CallFunc(Loc, 4, TheObject, Object);
  } else {
    Func = 15;
    Ewes = 0;
    CallFunc(Loc, 15, 0, Object);
  }
  doscript = 0;

  StringsOff();
  // While this is 1, PlaySmack returns before it touches the hero's slot.
  NoSetForInvent = 1;
  InVOn = 1;
  remove_pickup();
  NoSetForInvent = 0;

  // transfer is 2, so the timer does none of this; its steps are run by hand to compose one
  // up-to-date frame.
  DoMouse();
  InterruptTransStuff();
  IntDoAnimations();
  IntDoTableTransfer();
  PrintAnimations();
  BackReplace();
  PrintAnimations();
  SpritePrint();
  PrintAnim();
  if (!InventoryScreenScripted) {
    buf2vesascn();
    SetZebPal();
    PaletteFadeOn();
  }
  InventOn = 0;
  UpdateVidScreen();
  // The mode changes only now, so the closing event above still ran under the old one.
  ScriptMode = NewModes;
  stopallsound();
  // Takes up the looping sound that was halted on entry.
  if (loopsoundset == 1) continueas(0);
}

void CheckWaitingItem() {
  // The screen is asked for only when it can take the item: a pocket is free and no other item is
  // arriving.
  if (WaitingItem == 0 || InventOn != 0 || NewObject != 0 || !HasFreePocket()) return;
  // It also waits until the hero stands still and no script run is pending, so the opening does
  // not cut into either.
  if (TravOn != -1 || doscript != 0 || qelrep != 0) return;
  InventOn = 1;
}
