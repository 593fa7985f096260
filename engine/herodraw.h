// The hero's scaled drawing: index lists that map every scaled width and height to source columns
// and rows, the choice of his size for his screen row, and the transparent draw with a per-pixel
// depth test against the depth mask.
#pragma once
#include <array>
#include <cstdint>

struct SpriteDesc;

// Entry e holds the start (in ScaleXLists) of the list for a scaled width of e + 1; -1 = none.
extern std::array<int32_t, 314> ScaleXTable;
// Entry e holds the start (in ScaleYLists) of the list for a scaled height of e + 1; -1 = none.
extern std::array<int32_t, 1038> ScaleYTable;
extern std::array<int32_t, 17733> ScaleXLists;   // source columns 0..W
extern std::array<int32_t, 79776> ScaleYLists;   // source row offsets, row x (W + 1)
extern std::array<uint8_t, 400> ScaleMarks;
extern int32_t ScaleW, ScaleH;   // the frame size the lists were built for (0 = not built)
extern int32_t ZebHieght;
extern int32_t HeroDrawX, HeroDrawY;

// Largest frame the lists have room for.
constexpr int32_t kMaxHeroW = 93;
constexpr int32_t kMaxHeroH = 200;

// Marks n of the candidates 0 .. b - 1 in ScaleMarks (floor(k x b / n) - 1 for k = 1..n); the
// others are cleared. 1 <= n <= b - 1, b <= 400.
void MarkScaleSteps(int32_t b, int32_t n);
// Builds both lists for a hero frame of width field w and height field h (a source row is w + 1
// bytes). Sizes outside 1..kMaxHeroW and 2..kMaxHeroH build nothing (ScaleW = ScaleH = 0).
void MakeScaleTables(int32_t w, int32_t h);

// Scaled sizes the lists cover: 1..2W across, 1..2(H - 1) down; anything else is clamped.
int32_t ClampScaledWidth(int32_t w);
int32_t ClampScaledHeight(int32_t h);

// Takes the HeightBuffer entry of the descriptor's row (479 - y, the row clamped to the screen):
// when its width is not 0 the descriptor gets that width and height and ZebHieght the height.
void HeroScaleAt(SpriteDesc& d);

// Draws a scaled descriptor into Screen1: centred on x, bottom row at y + 7, clipped to 640 x 480,
// a pixel written where it is not 0 and ZVALUE >= the MaskScreen byte under it. Records the drawn
// rectangle, HeroDrawX/Y and the last address (-1 when nothing is left after clipping).
void ScaleGfxDraw(SpriteDesc& d);
