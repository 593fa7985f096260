// The installer's files on the synthetic CD: the "instdat" pictures and palette, "readme.txt",
// and "install.ini", the list of the install directory's files that install copies.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The installer palette (6-bit levels): every entry distinct; 0 black, the panel colours 16, 32,
// 48, 214 and 239, the text shades 240..244, the README shades 238, 228, 186, 126, 79 and its
// page colour 255 chosen to read well.
std::array<uint8_t, 768> install_palette();

// Every "instdat" file at its size, and "readme.txt", written under `cd_root`.
bool mkcd_write_installer_files(const std::string& cd_root, std::string& error);

// The files under `folder` (relative DOS paths with "\", sorted), but "ip.dat", "dig.ini" and the
// drive table file.
std::vector<std::string> mkcd_install_list(const std::string& folder);
// "install.ini": the list in CR LF lines.
std::string install_ini_text(const std::vector<std::string>& list);
// Copies each listed file from `from` to the same place under `to`.
bool mkcd_copy_listed(const std::string& from, const std::string& to,
                      const std::vector<std::string>& list, std::string& error);
