/*
 * Keeps the PC's low memory in one zeroed host buffer and gives out DOS blocks from a pool inside
 * it. A table of 32 entries records the blocks; allocation, release and reset share it, and the
 * handle a caller gets encodes the table index. Real-mode calls go to the display or fail.
 */
#include "platform/lowmem.h"

#include <array>
#include <cstring>
#include <vector>

#include "platform/display.h"

namespace {

std::vector<uint8_t> g_lowmem(kLowMemSize);

// DOS memory blocks come from conventional memory between 20000h and 90000h.
constexpr uint32_t kDosPoolStart = 0x20000;
constexpr uint32_t kDosPoolEnd = 0x90000;
struct DosBlock {
  uint16_t seg = 0, paras = 0;
  bool used = false;
};
std::array<DosBlock, 32> g_blocks{};

}  // namespace

uint8_t* lowmem(uint32_t linear) {
  // Every segment:offset pair passes: FFFFh:FFFFh is 10FFEFh, below 110000h.
  if (linear >= kLowMemSize) return nullptr;
  return g_lowmem.data() + linear;
}

void lowmem_reset() {
  std::fill(g_lowmem.begin(), g_lowmem.end(), 0);
  g_blocks = {};
}

int dpmi_alloc_dos(uint16_t paragraphs, uint16_t* seg, uint16_t* sel) {
  if (paragraphs == 0) return -1;
  // First fit after the blocks in use.
  uint32_t next = kDosPoolStart / 16;
  // Leaves `next` at the end of the highest block in use, so a gap below a live block is not
  // reused.
  for (const DosBlock& b : g_blocks)
    if (b.used && uint32_t(b.seg) + b.paras > next) next = uint32_t(b.seg) + b.paras;
  // In an empty pool 7000h paragraphs just fit: (2000h + 7000h) * 16 = 90000h.
  if ((next + paragraphs) * 16 > kDosPoolEnd) return -1;
  for (size_t i = 0; i < g_blocks.size(); ++i) {
    if (g_blocks[i].used) continue;
    g_blocks[i] = {uint16_t(next), paragraphs, true};
    std::memset(lowmem(next * 16), 0, size_t(paragraphs) * 16);
    if (seg) *seg = uint16_t(next);
    // Slot 2 gives 110h, which dpmi_free_dos turns back into (110h - 100h) / 8 = 2.
    if (sel) *sel = uint16_t(0x100 + i * 8);   // a selector-like handle
    return 0;
  }
  return -1;
}

void dpmi_free_dos(uint16_t sel) {
  size_t i = (sel - 0x100u) / 8;
  if (sel >= 0x100 && i < g_blocks.size()) g_blocks[i].used = false;
}

int dpmi_real_int(uint8_t intno, RealModeRegs& regs) {
  if (intno == 0x10) {
    display_int10(regs);
    return 0;
  }
  regs.flags |= 1;   // carry: not supported
  return -1;
}

int dpmi_lock_region(uint32_t, uint32_t) { return 1; }

uint32_t dpmi_free_memory() { return 64u * 1024 * 1024; }
