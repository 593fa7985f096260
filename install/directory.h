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
// The check without its messages: 1 when the form holds, else 0 with `message` the text to show
// (nullptr for a bad drive prefix, which has none of its own).
int32_t InstallPathForm(const std::string& path, const char*& message);
