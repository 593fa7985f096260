#include "tools/mkcd/smk_encode.h"

#include <algorithm>
#include <cstddef>

namespace {

// Bits go out least significant first, as the reader takes them.
struct BitWriter {
  std::vector<uint8_t> bytes;
  uint32_t used = 0;   // bits in the last byte
  void bit(uint32_t b) {
    if (used == 0) bytes.push_back(0);
    if (b & 1) bytes.back() = uint8_t(bytes.back() | (1u << used));
    used = (used + 1) & 7;
  }
  void bits(uint32_t value, int n) {
    for (int i = 0; i < n; ++i) bit(value >> i);
  }
  // A code: the first branch taken is the first bit read.
  void code(const std::vector<uint8_t>& path) {
    for (uint8_t b : path) bit(b);
  }
};

void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// The byte trees: all 256 values at depth 8, value v reached by its bits from the top one down.
void write_byte_tree(BitWriter& w, int depth, uint32_t base) {
  if (depth == 8) {
    w.bit(0);
    w.bits(base, 8);
    return;
  }
  w.bit(1);
  write_byte_tree(w, depth + 1, base);
  write_byte_tree(w, depth + 1, base | (0x80u >> depth));
}
void write_byte_code(BitWriter& w, uint8_t v) {
  for (int i = 7; i >= 0; --i) w.bit(uint32_t(v >> i));
}

// A 16-bit value tree: a balanced tree over the sorted values used (at least two), with the code
// of each value.
struct ValueTree {
  std::vector<uint16_t> values;
  std::vector<std::vector<uint8_t>> codes;   // by index in `values`
  int index_of(uint16_t v) const {
    auto it = std::lower_bound(values.begin(), values.end(), v);
    return int(it - values.begin());
  }
};

void assign_codes(ValueTree& t, size_t lo, size_t hi, std::vector<uint8_t>& path) {
  if (hi - lo == 1) {
    t.codes[lo] = path;
    return;
  }
  size_t mid = lo + (hi - lo) / 2;
  path.push_back(0);
  assign_codes(t, lo, mid, path);
  path.back() = 1;
  assign_codes(t, mid, hi, path);
  path.pop_back();
}

ValueTree make_tree(std::vector<uint16_t> used) {
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  // A lone value would get an empty code: pair it with a neighbour that is never sent.
  if (used.size() == 1) used.insert(used.begin() + (used[0] == 0 ? 1 : 0), uint16_t(used[0] == 0 ? 1 : used[0] - 1));
  ValueTree t;
  t.values = std::move(used);
  t.codes.resize(t.values.size());
  std::vector<uint8_t> path;
  if (!t.values.empty()) assign_codes(t, 0, t.values.size(), path);
  return t;
}

void write_value_nodes(BitWriter& w, const ValueTree& t, size_t lo, size_t hi) {
  if (hi - lo == 1) {
    w.bit(0);
    write_byte_code(w, uint8_t(t.values[lo]));
    write_byte_code(w, uint8_t(t.values[lo] >> 8));
    return;
  }
  size_t mid = lo + (hi - lo) / 2;
  w.bit(1);
  write_value_nodes(w, t, lo, mid);
  write_value_nodes(w, t, mid, hi);
}

// A tree in the header: presence, the two byte trees, three recent-value escapes that no leaf
// uses (so the recent-value cache never comes into play), the value tree, the end bit.
void write_header_tree(BitWriter& w, const ValueTree& t) {
  if (t.values.empty()) {
    w.bit(0);
    return;
  }
  w.bit(1);
  for (int half = 0; half < 2; ++half) {
    w.bit(1);
    write_byte_tree(w, 0, 0);
    w.bit(0);
  }
  int found = 0;
  for (uint32_t v = 0; v < 0x10000 && found < 3; ++v) {
    if (std::binary_search(t.values.begin(), t.values.end(), uint16_t(v))) continue;
    w.bits(v, 16);
    ++found;
  }
  write_value_nodes(w, t, 0, t.values.size());
  w.bit(0);
}

// Room for the decoded table: every node and leaf, plus the three recent values.
uint32_t table_size(const ValueTree& t) { return uint32_t(4 * (2 * t.values.size() + 8)); }

constexpr uint16_t kTypeFull = 1;
constexpr uint16_t kTypeSkip = 2;
constexpr uint16_t kTypeSolid = 3;

// The run lengths a type code can carry (bits 2..7 index them).
constexpr uint32_t kRuns[64] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                                33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                                49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 128, 256, 512, 1024, 2048};

// One coded run: the type value and, for a full block, its pixel pairs.
struct Code {
  uint16_t type;
  std::array<uint16_t, 8> pairs;
};

struct BlockCoder {
  const SmkVideo& v;
  uint32_t bw, bh;
  uint8_t pixel(const SmkFrame& f, uint32_t x, uint32_t y) const { return f.pixels[size_t(y) * v.width + x]; }
  // The type value of a block and, for a full block, its eight pixel-pair values.
  uint16_t code_block(const SmkFrame& f, uint32_t bx, uint32_t by, std::array<uint16_t, 8>& pairs) const {
    uint32_t x0 = bx * 4, y0 = by * 4;
    uint8_t first = pixel(f, x0, y0);
    bool solid = true;
    for (uint32_t y = 0; y < 4; ++y) {
      uint8_t p[4];
      for (uint32_t x = 0; x < 4; ++x) {
        p[x] = pixel(f, x0 + x, y0 + y);
        solid = solid && p[x] == first;
      }
      // Each row sends its right pair first, then its left pair.
      pairs[2 * y] = uint16_t(p[2] | (p[3] << 8));
      pairs[2 * y + 1] = uint16_t(p[0] | (p[1] << 8));
    }
    return solid ? uint16_t(kTypeSolid | (first << 8)) : kTypeFull;
  }
  bool same_block(const SmkFrame& a, const SmkFrame& b, uint32_t bx, uint32_t by) const {
    for (uint32_t y = 0; y < 4; ++y)
      for (uint32_t x = 0; x < 4; ++x)
        if (pixel(a, bx * 4 + x, by * 4 + y) != pixel(b, bx * 4 + x, by * 4 + y)) return false;
    return true;
  }
  // A frame's codes: every block of the first frame; later, runs of unchanged blocks skipped
  // (each run split into the longest lengths the table holds).
  std::vector<Code> code_frame(const SmkFrame& f, const SmkFrame* prev) const {
    std::vector<Code> out;
    uint32_t n = bw * bh, skip = 0;
    auto flush = [&] {
      while (skip > 0) {
        int i = 63;
        while (kRuns[i] > skip) --i;
        out.push_back({uint16_t(kTypeSkip | (i << 2)), {}});
        skip -= kRuns[i];
      }
    };
    for (uint32_t b = 0; b < n; ++b) {
      uint32_t bx = b % bw, by = b / bw;
      if (prev && same_block(f, *prev, bx, by)) {
        ++skip;
        continue;
      }
      flush();
      Code c{};
      c.type = code_block(f, bx, by, c.pairs);
      out.push_back(c);
    }
    flush();
    return out;
  }
};

}  // namespace

uint8_t smk_palette_8bit(uint8_t v6) { return uint8_t((v6 << 2) | (v6 >> 4)); }

std::vector<uint8_t> smk_encode(const SmkVideo& v) {
  if (v.frames.empty() || v.width == 0 || v.height == 0 || v.width % 4 || v.height % 4 || v.width > 0xFFFF || v.height > 0xFFFF) return {};
  if (v.frame_period_us == 0 || v.frame_period_us % 10 != 0 || v.frame_period_us / 10 > 0x7FFFFFFF) return {};
  if (v.audio_rate > 0xFFFFFF || (v.audio_bits != 8 && v.audio_bits != 16)) return {};
  for (const SmkFrame& f : v.frames) {
    if (f.pixels.size() != size_t(v.width) * v.height) return {};
    for (uint8_t c : f.palette)
      if (c > 63) return {};
  }
  BlockCoder coder{v, v.width / 4, v.height / 4};

  // First pass: the values each tree must hold.
  std::vector<uint16_t> types, fulls;
  std::vector<std::vector<Code>> coded;
  for (size_t i = 0; i < v.frames.size(); ++i) {
    coded.push_back(coder.code_frame(v.frames[i], i ? &v.frames[i - 1] : nullptr));
    for (const Code& c : coded.back()) {
      types.push_back(c.type);
      if (c.type == kTypeFull) fulls.insert(fulls.end(), c.pairs.begin(), c.pairs.end());
    }
  }
  ValueTree type_tree = make_tree(types);
  ValueTree full_tree = make_tree(fulls);
  ValueTree none;

  BitWriter trees;
  write_header_tree(trees, none);        // mono block maps
  write_header_tree(trees, none);        // mono block colours
  write_header_tree(trees, full_tree);
  write_header_tree(trees, type_tree);

  // Second pass: the frames.
  std::vector<std::vector<uint8_t>> chunks;
  std::vector<uint8_t> frame_types;
  uint32_t max_audio = 0;
  const std::array<uint8_t, 768>* last_palette = nullptr;
  const uint32_t sample_bytes = v.audio_bits / 8;
  for (size_t fi = 0; fi < v.frames.size(); ++fi) {
    const SmkFrame& f = v.frames[fi];
    std::vector<uint8_t> chunk;
    uint8_t ftype = 0;
    if (!last_palette || *last_palette != f.palette) {
      ftype |= 1;
      constexpr size_t kRecord = (1 + 768 + 3) / 4 * 4;
      chunk.push_back(uint8_t(kRecord / 4));
      chunk.insert(chunk.end(), f.palette.begin(), f.palette.end());
      chunk.resize(kRecord, 0);
      last_palette = &f.palette;
    }
    if (v.audio_rate && !f.audio.empty()) {
      ftype |= 2;
      uint32_t bytes = uint32_t(f.audio.size()) * sample_bytes;
      put32(chunk, 4 + bytes);
      for (int16_t a : f.audio) {
        if (sample_bytes == 1) {
          chunk.push_back(uint8_t((a >> 8) + 128));
        } else {
          chunk.push_back(uint8_t(a));
          chunk.push_back(uint8_t(uint16_t(a) >> 8));
        }
      }
      max_audio = std::max(max_audio, bytes);
    }
    BitWriter w;
    for (const Code& c : coded[fi]) {
      w.code(type_tree.codes[size_t(type_tree.index_of(c.type))]);
      if (c.type == kTypeFull)
        for (uint16_t p : c.pairs) w.code(full_tree.codes[size_t(full_tree.index_of(p))]);
    }
    chunk.insert(chunk.end(), w.bytes.begin(), w.bytes.end());
    chunk.resize((chunk.size() + 3) / 4 * 4, 0);
    chunks.push_back(std::move(chunk));
    frame_types.push_back(ftype);
  }
  trees.bytes.resize((trees.bytes.size() + 3) / 4 * 4, 0);

  std::vector<uint8_t> out = {'S', 'M', 'K', '2'};
  put32(out, v.width);
  put32(out, v.height);
  put32(out, uint32_t(v.frames.size()));
  put32(out, uint32_t(-int32_t(v.frame_period_us / 10)));   // negative: units of 10 us
  put32(out, 0);                                            // no ring frame, no interlace
  for (int i = 0; i < 7; ++i) put32(out, i == 0 && v.audio_rate ? max_audio + 4 : 0);
  put32(out, uint32_t(trees.bytes.size()));
  put32(out, table_size(none));
  put32(out, table_size(none));
  put32(out, table_size(full_tree));
  put32(out, table_size(type_tree));
  const uint32_t audio_flags = 0x40000000u | (v.audio_bits == 16 ? 0x20000000u : 0);
  for (int i = 0; i < 7; ++i) put32(out, i == 0 && v.audio_rate ? (audio_flags | v.audio_rate) : 0);
  put32(out, 0);
  for (size_t i = 0; i < chunks.size(); ++i) put32(out, uint32_t(chunks[i].size()) | (i == 0 ? 1u : 0u));
  out.insert(out.end(), frame_types.begin(), frame_types.end());
  out.insert(out.end(), trees.bytes.begin(), trees.bytes.end());
  for (const auto& c : chunks) out.insert(out.end(), c.begin(), c.end());

  return out;
}
