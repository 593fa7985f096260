// The SMK2 video writer: the test and demo videos of the synthetic CD.
//
// The first frame codes every 4x4 block (a solid block when all its pixels agree, a full block
// otherwise); later frames code only the blocks that differ from the frame before and skip runs of
// unchanged ones. The Huffman trees are balanced trees over the values the whole video uses.
// Palettes are 6-bit VGA values; a palette record is written for the first frame and for every
// frame whose palette differs from the one before. Audio, when given, is one uncompressed mono
// track, 16-bit (8-bit only for tests of how decoders treat it), each frame carrying its own
// slice of samples; a frame without samples has no audio chunk.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

struct SmkFrame {
  std::vector<uint8_t> pixels;        // width x height palette indices, rows top to bottom
  std::array<uint8_t, 768> palette{}; // 256 x (R, G, B), 6-bit values 0..63
  std::vector<int16_t> audio;         // mono samples played with this frame
};

struct SmkVideo {
  uint32_t width = 0, height = 0;      // multiples of 4: the format codes whole 4x4 blocks only
  uint32_t frame_period_us = 100'000;  // a multiple of 10 microseconds
  uint32_t audio_rate = 0;             // samples per second; 0 = no audio track
  uint32_t audio_bits = 16;            // 16, or 8 (stored as unsigned bytes: sample / 256 + 128)
  std::vector<SmkFrame> frames;
};

// The file's bytes; empty when the description is inconsistent (no frames, a size that is zero
// or not a multiple of 4, a picture of the wrong size, a palette value above 63, a period not a multiple of 10 us).
std::vector<uint8_t> smk_encode(const SmkVideo& video);

// The 8-bit value a decoder gives for a 6-bit palette component (the six bits, then the top two again).
uint8_t smk_palette_8bit(uint8_t v6);
