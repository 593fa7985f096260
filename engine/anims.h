// Background animations of a location (frame strips from the location file's object section)
// and the record layout they share with the animation slots' rectangles.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

struct AnimRecord {
  int32_t x = 0, y = 0;
  int32_t draw_x = 0, draw_y = 0;
  const uint8_t* strip = nullptr;   // the frame strip (its header, size table and frames)
  size_t strip_size = 0;
  int32_t width = 0, height = 0;
  int32_t frame_count = 0;
  int32_t frame_delay = 1;
  int32_t current_frame = 0;
  int32_t screen_address = -1;   // offset in the work screen of the last draw, -1 = none
  int32_t state = -1;            // -1 = off
  int32_t screen_skip = 640;
  int32_t mode = 0;              // 0 once, 1 loop, 2 backward loop, 3 backward once, 4 hold
  int32_t tick_counter = 0;
  int32_t blend = 0;
};

constexpr int32_t kAnimRecords = 4;
constexpr int32_t kAnimObjectTable = 48;
extern std::array<AnimRecord, kAnimRecords> AMIM_1;    // live records
extern std::array<AnimRecord, kAnimRecords> AMIM_1I;   // drawing copies
extern int32_t AnimCount;                              // records in use (0..4)
// The record of the location's object i + 1 at entry i, -1 for an object without animation.
extern std::array<int32_t, kAnimObjectTable> ObjectAnimation;

struct LocationFile;

void PrintAnimations();      // draws the drawing copies (frame loop)
void IntDoAnimations();      // steps the live records (timer)
void IntDoTableTransfer();   // copies frame, state and blend of running records (hand-over)
// Copies every record in use whole into its drawing copy.
void AnimationFullCopy();
// Builds the records from the animated objects of a location: `section` is its object section
// (`size` bytes), `file` what the location file's check found in it. All four records are reset.
void SetAnimationTables(const uint8_t* section, size_t size, const LocationFile& file);
// The live record of the background animation of object `object` (1-based) of the current
// location, or null when the object has none.
AnimRecord* AnimRecordForObject(int32_t object);
