// Screen planes and the banked VESA presenter.
//
// Every picture is composed in Screen1 (the work screen). Screen2 holds the clean background and
// MaskScreen the depth mask; the three planes lie back to back, so the background and the mask of
// a work-screen address are 307,200 and 614,400 bytes further. The presenter copies the marked
// 16 x 16 blocks of the work screen to video memory through the 64 KB window, moving the window
// only at the four block rows that cross a 64 KB boundary.
#pragma once
#include <array>
#include <cstdint>

constexpr int32_t kScreenWidth = 640;
constexpr int32_t kScreenHeight = 480;
constexpr int32_t kPlaneSize = kScreenWidth * kScreenHeight;   // 307,200
constexpr int32_t kBlockCols = 40;
constexpr int32_t kBlockRows = 30;
// Room for 31 block rows plus one counter: a rectangle that reaches both the right and the bottom
// edge marks column 40 of row 30, one counter past 31 x 40.
constexpr int32_t kBlockCountSize = (kBlockRows + 1) * kBlockCols + 1;
constexpr int32_t kStripCount = 1360;

extern std::array<uint8_t, 3 * kPlaneSize> PlaneMemory;
extern uint8_t* const Screen1;
extern uint8_t* const Screen2;
extern uint8_t* const MaskScreen;
extern std::array<uint8_t, 76800> ClickScreen;
extern std::array<uint8_t, 76836> LocSubfile;
extern std::array<uint8_t, 1058> WalkFile;

extern std::array<int32_t, 480> MultTable640;
extern std::array<int32_t, 240> MultTable320;
extern std::array<int32_t, 31> MultTable160;

extern int32_t vesagransper64kbank;
extern int32_t orig_mode;
extern std::array<int32_t, kBlockCountSize> BlockCount;
extern std::array<int32_t, kBlockRows> BlockBank;

using CopyStripFn = void (*)(const uint8_t* src, uint8_t* dst);
struct BlockStrip {
  int32_t source;        // offset in Screen1
  int32_t destination;   // offset in the 64 KB window
  CopyStripFn copy;
  int32_t height;
};
extern std::array<BlockStrip, kStripCount> StripList;

void setvesa(int32_t mode);
void vesamodeold();
void setmode();
void buf2vesascn();
void pre_buf2vesascn();
void putblox();
void CLRVESA();
void banksetup();
void MakeMultTables();
// Positions window A (in granularity units).
void SetBank(int32_t position);

// Marks the blocks under a drawn rectangle (nothing when last_address is -1). Columns x/16 to
// (x+w)/16 and rows y/16 to (y+h)/16 are set to 2, both ends included, after the rectangle is
// clipped to the screen.
void CELLVESASET(int32_t last_address, int32_t x, int32_t y, int32_t w, int32_t h);
