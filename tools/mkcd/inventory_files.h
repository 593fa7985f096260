// The inventory screen's files on the synthetic CD: the screen picture with its 30 pockets, the
// selection frame, the item icons, the caption and name panels, the money digits and the screen's
// palette. Each picture says what it is, so a person looking at a frame can tell.
#pragma once
#include <string>
#include <vector>

#include "tools/mkcd/zeb_files.h"

// The files at the sizes the program reads, in no particular order.
std::vector<ZebCdFile> inventory_files();

// Writes them under `cd_root` (a host folder).
bool mkcd_write_inventory_files(const std::string& cd_root, std::string& error);
