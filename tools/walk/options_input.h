// The headless input that saves or loads the game through the options screen (F6) and its file
// choosers: the lines of an input script for a walkthrough's `save NAME` and `load NAME`.
//
// Both start with F6, which the game takes only while the hero stands; each screen is given the
// time its fade needs, and the pointer is put in the screen's top left corner (where the screens
// hold it) before every move, so the steps do not depend on where the pointer was.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Input-script lines ("MS EVENT ARGS\n" each) and the virtual time at which the game is back in
// play: after a save, the location again; after a load, the saved location entered (its set-up
// has run and its picture is faded in).
struct OptionsInput {
  std::string lines;
  uint64_t end_ms = 0;
};

// A save name that the choosers can type and list again (the game's SaveNameOk): 1 to 8 of 0-9,
// A-Z, a-z (taken as upper case) and '-'.
bool ListableSaveName(std::string_view name);

// The names of the saves that the load chooser shows for a save folder holding `names` (any case,
// any order; duplicates count once), upper case, in the chooser's order.
std::vector<std::string> ChooserOrder(const std::vector<std::string>& names);

// The names of the saves in an install directory's "save" folder now, in the chooser's order
// (empty when the folder is missing).
std::vector<std::string> SavesInInstall(const std::string& install_dir);

// F6 at `start_ms`, the save row, the name typed on the name line, OK, then the resume row.
// False with a message when the name is not listable.
bool SaveInput(std::string_view name, uint64_t start_ms, OptionsInput& out, std::string& error);

// F6 at `start_ms`, the load row, the list scrolled until the name shows, its line, OK. `folder`
// holds the names of the saves in the folder at that time (those of SavesInInstall before the run
// and those a `save` saved earlier in the same run). False with a message when the name is not
// listable or not among them.
bool LoadInput(std::string_view name, const std::vector<std::string>& folder, uint64_t start_ms,
               OptionsInput& out, std::string& error);
