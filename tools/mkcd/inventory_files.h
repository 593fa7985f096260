// The inventory screen's files on the synthetic CD: the screen picture with its 30 pockets, the
// selection frame, the item icons, the caption and name panels, the money digits, the money
// picture and the screen's palette. Each picture says what it is, so a person looking at a frame can tell.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/inventory.h"

#include "tools/mkcd/zeb_files.h"

// The files at the sizes the program reads, in no particular order.
std::vector<ZebCdFile> inventory_files();

// The caption of panel record `record` (of `bytes` bytes) of an item table: the items that show
// it, "item 5", "items 6-9", "items 15, 16"; "-" when no item does.
std::string inventory_panel_caption(const std::array<int32_t, kItemEntries>& table, int32_t record,
                                    int32_t bytes, const char* what);

// Writes them under `cd_root` (a host folder).
bool mkcd_write_inventory_files(const std::string& cd_root, std::string& error);
