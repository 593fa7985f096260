// The videos of the synthetic CD: every video the programs open by a fixed name (the intro, the
// information items, the day change, the trip and the locations' videos; the money picture is
// written with the inventory's files),
// 15 frames a second, each frame showing the video's name, "n/N" and a shape that moves, with a
// tone that steps up each frame. Full-screen videos are 640 x 480, change their palette half-way and never paint colour
// 0; the money picture is one frame with the digits' area left clear. The full-screen videos that
// show a number the story needs (the Nutcracker Suite's number, the cloning room's combination)
// carry it, large, on a card in the middle of every frame.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct DemoVideo {
  std::string name;   // relative to the CD root, '/' separated
  uint32_t width, height, frames;
};

// A room video's or stamp's place: the location whose handlers open it and the top-left corner of
// its rectangle there. Such a video shows the location picture's pixels under its rectangle, with
// a small badge (its name and "n/N"; a stamp's, its name and the thing it shows) on every frame but
// the last, so that a video stopped on its last frame leaves the room as it was. The badge keeps off
// the lettering and, where the rectangles of the location leave room, outside the other placed
// rectangles there or wholly inside one that encloses it.
struct RoomVideoPlace {
  const char* name;   // as the handlers name it, '/' separated
  int32_t location, x, y;
};
const std::vector<RoomVideoPlace>& room_video_places();
// The place of the video `name` (case ignored), or null for a video no location opens.
const RoomVideoPlace* room_video_place(const std::string& name);

// The list, in a fixed order.
std::vector<DemoVideo> demo_videos();
// One video's file.
std::vector<uint8_t> demo_video_bytes(const DemoVideo& v);
// Writes the videos whose names contain `filter` (all for an empty one) under the CD root.
bool mkcd_write_videos(const std::string& cd_root, const std::string& filter, std::string& error);
