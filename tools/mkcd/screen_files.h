// The files of the adventure's puzzle screens on the synthetic CD: the lift panel, the dials, the
// travel map, the phone, the cloning-room console and the button lock, each at its exact size and
// drawn so that a person can tell the controls apart, with a distinct short tone for every sound.
#pragma once
#include <string>
#include <vector>

#include "tools/mkcd/zeb_files.h"

std::vector<ZebCdFile> screen_puzzle_files();
bool mkcd_write_screen_files(const std::string& cd_root, std::string& error);
