// The first megabyte of the virtual PC and the DOS extender's services on it: DOS memory blocks,
// real-mode interrupt calls, memory locks and the free-memory query.
//
// The 64 KB video window lives at A0000h; text pages at B0000h and B8000h are plain memory.
#pragma once
#include <cstdint>

constexpr uint32_t kLowMemSize = 0x110000;   // 1 MB plus the high memory area

// Host pointer for a linear address below 1 MB (+ HMA); nullptr when out of range.
uint8_t* lowmem(uint32_t linear);
inline uint8_t* lowmem(uint16_t seg, uint16_t off) { return lowmem(uint32_t(seg) * 16 + off); }

// The register structure of the real-mode call (field order as the extender lays it out).
struct RealModeRegs {
  uint32_t edi, esi, ebp, reserved, ebx, edx, ecx, eax;
  uint16_t flags, es, ds, fs, gs, ip, cs, sp, ss;
};

// Allocate a DOS memory block of `paragraphs` x 16 bytes. Returns 0 and sets seg/sel, or -1.
int dpmi_alloc_dos(uint16_t paragraphs, uint16_t* seg, uint16_t* sel);
void dpmi_free_dos(uint16_t sel);

// Simulate a real-mode interrupt (only INT 10h is wired). Returns 0, or -1 for an unknown vector.
// Carry is bit 0 of regs.flags on return.
int dpmi_real_int(uint8_t intno, RealModeRegs& regs);

// Lock a linear region: always succeeds here (returns 1).
int dpmi_lock_region(uint32_t address, uint32_t size);

// The free-memory query: largest free block in bytes.
uint32_t dpmi_free_memory();

// Reset the low memory to zero (platform_start).
void lowmem_reset();
