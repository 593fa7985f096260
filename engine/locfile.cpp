/*
 * Turns the raw bytes of a location file into checked metadata, then into the global buffers that
 * drawing and click lookup use. ReadLocationBytes fetches the bytes, ParseLocationFile checks them
 * and fills a LocationFile, and LoadLocationPlanes copies the large blocks from the offsets found
 * there. The copying step does no bounds checks of its own, so it must follow a successful parse
 * of the same bytes. Inside the parse the walk block comes before the floor block, because its
 * area count bounds the floor cells. A failed check returns false with a message and leaves the
 * global planes untouched.
 */
#include "engine/locfile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/zerocomp.h"
#include "engine/screen.h"
#include "platform/dosfs.h"

std::array<uint16_t, 12> ScaleInfo{};

namespace {

// Assembles the value byte by byte, so neither the host's byte order nor the pointer's alignment
// matters; offsets in the file need not be multiples of four.
uint32_t U32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
// Widens to a signed 32-bit value so that differences of two words can go negative and be tested.
int32_t U16(const uint8_t* p) { return int32_t(p[0]) | int32_t(p[1]) << 8; }

// Returns false so a check can report and leave in one statement. The arguments arrive as long
// long, so a format must use %lld for them; surplus ones are ignored.
bool Fail(std::string& error, const char* fmt, long long a = 0, long long b = 0, long long c = 0) {
  char text[200];
  std::snprintf(text, sizeof text, fmt, a, b, c);
  error = std::string("location file: ") + text;
  return false;
}

// True when [at, at + length) lies inside a file of `size` bytes.
bool Inside(uint64_t at, uint64_t length, size_t size) { return at <= size && length <= size - at; }

// Needs out.areas from CheckWalk. At the limit of 236 rows the grid ends at byte 38 + 236 * 320 =
// 75558, inside the 76836-byte block.
bool CheckFloor(const uint8_t* block, LocationFile& out, std::string& error) {
  out.first_floor_row = U16(block + 1);
  out.floor_rows = U16(block + 4);
  if (out.floor_rows > 236)
    return Fail(error, "%lld floor rows, at most 236", out.floor_rows);
  if (out.first_floor_row + out.floor_rows > 240)
    return Fail(error, "floor rows %lld..%lld run below the screen", out.first_floor_row,
                out.first_floor_row + out.floor_rows - 1);
  const uint8_t* grid = block + 38;
  for (int32_t row = 0; row < out.floor_rows; ++row)
    for (int32_t col = 0; col < 320; ++col) {
      const uint8_t cell = grid[size_t(row) * 320 + size_t(col)];
      // 0xFF means no floor and is exempt; with at most 30 areas it cannot collide with a real
      // area number.
      if (cell != 0xFF && cell >= out.areas)
        return Fail(error, "floor cell (%lld, %lld) names area %lld of a location with fewer areas",
                    col, row, cell);
    }
  return true;
}

bool CheckWalk(const uint8_t* walk, LocationFile& out, std::string& error) {
  const int32_t n = walk[32];
  // The count must be tested before it is used as an offset: with 30 areas the waypoints and
  // matrix end at 33 + 120 + 900 = 1053, within the 1058 bytes already checked.
  if (n < 1 || n > kMaxAreas) return Fail(error, "%lld floor areas, 1..30 allowed", n);
  out.areas = n;
  for (int32_t a = 0; a < n; ++a) {
    const int32_t x = U16(walk + 33 + 4 * a), y = U16(walk + 35 + 4 * a);
    if (x >= 320 || y >= 240)
      return Fail(error, "waypoint of area %lld at (%lld, %lld) lies off the screen", a, 2 * x, 2 * y);
  }
  // The matrix is stored row by row: with 5 areas, entry 13 is row 2, column 3.
  const uint8_t* matrix = walk + 33 + 4 * n;
  for (int32_t i = 0; i < n * n; ++i)
    if (matrix[i] >= n)
      return Fail(error, "route matrix entry (%lld, %lld) names area %lld, beyond the areas",
                  i / n, i % n, matrix[i]);
  return true;
}

bool CheckAnimation(const uint8_t* data, size_t size, uint64_t at, LocationObject& obj, int32_t k,
                    std::string& error) {
  ZerocompHeader h{};
  if (at > size || !ZerocompReadHeader(data + at, size_t(size - at), h) || h.frameCount == 0)
    return Fail(error, "animation of object %lld is truncated or has no frames", k);
  // Sizes are stored one less than the real extent: a stored width of 639 at x = 0 gives 640 and
  // just fits.
  const int64_t w = int64_t(h.width) + 1, ht = int64_t(h.height) + 1;
  if (h.x < 0 || h.y < 0 || h.x + w > 640 || h.y + ht > 480)
    return Fail(error, "animation of object %lld does not lie inside the screen", k);
  // The strip's length is a fixed part plus the frame lengths: three frames give 24 + 12 = 36
  // bytes, and the words at offsets 20, 24 and 28 add the rest.
  uint64_t end = at + 24 + uint64_t(h.frameCount) * 4;
  for (uint32_t f = 0; f < h.frameCount; ++f) {
    end += U32(data + at + 20 + 4 * size_t(f));
    if (end > size) return Fail(error, "animation of object %lld runs past the end of the file", k);
  }
  obj.anim = uint32_t(at);
  obj.anim_size = uint32_t(end - at);
  return true;
}

bool CheckObjects(const uint8_t* data, size_t size, LocationFile& out, std::string& error) {
  const uint64_t section = out.object_buffer;
  if (!Inside(section, 4 * uint64_t(out.objects), size))
    return Fail(error, "object table at %lld runs past the end of the file", (long long)section);
  for (int32_t k = 1; k <= out.objects; ++k) {
    const uint64_t rec = U32(data + section + 4 * size_t(k - 1));
    // The first comparison also keeps the later unsigned subtraction rec - section from wrapping.
    if (rec < section || !Inside(rec, kObjectRecordSize, size))
      return Fail(error, "record of object %lld at %lld lies outside the object section", k,
                  (long long)rec);
    LocationObject& obj = out.object[size_t(k - 1)];
    const uint8_t* r = data + rec;
    // ObjectLabel hands out these record bytes as a C string, so a zero must occur within the 32.
    if (std::memchr(r + 1, 0, 32) == nullptr)
      return Fail(error, "name of object %lld is not terminated", k);
    std::memcpy(obj.name.data(), r + 1, 32);
    obj.record = uint32_t(rec - section);
    const int32_t wx = U16(r + 34), wy = U16(r + 36);
    // An x word of 0x8000 means the object has no walk-to point; the y word is then not examined.
    obj.has_walkto = wx != 0x8000;
    if (obj.has_walkto) {
      if (wx >= 320 || wy >= 240)
        return Fail(error, "walk-to point of object %lld at (%lld, %lld) lies off the screen", k,
                    2 * wx, 2 * wy);
      obj.walkto_x = 2 * wx;
      obj.walkto_y = 2 * wy;
    }
    obj.animated = r[33] == 1;
    if (obj.animated) {   // only the first four animate; the others stay still
      if (!CheckAnimation(data, size, rec + kObjectRecordSize, obj, k, error)) return false;
      // CheckAnimation works with file offsets, while locbuffer holds the object section alone, so
      // the strip's start is rebased to that section.
      obj.anim -= uint32_t(section);
    }
  }
  return true;
}

}  // namespace

// On failure `out` may be partly filled, so its contents count only after a true result.
bool ParseLocationFile(const uint8_t* data, size_t size, LocationFile& out, std::string& error) {
  out = LocationFile{};
  // The minimum of 17 + 76836 = 76853 bytes also covers the header reads that follow.
  if (data == nullptr || size < kFloorBlockAt + kFloorBlockSize)
    return Fail(error, "%lld bytes, too short for the header and floor block", (long long)size);
  if (size > kMaxLocationFileSize) return Fail(error, "%lld bytes, too large", (long long)size);
  out.objects = data[0];
  out.object_buffer = U32(data + 1);
  out.back_buffer = U32(data + 5);
  out.walk_buffer = U32(data + 9);
  if (out.objects < 1 || out.objects > kMaxObjects)
    return Fail(error, "%lld objects, 1..29 allowed", out.objects);
  if (!Inside(out.back_buffer, kPictureBlockSize, size))
    return Fail(error, "picture block at %lld runs past the end of the file", out.back_buffer);
  if (!Inside(out.walk_buffer, kWalkBlockSize, size))
    return Fail(error, "walk block at %lld runs past the end of the file", out.walk_buffer);
  if (!CheckWalk(data + out.walk_buffer, out, error)) return false;
  if (!CheckFloor(data + kFloorBlockAt, out, error)) return false;

  const uint8_t* scale = data + out.back_buffer + kScaleInfoAt;
  const int32_t w1 = U16(scale + 2), w3 = U16(scale + 6), w4 = U16(scale + 8), w5 = U16(scale + 10);
  if (w1 < w4 || w3 < w5)
    return Fail(error, "perspective words give a negative height (%lld, %lld)", 2 * (w1 - w4),
                2 * (w3 - w5));
  // Either pair of words may be the nearer one: differences of 50 and 20 give a back height of 40
  // and a front height of 100.
  out.back_height = 2 * std::min(w1 - w4, w3 - w5);
  out.front_height = 2 * std::max(w1 - w4, w3 - w5);
  if (out.front_height < 1) return Fail(error, "perspective words give the hero no height");
  return CheckObjects(data, size, out, error);
}

bool CheckLocationEntry(int32_t room, int32_t hspot, int32_t speed, const LocationFile& file,
                        std::string& error) {
  if (room < 0 || room > kLastRoom) return Fail(error, "location %lld outside 0..130", room);
  // Hotspots count from 0, so a location with 5 areas accepts 0..4.
  if (hspot < 0 || hspot >= file.areas)
    return Fail(error, "entry hotspot %lld, the location has %lld waypoints", hspot, file.areas);
  if (speed < 1) return Fail(error, "walk speed %lld, at least 1 needed", speed);
  return true;
}

void LoadLocationPlanes(const uint8_t* data, size_t size, const LocationFile& file) {
  const uint8_t* pic = data + file.back_buffer;
  std::memcpy(Screen2, pic + kBackgroundAt, size_t(kPlaneSize));
  std::memcpy(MaskScreen, pic + kMaskAt, size_t(kPlaneSize));
  std::memcpy(ClickScreen.data(), pic + kClickAt, ClickScreen.size());
  for (size_t i = 0; i < ScaleInfo.size(); ++i) ScaleInfo[i] = uint16_t(U16(pic + kScaleInfoAt + 2 * i));
  std::memcpy(LocSubfile.data(), data + kFloorBlockAt, LocSubfile.size());
  std::memcpy(WalkFile.data(), data + file.walk_buffer, WalkFile.size());
  (void)size;
}

size_t ObjectSectionSize(size_t size, const LocationFile& file) {
  // Returns 0 when the section would start at or past the end, instead of letting the unsigned
  // subtraction wrap.
  return size > file.object_buffer ? size - file.object_buffer : 0;
}

// Overwrites the whole block, including the row words ahead of the grid.
void ClearClick() { LocSubfile.fill(0xFF); }

bool ReadLocationBytes(const char* dos_path, std::vector<uint8_t>& bytes, std::string& error) {
  bytes.clear();
  DosFile* f = dos_fopen(dos_path, "rb");
  if (f == nullptr) {
    error = std::string("Cannot open location file ") + dos_path;
    return false;
  }
  const long length = dos_filelength(f);
  // The length is tested before the resize, so a negative or oversized value never reaches the
  // allocation.
  bool ok = length >= 0 && uint64_t(length) <= kMaxLocationFileSize;
  if (ok) {
    bytes.resize(size_t(length));
    ok = dos_fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
  }
  dos_fclose(f);
  if (!ok) {
    error = std::string("Cannot read location file ") + dos_path;
    bytes.clear();
  }
  return ok;
}
