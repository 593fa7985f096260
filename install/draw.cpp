/*
 * Draws into WorkBuffer and copies a finished picture to video memory through a 64 KB window.
 * Fills and outlines share one current colour, and Blit starts at the position last set. The
 * pointer goes only into DisplayBuffer, after CopyWorkToDisplay has refreshed it, so WorkBuffer
 * never has to be repaired beneath it. PresentScreen takes either buffer and follows a table built
 * at compile time.
 */
#include "install/draw.h"

#include <cassert>
#include <cstring>

#include "platform/lowmem.h"
#include "platform/ports.h"

std::array<uint8_t, kPitch * kRows> WorkBuffer{};
std::array<uint8_t, kPitch * kRows> DisplayBuffer{};
int32_t PointerX = 0, PointerY = 0;
std::array<uint8_t, 256> PointerImage = [] {
  std::array<uint8_t, 256> a{};
  a.fill(7);
  return a;
}();
uint32_t BankStep = 1;

namespace {

constexpr uint32_t kWindowBytes = 65536;
uint8_t FillColour = 0;
uint32_t BlitPos = 0;

// Every screen row is one run of 320 words, then the 32 margin bytes skipped; a row that crosses
// a 64 KB boundary of the screen is split around a window step.
constexpr std::array<BankRun, kBankRuns> BuildBankRunTable() {
  // Row 102 starts at byte 65280, so it becomes 128 words, a window step, then 192 words and the
  // 32-byte skip. Four of the 480 rows are split this way, giving 476 + 4 * 3 + 1 end record =
  // 489.
  std::array<BankRun, kBankRuns> t{};
  int n = 0;
  for (uint32_t y = 0; y < uint32_t(kScreenHeight); ++y) {
    const uint32_t start = y * kScreenWidth, end = start + kScreenWidth;
    const uint32_t boundary = (start / kWindowBytes + 1) * kWindowBytes;
    if (boundary < end) {
      t[n++] = {uint16_t((boundary - start) / 2), 0};
      t[n++] = {kWindowStep, kWindowStep};
      t[n++] = {uint16_t((end - boundary) / 2), uint16_t(kPitch - kScreenWidth)};
    } else {
      t[n++] = {uint16_t(kScreenWidth / 2), uint16_t(kPitch - kScreenWidth)};
    }
  }
  t[n++] = {kRunEnd, kRunEnd};
  return t;
}

void SetWindow(uint32_t position) {
  RealModeRegs r{};
  // VESA function 4F05h with BX = 0 places window A; DX counts granularity units, not bytes.
  r.eax = 0x4F05;
  r.ebx = 0;
  r.edx = position & 0xFFFF;
  dpmi_real_int(0x10, r);
}

}  // namespace

constinit const std::array<BankRun, kBankRuns> BankRunTable = BuildBankRunTable();

void SetPaletteEntry(int32_t index, int32_t red, int32_t green, int32_t blue) {
  // The DAC takes the index first, then red, green and blue through one port, so the order of
  // these writes matters.
  port_out8(0x3C8, uint8_t(index));
  port_out8(0x3C9, uint8_t(red));
  port_out8(0x3C9, uint8_t(green));
  port_out8(0x3C9, uint8_t(blue));
}

void SetFillColour(int32_t colour) { FillColour = uint8_t(colour); }

void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // The right and bottom edges are exclusive and may equal the buffer size; FrameRect draws on its
  // edges, so there they must be smaller.
  assert(x1 >= 0 && y1 >= 0 && x2 <= kPitch && y2 <= kRows);
  for (int32_t y = y1; y < y2; ++y)
    if (x2 > x1) std::memset(&WorkBuffer[size_t(y * kPitch + x1)], FillColour, size_t(x2 - x1));
}

void FrameRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  assert(x1 >= 0 && y1 >= 0 && x2 < kPitch && y2 < kRows);
  for (int32_t x = x1; x <= x2; ++x) {
    WorkBuffer[size_t(y1 * kPitch + x)] = FillColour;
    WorkBuffer[size_t(y2 * kPitch + x)] = FillColour;
  }
  for (int32_t y = y1; y <= y2; ++y) {
    WorkBuffer[size_t(y * kPitch + x1)] = FillColour;
    WorkBuffer[size_t(y * kPitch + x2)] = FillColour;
  }
}

void SetBlitPos(int32_t x, int32_t y) { BlitPos = uint32_t(y * kPitch + x); }

void Blit(const uint8_t* image, int32_t width, int32_t height) {
  // Tests the end of the last row. Image rows are packed at `width` bytes, while the buffer
  // advances by kPitch.
  assert(BlitPos + uint32_t((height - 1) * kPitch + width) <= WorkBuffer.size());
  for (int32_t row = 0; row < height; ++row)
    std::memcpy(&WorkBuffer[BlitPos + size_t(row * kPitch)], image + size_t(row * width), size_t(width));
}

void SetPointerPos(int32_t x, int32_t y) {
  PointerX = x;
  PointerY = y;
}

void DrawPointer() {
  // No clipping is needed: at (639, 479) the pointer reaches column 654 and row 494, still inside
  // the margin.
  assert(PointerX >= 0 && PointerX < kScreenWidth && PointerY >= 0 && PointerY < kScreenHeight);
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 16; ++j) {
      const uint8_t p = PointerImage[size_t(16 * i + j)];
      if (p != 0) DisplayBuffer[size_t((PointerY + i) * kPitch + PointerX + j)] = p;
    }
}

void CopyWorkToDisplay() { DisplayBuffer = WorkBuffer; }

void PresentScreen(const uint8_t* buffer) {
  const uint8_t* source = buffer;
  uint8_t* window = lowmem(0xA0000);
  uint8_t* dest = window;
  uint32_t position = 0;
  SetWindow(position);
  for (const BankRun& run : BankRunTable) {
    if (run.words == kRunEnd) return;
    if (run.words == kWindowStep) {
      // With a granularity of 4 KB, BankStep is 16 and the window positions are 0, 16, 32 and so
      // on. The source stays where it is, since a step falls in the middle of a row.
      position += BankStep;
      SetWindow(position);
      dest = window;
      continue;
    }
    std::memcpy(dest, source, size_t(run.words) * 2);
    dest += size_t(run.words) * 2;
    // Only the source skips the margin, because screen rows follow each other without a gap.
    source += size_t(run.words) * 2 + run.skip;
  }
}

void ResetDrawing() {
  WorkBuffer.fill(0);
  DisplayBuffer.fill(0);
  FillColour = 0;
  BlitPos = 0;
  PointerX = PointerY = 0;
  PointerImage.fill(7);
  // The step for the card in use has to be set again after a reset.
  BankStep = 1;
}
