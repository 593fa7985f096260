// The adventure's location data files, hero walk file and carried-item pictures, written from a
// small description so that tests can write exactly the location they need and the demo CD gets
// a handful of connected locations a person can read on screen.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// A floor area: a polygon of screen points (a rectangle is four corners; a rectangle x0..x1-1 x
// y0..y1-1 comes from loc_rect_area). Every 2 x 2 cell whose top-left pixel lies inside belongs
// to the area; areas listed later win where they overlap.
struct LocFloorArea {
  std::vector<std::array<int32_t, 2>> polygon;
  int32_t type = 2;                        // 2 = walk to the clicked point
  int32_t waypoint_x = 0, waypoint_y = 0;  // screen coordinates (even)
  std::string label;                       // written on the floor, e.g. "TO 8"
};

struct LocObject {
  std::string name;                  // at most 31 characters
  int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;   // click region and drawn box, x1, y1 exclusive
  int32_t walkto_x = -1, walkto_y = -1;     // screen coordinates; -1 = no walk-to point
  int32_t depth = 0;                 // depth mask over the box (0 = hides nothing)
  std::vector<uint8_t> animation;    // a frame strip (width and height fields w - 1, h - 1)
};

struct LocationSpec {
  int32_t number = 0;
  std::string name;   // drawn under the number, e.g. "GALLERY STREET"
  int32_t first_floor_row = 119, floor_rows = 120;   // cells; rows 240..479 of the screen
  std::vector<LocFloorArea> areas;                   // 1..30
  std::vector<uint8_t> route;   // n x n next areas; empty = shortest ways between touching areas
  int32_t back_height = 60, front_height = 100;      // the hero at the back and the front
  std::vector<LocObject> objects;                    // objects 1, 2, ...
  int32_t object_records = 29;  // records written (at least the objects); the rest unnamed
  // Words written on objects (a combination scratched by a lock), drawn inside the object's box
  // under its name: the object's index in `objects` and the words, kept on one line.
  std::vector<std::pair<size_t, std::string>> writing;
};

// The floor in `count` strips side by side over the lower half of the picture (rows 240..479),
// area 0 on the left; each (area, location) of `exits` leads out and carries the label "TO n".
// `name` is drawn under the number.
LocationSpec loc_strip_room(int32_t number, int32_t count,
                            std::initializer_list<std::pair<int32_t, int32_t>> exits,
                            const char* name = "");
// An object box with its walk-to point (-1: none), and the same with a background animation of
// four frames on its box.
LocObject loc_object(const char* name, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                     int32_t wx = -1, int32_t wy = -1);
LocObject loc_animated_object(const char* name, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                              int32_t wx, int32_t wy);

// Canonical places of the blocks in a written file.
constexpr uint32_t kLocBackBuffer = 76853;
constexpr uint32_t kLocWalkBuffer = 768849;
constexpr uint32_t kLocObjectBuffer = 769907;

// A rectangular area over screen pixels x0..x1-1, y0..y1-1 with its waypoint at the centre.
LocFloorArea loc_rect_area(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t type = 2,
                           const std::string& label = "");
// An object animation: `frames` frames of a w x h block at (x, y), frame f painted in colour
// base + f, coded for the 640-pixel work screen.
std::vector<uint8_t> loc_block_strip(int32_t x, int32_t y, int32_t w, int32_t h, int32_t frames,
                                     uint8_t base);
// The floor grid cells of a spec (320 x 240, 0xFF = no floor), as the file will hold them.
std::vector<uint8_t> location_floor_cells(const LocationSpec& spec);
// The route matrix the file will hold.
std::vector<uint8_t> location_route(const LocationSpec& spec);
// The whole file.
std::vector<uint8_t> location_file_bytes(const LocationSpec& spec);
// The 640 x 480 picture the file holds.
std::vector<uint8_t> location_picture(const LocationSpec& spec);
// The picture of demo location `number` (computed once); empty for a number the demo lacks.
const std::vector<uint8_t>& demo_location_picture(int32_t number);

// The hero walk file: 104 frames (8 facings x 12 walking frames and a standing one) of a figure
// whose facing shows, width field 39 (rows of 40 bytes), height 80, colours 192..207.
constexpr int32_t kHeroFileWidthField = 39, kHeroFileHeight = 80;
std::vector<uint8_t> hero_walk_file_bytes();
// The carried items' pointer pictures: 46 pictures of 44 x 50, each numbered.
std::vector<uint8_t> invent_object_bin_bytes();
// The demo locations: 0, 1, 5, 8, 10 and 92, joined by exit areas.
std::vector<LocationSpec> demo_location_specs();

// Writes the demo locations under "location\", "gfx\zebgfx\adbig.wlk" and
// "gfx\invent\object.bin" into the CD folder.
bool mkcd_write_zeb_locations(const std::string& cd_root, std::string& error);
