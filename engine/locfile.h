// The location data file "location\dfileNNN.dat": checking a file's bytes and loading them into
// the screen planes, the floor block, the walk block, the perspective record and the object
// section.
//
// Layout (little-endian): header (object count, offsets of the object section, the picture block
// and the walk block) at 0; the floor block at 17; at the picture block the palette, the
// background, the depth mask, the click map and the perspective record; the walk block (area
// count, waypoints, route matrix); the object section (record offsets, then the records) running
// to the end of the file.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t kMaxObjects = 29;
constexpr int32_t kMaxAreas = 30;
constexpr int32_t kMaxAnimatedObjects = 4;
constexpr int32_t kLastRoom = 130;
constexpr size_t kFloorBlockAt = 17;
constexpr size_t kFloorBlockSize = 76836;
constexpr size_t kPictureBlockSize = 691996;   // palette .. perspective record
constexpr size_t kWalkBlockSize = 1058;
constexpr size_t kPaletteAt = 0, kBackgroundAt = 772, kMaskAt = 307972, kClickAt = 615172,
                 kScaleInfoAt = 691972;
constexpr size_t kObjectRecordSize = 38;       // without its animation
constexpr size_t kMaxLocationFileSize = 64u << 20;

// One object record as checked at load; offsets are within the object section (locbuffer).
struct LocationObject {
  uint32_t record = 0;                 // start of the record
  std::array<char, 32> name{};         // zero-terminated
  bool animated = false;
  bool has_walkto = false;
  int32_t walkto_x = 0, walkto_y = 0;  // screen coordinates (twice the stored halves)
  uint32_t anim = 0, anim_size = 0;    // the frame strip, when animated
};

// What a checked file holds, besides the planes themselves.
struct LocationFile {
  int32_t objects = 0;                 // OBJNUMBUFFER
  uint32_t object_buffer = 0, back_buffer = 0, walk_buffer = 0;
  int32_t first_floor_row = 0, floor_rows = 0;
  int32_t areas = 0;                   // n of the walk block
  int32_t back_height = 0, front_height = 0;
  std::array<LocationObject, kMaxObjects> object{};   // object k at index k - 1
};

// The perspective record: twelve words, of which 1, 3, 4 and 5 are used.
extern std::array<uint16_t, 12> ScaleInfo;

// Checks every size, offset, count and range of a location file's bytes. On success fills `out`;
// otherwise returns false with a message naming the fault.
bool ParseLocationFile(const uint8_t* data, size_t size, LocationFile& out, std::string& error);

// Checks the entry values of a location change against the checked file: room 0..130, hotspot
// a waypoint of the location, speed at least 1.
bool CheckLocationEntry(int32_t room, int32_t hspot, int32_t speed, const LocationFile& file,
                        std::string& error);

// Copies a checked file into Screen2, MaskScreen, ClickScreen, ScaleInfo, LocSubfile and
// WalkFile. The header fields are in `file`; the object section (data + object_buffer to the end) is the caller's to
// copy into its locbuffer: ObjectSectionSize bytes.
void LoadLocationPlanes(const uint8_t* data, size_t size, const LocationFile& file);
size_t ObjectSectionSize(size_t size, const LocationFile& file);

// Fills the floor block with 0xFF (no floor anywhere).
void ClearClick();

// Reads a whole file through the DOS file layer (its path as the asset helper gives it).
bool ReadLocationBytes(const char* dos_path, std::vector<uint8_t>& bytes, std::string& error);
