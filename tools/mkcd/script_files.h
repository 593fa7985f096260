// The script side's files on the demo CD: the subtitle texts and the location files of the
// placeholder locations and of the example location the location tests use.
#pragma once
#include <string>
#include <vector>

#include "tools/mkcd/location_files.h"

// The example location's number (it has no rows of its own; the location tests install them).
constexpr int32_t kExampleLocation = 59;
// The subtitle file: a readable placeholder line for every voice, the placeholder remarks and
// the example location's captions. The demo CD's copy carries the puzzles' answers in the lines
// of the voices that give them.
std::string subtitle_file_text();
// The example location (two objects with walk-to points, an exit area leading to location 18), and
// a plain location with two objects for the location numbers the demo has no picture for.
LocationSpec example_location_spec();
LocationSpec placeholder_location_spec(int32_t number);
// Writes "wavs\subtitle.txt", the example location and a location file for every other location
// number 0..130 that the demo locations leave out.
bool mkcd_write_script_files(const std::string& cd_root, std::string& error);
