// The files of the options screen, the save and load choosers and the credits on the synthetic
// CD, each at its exact size and drawn to be read, and the install directory's empty "save"
// folder.
#pragma once
#include <string>
#include <vector>

#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/zeb_files.h"

std::vector<ZebCdFile> options_screen_files();
bool mkcd_write_options_files(const MkcdPaths& paths, std::string& error);
