// The videos of the synthetic CD: every video the programs open by a fixed name (the intro, the
// information items, the money picture, the day change, the trip and the locations' videos),
// 15 frames a second, each frame showing the video's name, "n/N" and a shape that moves, with a
// tone that steps up each frame. Full-screen videos are 640 x 480, change their palette half-way and never paint colour
// 0; the money picture is one frame with the digits' area left clear.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct DemoVideo {
  std::string name;   // relative to the CD root, '/' separated
  uint32_t width, height, frames;
};

// The list, in a fixed order.
std::vector<DemoVideo> demo_videos();
// One video's file.
std::vector<uint8_t> demo_video_bytes(const DemoVideo& v);
// Writes the videos whose names contain `filter` (all for an empty one) under the CD root.
bool mkcd_write_videos(const std::string& cd_root, const std::string& filter, std::string& error);
