/*
 * Builds RIFF WAVE files in memory, with integer arithmetic only. wav_make generates signed 16-bit
 * samples frame by frame and hands them to wav_from_samples, which writes a 44-byte header and the
 * samples in the chosen width. The put helpers only append, low byte first, so the order of their
 * calls is the file layout.
 */
#include "tools/mkcd/wav.h"

#include <algorithm>

namespace {

void put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(uint8_t(x));
  v.push_back(uint8_t(x >> 8));
}

void put32(std::vector<uint8_t>& v, uint32_t x) {
  put16(v, x & 0xFFFFu);
  put16(v, x >> 16);
}

void put_tag(std::vector<uint8_t>& v, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) v.push_back(uint8_t(tag[i]));
}

// A triangle wave of period 2^32 phase steps: -32767..32767.
int32_t triangle(uint32_t phase) {
  uint32_t q = phase >> 16;                       // 0..65535 over one period
  int32_t up = q < 32768 ? int32_t(q) : int32_t(65535 - q);   // 0..32767..0
  return up * 2 - 32767;
}

}  // namespace

std::vector<uint8_t> wav_from_samples(const std::vector<int16_t>& samples, uint32_t rate,
                                      uint16_t bits) {
  if (bits != 16) bits = 8;
  uint32_t block = bits / 8;
  uint32_t data = uint32_t(samples.size()) * block;
  std::vector<uint8_t> v;
  v.reserve(44 + data + 1);
  put_tag(v, "RIFF");
  // Counts all bytes after this field, padding included, while the data size below leaves the
  // padding out: three 8-bit samples give 40 here and 3 there, in a 48-byte file.
  put32(v, 36 + data + (data & 1));
  put_tag(v, "WAVE");
  put_tag(v, "fmt ");
  put32(v, 16);
  put16(v, 1);   // PCM
  put16(v, 1);   // mono
  put32(v, rate);
  put32(v, rate * block);
  put16(v, block);
  put16(v, bits);
  put_tag(v, "data");
  put32(v, data);
  for (int16_t s : samples) {
    // 8-bit samples are unsigned: -32768 becomes 0, 0 becomes 128 and 32767 becomes 255.
    if (bits == 16) put16(v, uint16_t(s));
    else v.push_back(uint8_t((int32_t(s) + 32768) >> 8));
  }
  if (data & 1) v.push_back(0);   // chunks are padded to an even size
  return v;
}

std::vector<uint8_t> wav_make(const WavSound& sound) {
  uint32_t rate = std::max<uint32_t>(sound.rate, 1);
  uint64_t frames = uint64_t(rate) * sound.length_ms / 1000;
  uint32_t level = std::min<uint32_t>(sound.level, 100);
  uint64_t fade = std::max<uint64_t>(1, uint64_t(rate) * 5 / 1000);
  // Phase step per frame for the pitch: pitch / rate of a 2^32 period.
  uint32_t step = uint32_t((uint64_t(sound.pitch_hz) << 32) / rate);
  uint32_t phase = 1u << 30, noise = sound.seed ? sound.seed : 1;   // the tone starts at 0

  std::vector<int16_t> samples(frames);
  for (uint64_t i = 0; i < frames; ++i) {
    int64_t value;
    uint64_t envelope;   // 0..frames, scaled below
    if (sound.shape == WavShape::Tone) {
      value = triangle(phase);
      phase += step;
      uint64_t edge = std::min(i + 1, frames - i);   // frames to the nearer end
      // At 11025 Hz fade is 55 frames, so with 1102 frames the first gets 20/1102 of the level and
      // the 55th all of it.
      envelope = std::min(edge, fade) * frames / fade;
    } else {
      noise = noise * 1103515245u + 12345u;
      value = int64_t((noise >> 16) & 0xFFFF) - 32768;
      envelope = frames - i;
    }
    // The product needs 64 bits for long sounds; frames cannot be zero inside the loop.
    int64_t s = value * int64_t(level) / 100 * int64_t(envelope) / int64_t(frames);
    samples[i] = int16_t(std::clamp<int64_t>(s, -32767, 32767));
  }
  return wav_from_samples(samples, rate, sound.bits);
}
