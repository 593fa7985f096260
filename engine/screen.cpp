/*
 * Keeps a 640 by 480 work screen in memory and copies it to a banked VESA display through the 64
 * KB window at A0000h, either in long runs or as 16 by 16 blocks marked as changed. setvesa must
 * run before banksetup, because the bank step it derives from the mode's granularity is built into
 * the block tables. CELLVESASET marks blocks in BlockCount, and putblox walks those counts
 * alongside the strip and bank tables, lowering them as it draws. The selected bank is state
 * shared through the card, so each copying routine sets it for itself.
 */
#include "engine/screen.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/startup.h"
#include "platform/lowmem.h"

// The three planes lie back to back in one block, so a write past the end of one lands in the
// next.
std::array<uint8_t, 3 * kPlaneSize> PlaneMemory{};
uint8_t* const Screen1 = PlaneMemory.data();
uint8_t* const Screen2 = PlaneMemory.data() + kPlaneSize;
uint8_t* const MaskScreen = PlaneMemory.data() + 2 * kPlaneSize;
std::array<uint8_t, 76800> ClickScreen{};
std::array<uint8_t, 76836> LocSubfile{};
std::array<uint8_t, 1058> WalkFile{};

std::array<int32_t, 480> MultTable640{};
std::array<int32_t, 240> MultTable320{};
std::array<int32_t, 31> MultTable160{};

// Window positions per 64 KB bank: a granularity of 4 KB gives 16, so bank 3 is selected as
// position 48.
int32_t vesagransper64kbank = 1;
int32_t orig_mode = 0;
std::array<int32_t, kBlockCountSize> BlockCount{};
// 0 means the row needs no bank change. A crossing row holds the position of its lower bank, which
// is never 0 because that bank is at least 1.
std::array<int32_t, kBlockRows> BlockBank{};
std::array<BlockStrip, kStripCount> StripList{};

namespace {

constexpr uint32_t kWindow = 0xA0000;
constexpr int32_t kBankSize = 65536;

uint16_t vesa_segment = 0, vesa_selector = 0;
bool vesa_block = false;

// One strip copy per height: 16 bytes a row, rows 640 apart, unrolled.
template <int N>
void CopyBlockStrip(const uint8_t* src, uint8_t* dst) {
  [&]<int... R>(std::integer_sequence<int, R...>) {
    ((std::memcpy(dst + R * kScreenWidth, src + R * kScreenWidth, 16)), ...);
  }(std::make_integer_sequence<int, N>{});
}

template <int... H>
constexpr std::array<CopyStripFn, 17> MakeStripTable(std::integer_sequence<int, H...>) {
  // The index is the strip height, so entry 0 is null and must not be called.
  return {nullptr, &CopyBlockStrip<H + 1>...};
}
constexpr std::array<CopyStripFn, 17> kCopyStrip = MakeStripTable(std::make_integer_sequence<int, 16>{});

uint8_t* Window() { return lowmem(kWindow); }

void Int10(RealModeRegs& r) { dpmi_real_int(0x10, r); }

uint16_t Word(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

void MULTGEN(int32_t* table, int32_t entries, int32_t step) {
  for (int32_t i = 0; i < entries; ++i) table[i] = i * step;
}

}  // namespace

void SetBank(int32_t position) {
  RealModeRegs r{};
  // VBE function 05h with BX = 0 moves window A. The position counts granularity units, not 64 KB
  // banks, so callers multiply by vesagransper64kbank first.
  r.eax = 0x4F05;
  r.ebx = 0;
  r.edx = uint32_t(position) & 0xFFFF;
  Int10(r);
}

void setvesa(int32_t mode) {
  if (!vesa_block) {
    // 32 paragraphs are 512 bytes: the controller information goes in the first half, the mode
    // information in the second. The real-mode BIOS needs a buffer it can address by segment.
    if (dpmi_alloc_dos(32, &vesa_segment, &vesa_selector) != 0)
      end("Could not allocate DOS memory for the display set-up\n");
    vesa_block = true;
  }
  RealModeRegs r{};
  r.eax = 0x4F00;
  r.es = vesa_segment;
  r.edi = 0;
  Int10(r);
  const uint8_t* info = lowmem(vesa_segment, 0);
  if (std::memcmp(info, "VESA", 4) != 0) end("No VESA detected!\n");

  // The mode list: 16-bit numbers through the far pointer at 0Eh, ended by FFFFh.
  uint32_t list = uint32_t(Word(info + 0x10)) * 16 + Word(info + 0x0E);
  bool found = false;
  // The cap ends the scan even if the list has no FFFFh mark.
  for (uint32_t i = 0; i < 0x8000; ++i) {
    const uint8_t* p = lowmem(list + 2 * i);
    if (!p || !lowmem(list + 2 * i + 1)) break;
    uint16_t m = Word(p);
    if (m == 0xFFFF) break;
    if (m == uint16_t(mode)) { found = true; break; }
  }
  if (!found) {
    char message[64];
    std::snprintf(message, sizeof message, "Mode %i support has not been detected!\n", int(mode));
    end(message);
  }

  r = RealModeRegs{};
  r.eax = 0x4F01;
  r.ecx = uint32_t(mode);
  r.es = uint16_t(vesa_segment + 0x10);
  r.edi = 0;
  Int10(r);
  uint16_t granularity = Word(lowmem(uint16_t(vesa_segment + 0x10), 4));
  switch (granularity) {
    case 64: case 32: case 16: case 8: case 4: case 2:
      vesagransper64kbank = 64 / granularity;
      break;
    default:
      // Other granularities are treated as 1 KB steps, 64 to a bank.
      vesagransper64kbank = 64;
  }

  r = RealModeRegs{};
  // The mode must be read before the switch below, or vesamodeold would have nothing to go back
  // to.
  r.eax = 0x0F00;
  Int10(r);
  orig_mode = int32_t(r.eax & 0xFF);

  r = RealModeRegs{};
  r.eax = 0x0003;
  Int10(r);
  r = RealModeRegs{};
  r.eax = 0x4F02;
  r.ebx = uint32_t(mode);
  Int10(r);
  // AL = 4Fh says the function is supported and AH = 0 that it succeeded; both are tested at once.
  if ((r.eax & 0xFFFF) != 0x004F) {
    char message[64];
    std::snprintf(message, sizeof message, "Mode %i could not be set!\n", int(mode));
    end(message);
  }
}

void vesamodeold() {
  if (orig_mode == 0) return;   // the program never set a mode of its own
  RealModeRegs r{};
  r.eax = uint32_t(orig_mode) & 0xFF;
  Int10(r);
}

void setmode() {
  RealModeRegs r{};
  r.eax = 0x0013;
  Int10(r);
}

// Copies work-screen bytes from `first` to the end of the screen to the display, one bank
// window position at a time; the window is left at the last bank.
static void CopyScreenFrom(int32_t first) {
  uint8_t* window = Window();
  // From 121,600 the first run is the 9,472 bytes left in bank 1, then banks 2 and 3 go whole and
  // bank 4 gets the last 45,056.
  for (int32_t offset = first; offset < 307200;) {
    int32_t bank = offset / kBankSize, in_bank = offset % kBankSize;
    int32_t length = std::min<int32_t>(kBankSize - in_bank, 307200 - offset);
    SetBank(bank * vesagransper64kbank);
    std::memcpy(window + in_bank, Screen1 + offset, size_t(length));
    offset += length;
  }
}

void buf2vesascn() { CopyScreenFrom(0); }

// Display rows 190..479: from the middle of bank 1 (window offset 56,064) to the end.
void pre_buf2vesascn() { CopyScreenFrom(121600); }

void CLRVESA() {
  uint8_t* window = Window();
  for (int32_t bank = 0; bank < 5; ++bank) {
    SetBank(bank * vesagransper64kbank);
    std::memset(window, 0, bank < 4 ? kBankSize : 45056);
  }
}

void MakeMultTables() {
  MULTGEN(MultTable640.data(), 480, 640);
  MULTGEN(MultTable320.data(), 240, 320);
  MULTGEN(MultTable160.data(), 31, 160);
}

void banksetup() {
  int32_t n = 0;
  for (int32_t row = 0; row < kBlockRows; ++row) {
    int32_t top = row * 16;
    int32_t bank = (top * kScreenWidth) >> 16;
    int32_t last_bank = ((top + 15) * kScreenWidth + kScreenWidth - 1) >> 16;
    if (bank == last_bank) {
      BlockBank[size_t(row)] = 0;
      for (int32_t col = 0; col < kBlockCols; ++col) {
        int32_t offset = top * kScreenWidth + col * 16;
        StripList[size_t(n++)] = {offset, offset - bank * kBankSize, kCopyStrip[16], 16};
      }
      continue;
    }
    // A crossing row: per column, the rows still in `bank`, then the rest in the next bank.
    BlockBank[size_t(row)] = (bank + 1) * vesagransper64kbank;
    std::array<int32_t, kBlockCols> upper{};
    for (int32_t col = 0; col < kBlockCols; ++col) {
      int32_t h = 0;
      while (h < 16 && (((top + h) * kScreenWidth + col * 16) >> 16) == bank) ++h;
      upper[size_t(col)] = h;
      int32_t offset = top * kScreenWidth + col * 16;
      StripList[size_t(n++)] = {offset, offset - bank * kBankSize, kCopyStrip[size_t(h)], h};
    }
    // The lower parts follow all the upper ones, so putblox draws the row with a single bank
    // switch.
    for (int32_t col = 0; col < kBlockCols; ++col) {
      int32_t h = upper[size_t(col)];
      int32_t offset = (top + h) * kScreenWidth + col * 16;
      StripList[size_t(n++)] = {offset, offset - (bank + 1) * kBankSize, kCopyStrip[size_t(16 - h)],
                                16 - h};
    }
  }
}

void putblox() {
  uint8_t* window = Window();
  SetBank(0);
  int32_t n = 0;
  for (int32_t row = 0; row < kBlockRows; ++row) {
    int32_t* counts = BlockCount.data() + row * kBlockCols;
    if (BlockBank[size_t(row)] == 0) {
      for (int32_t col = 0; col < kBlockCols; ++col) {
        if (counts[col] == 0) continue;
        --counts[col];
        const BlockStrip& s = StripList[size_t(n + col)];
        s.copy(Screen1 + s.source, window + s.destination);
      }
      n += kBlockCols;
      continue;
    }
    // The count stays as it is here: lowering a 1 to 0 would make the second loop skip the block's
    // lower part.
    for (int32_t col = 0; col < kBlockCols; ++col) {
      if (counts[col] == 0) continue;
      const BlockStrip& s = StripList[size_t(n + col)];
      s.copy(Screen1 + s.source, window + s.destination);
    }
    SetBank(BlockBank[size_t(row)]);
    for (int32_t col = 0; col < kBlockCols; ++col) {
      if (counts[col] == 0) continue;
      --counts[col];
      const BlockStrip& s = StripList[size_t(n + kBlockCols + col)];
      s.copy(Screen1 + s.source, window + s.destination);
    }
    // A crossing row owns two strips per column, and n must pass both sets even when blocks were
    // skipped.
    n += 2 * kBlockCols;
  }
  SetBank(0);
}

void CELLVESASET(int32_t last_address, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (last_address == -1) return;
  auto clamp = [](int64_t v, int64_t lo, int64_t hi) { return v < lo ? lo : (v > hi ? hi : v); };
  int64_t x0 = clamp(x, 0, kScreenWidth), y0 = clamp(y, 0, kScreenHeight);
  // The 64-bit sum cannot overflow, and the lower limit x0 turns a negative width into an empty
  // span.
  int64_t x1 = clamp(int64_t(x) + w, x0, kScreenWidth);
  int64_t y1 = clamp(int64_t(y) + h, y0, kScreenHeight);
  // Both ends are inclusive: x = 0 with w = 16 marks columns 0 and 1. The count of 2 makes putblox
  // draw each block in two successive calls.
  for (int64_t row = y0 / 16; row <= y1 / 16; ++row)
    for (int64_t col = x0 / 16; col <= x1 / 16; ++col) BlockCount[size_t(row * kBlockCols + col)] = 2;
}
