// Generated sounds for the synthetic CD: RIFF WAVE files, PCM mono, 8 or 16 bits.
#pragma once
#include <cstdint>
#include <vector>

enum class WavShape {
  Tone,    // a triangle wave at `pitch_hz`, faded in and out over 5 ms
  Noise,   // a burst of white noise that dies away linearly to silence
};

struct WavSound {
  WavShape shape = WavShape::Tone;
  uint32_t length_ms = 100;
  uint32_t rate = 11025;       // frames per second
  uint16_t bits = 8;           // 8 (unsigned samples) or 16 (signed)
  uint32_t pitch_hz = 440;     // Tone
  uint32_t level = 50;         // loudness in percent of full scale, 0..100
  uint32_t seed = 1;           // Noise: the same seed gives the same bytes
};

// The whole file. Its length in frames is rate x length_ms / 1000 (rounded down).
std::vector<uint8_t> wav_make(const WavSound& sound);

// A file around samples given as signed 16-bit values (stored as 8 bits when `bits` is 8).
std::vector<uint8_t> wav_from_samples(const std::vector<int16_t>& samples, uint32_t rate,
                                      uint16_t bits);
