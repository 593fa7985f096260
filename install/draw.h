// The installer's drawing layer: two 672 x 500 pictures (640 x 480 shown, the rest a margin that
// catches drawing past the right and bottom edges), rectangle fills and outlines, opaque blits,
// the 16 x 16 pointer, DAC writes and the banked presenter.
#pragma once
#include <array>
#include <cstdint>

constexpr int32_t kPitch = 672, kRows = 500;
constexpr int32_t kScreenWidth = 640, kScreenHeight = 480;

extern std::array<uint8_t, kPitch * kRows> WorkBuffer;
extern std::array<uint8_t, kPitch * kRows> DisplayBuffer;
extern int32_t PointerX, PointerY;
extern std::array<uint8_t, 256> PointerImage;   // colour 0 is transparent
extern uint32_t BankStep;                        // granularity units in 64 KB

// One record of the presenter's table: a run of n 16-bit words then s bytes skipped, a window
// step (both 0xFFFF) or the end (both 0xFFFE).
struct BankRun {
  uint16_t words, skip;
};
constexpr uint16_t kWindowStep = 0xFFFF, kRunEnd = 0xFFFE;
constexpr int kBankRuns = 489;
extern const std::array<BankRun, kBankRuns> BankRunTable;

void SetPaletteEntry(int32_t index, int32_t red, int32_t green, int32_t blue);
void SetFillColour(int32_t colour);
// Columns x1..x2-1 of rows y1..y2-1.
void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Rows y1 and y2 over columns x1..x2, columns x1 and x2 over rows y1..y2.
void FrameRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void SetBlitPos(int32_t x, int32_t y);
void Blit(const uint8_t* image, int32_t width, int32_t height);
void SetPointerPos(int32_t x, int32_t y);
void DrawPointer();
void CopyWorkToDisplay();
// Shows columns 0..639 of rows 0..479 of `buffer` through the 64 KB window of mode 101h.
void PresentScreen(const uint8_t* buffer);
// Resets the drawing state (fill colour, blit position, pointer, buffers) for a fresh start.
void ResetDrawing();
