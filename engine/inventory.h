// The inventory: pockets, per-item tables and the inventory screen.
#pragma once
#include <array>
#include <cstdint>

constexpr int32_t kPockets = 30;
constexpr int32_t kItemEntries = 48;   // items 1..47, 0 = none

extern int32_t InventOn;        // 1 = the inventory screen is requested or open
extern int32_t ObjectOn;        // 1 = an item is carried as the pointer
extern int32_t TheObject;
extern int32_t NewObject;       // item being received, 0 = none
extern int32_t IconOffset;      // offset of the carried item's pointer picture in object.bin
extern std::array<uint8_t, 2200> ObjectGFX;
extern int32_t frominfo, outopt;
extern int32_t FlipCursPos;   // 1: the inventory screen puts its cursor on the new item

// The item in each pocket (0 = empty).
extern std::array<int32_t, kPockets> InventPockets;
// By item - 1: the item's own number once it was received from the scene, else 0.
extern std::array<int32_t, kItemEntries> InventTracker;
// By item - 1: uses left before CheckObject empties the pocket.
extern std::array<int32_t, kItemEntries> InventLife;
// By item: offset of the item's pointer picture in "gfx\invent\object.bin".
extern std::array<int32_t, kItemEntries> InventLocObjects;
// By item - 1: the click region removed when the item was received: the click-map cell the
// removal starts at (-1 = none) and the location.
struct ClickAreaRecord {
  int32_t cell = -1;
  int32_t loc = 0;
};
extern std::array<ClickAreaRecord, kItemEntries> CHANGECLICKAREA;
// The pocket the carried item was taken from (-1 = none), which CheckObject empties. While the
// screen is open: the pocket under the pointer.
extern int32_t InventPocketTaken;

// The inventory screen's state.
extern int32_t LeftSelect;    // 0 nothing chosen, 1 first click taken, 2 an item taken or placed
extern int32_t CheckInfo;     // information video the last click asked for, 0 = none
extern int32_t Text1Offset;   // caption panel of the item under the pointer, in text.bin
extern int32_t Text2Offset;   // name panel of the item under the pointer, in wood.bin
extern int32_t NewModes;      // the verb the pointer gets back when the screen closes
// An item that arrived while every pocket was full and the player left the screen: the screen
// opens again with it once a pocket is free (0 = none).
extern int32_t WaitingItem;
// A test seam for location tests: while set, the screen neither draws nor reads input; an
// arriving item goes into the first free pocket and the screen closes as the right button
// would. The game never sets it.
extern bool InventoryScreenScripted;

// The pocket cells (48 x 64) of the screen: top-left corner of pocket 0..29.
struct CellPos {
  int32_t x, y;
};
constexpr CellPos InventCellPos(int32_t pocket) {
  return {80 + 48 * (pocket % 10), 63 + 64 * (pocket / 10)};
}
// Per item 0..47: offsets of the caption panel in "gfx\invent\text.bin" and of the name panel in
// "gfx\invent\wood.bin"; per item - 1: the information video (1..10, 0 = none).
extern const std::array<int32_t, kItemEntries> InventText1Table;
extern const std::array<int32_t, kItemEntries> InventText2Table;
extern const std::array<int32_t, kItemEntries> InventInfoTable;
// Information videos 1..9 (at index info - 1): played whole, full screen, for their frame count;
// a click does not end them. Information 10 is the money picture, a still until a click.
struct InfoVideo {
  const char* name;   // on the CD
  int32_t frames;
};
constexpr int32_t kInfoVideos = 9, kMoneyInfo = 10;
extern const std::array<InfoVideo, kInfoVideos> InfoVideos;
constexpr int32_t kCaptionPanelBytes = 9792;    // 306 x 32
constexpr int32_t kNamePanelBytes = 10304;      // 368 x 28
constexpr int32_t kIconBytes = 1024;            // 32 x 32

// The new-game state of the pockets and the per-item tables.
void WorkoutCharOffsets();
// Puts the item into the first empty pocket; with every pocket full the item is not stored.
void insert_object(int32_t item);
// Empties every pocket holding the item.
void remove_obj(int32_t item);
// 1 when a pocket holds the item.
int32_t InTheInventory(int32_t item);
// Removes the click region holding `cell` from a 320 x 240 click map: each row span takes the id
// around it when both ends agree, else 0; one seed is followed downwards and one upwards.
void RemoveClickRegion(std::array<uint8_t, 76800>& map, int32_t cell);
// Removes again, on the click map just loaded, the regions recorded for this location.
void ResetClickAreaScreen();
// Opening the screen: the inventory icon hidden, nothing chosen, the pocket icons drawn, the
// preview empty and the selection frame not yet drawn.
void SetTheInventory();
// One pass of the open screen: the pocket under the pointer, the panels and the left button.
void DoTheInventory();
// The whole inventory screen (frame loop, when InventOn is 1): it runs until the player leaves
// it, then sends the use event (4) or the inventory-closed event (15) and redraws the location.
void InventoryScreen();
// Asks for the screen again (InventOn = 1) when an item waits for a pocket, one is free and the
// game is at rest.
void CheckWaitingItem();
// Hands NewObject over to the pockets at the end of a hero animation.
void TheObectExistance();
// Draws the money in digits over the information picture on the display.
void print_money(int32_t money);
// The digits print_money draws (hundreds, tens, units; -1 = not drawn), the money held to 0..999.
std::array<int32_t, 3> MoneyDigits(int32_t money);
extern std::array<uint8_t, 1400> MoneyGFX;   // the ten money digits, 10 x 14 each, 0 = transparent
