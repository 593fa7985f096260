// The install directory dialog and its path check.
#pragma once
#include <cstdint>
#include <string>

// The dialog: edit InstallDir, check it, create it (or confirm an existing one) and run the copy.
// Returns after Cancel or after a finished installation.
void AskInstallDirectory();

// The path form: letter, ":", "\", levels of 1..8 letters or digits; one trailing "\" is removed.
// Returns 1, or 0 after showing the message of a fault inside the levels.
int32_t CheckInstallPath(std::string& path);
