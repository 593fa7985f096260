// Background animations of a location (frame strips from the location file) and the record
// layout they share with the animation slots' rectangles.
#pragma once
#include <array>
#include <cstdint>

struct AnimRecord {
  int32_t x = 0, y = 0;
  int32_t draw_x = 0, draw_y = 0;
  const uint8_t* const* frame_table = nullptr;
  int32_t width = 0, height = 0;
  int32_t frame_count = 0;
  int32_t frame_delay = 1;
  int32_t current_frame = 0;
  int32_t screen_address = -1;   // offset in the work screen of the last draw, -1 = none
  int32_t state = -1;            // -1 = off
  int32_t screen_skip = 640;
  int32_t mode = 0;
  int32_t tick_counter = 0;
  int32_t blend = 0;
};

constexpr int32_t kAnimRecords = 4;
extern std::array<AnimRecord, kAnimRecords> AMIM_1;    // live records
extern std::array<AnimRecord, kAnimRecords> AMIM_1I;   // drawing copies
extern int32_t AnimCount;                              // records in use (0..4)

void PrintAnimations();      // draws the drawing copies (frame loop)
void IntDoAnimations();      // steps the live records (timer)
void IntDoTableTransfer();   // copies live into drawing records (frame hand-over)
// Builds the records from the animated objects of a location's object section.
void SetAnimationTables(const uint8_t* objects);
// The live record of the background animation of object `object` of the current location, or
// null when the object has none.
AnimRecord* AnimRecordForObject(int32_t object);
