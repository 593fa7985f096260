// Per-location perspective: the hero's height and width for each screen row, the depth value of
// each floor row and the walk budget that shrinks with the hero's size.
//
// The tables are built from the floor block (LocSubfile) and the location's perspective record
// (ScaleInfo) in the order MakeZTable, DoMaskTable, CalcScaleHieght, DoLocScaleTable,
// CalcScaleWidth. The accumulators are single-precision floats that add first and then truncate,
// so the tables come out exactly as the location data was tuned for.
#pragma once
#include <array>
#include <cstdint>

struct HeightPair {
  int32_t h;   // hero height in pixels
  int32_t w;   // hero width in pixels
};

// Entry i belongs to screen row 479 - i. Only entries 0 .. FloorHeight - 1 are rebuilt for a
// location; the others keep what earlier locations left there (an entry of width 0 leaves the
// hero's size as it was).
extern std::array<HeightPair, 480> HeightBuffer;
extern int32_t HeightWidthRatio;   // the hero's width in per cent of his height: 44
// Depth 0..255 of screen row 2 x FirstFloorRow + j, for j = 0 .. FloorDepth + 7.
extern std::array<int32_t, 480> ZDepthTable;

extern const uint8_t* FloorGrid;
extern int32_t FloorHeight, FloorDepth;
extern int32_t BackHeight, FrontHeight;
extern int32_t BuffCorrect;
extern int32_t speedratio;
extern float lin;
extern int32_t ZVALUE;

// The floor block's first floor row and number of rows, in 2 x 2 cells.
int32_t FirstFloorRow();
int32_t FloorRows();

void MakeZTable();
void DoMaskTable();
void CalcScaleHieght();
void DoLocScaleTable();
void CalcScaleWidth();

// Index into ZDepthTable for screen row y, clamped to the entries built for this location.
int32_t DepthIndexForRow(int32_t y);
// ZVALUE = depth of screen row y (the hero's foot line).
void HeroDepthAt(int32_t y);
// The walk budget for the coming ticks from ZebHieght: sets Speedy, carries the fraction in lin.
void ZebPixilsUpdate();
