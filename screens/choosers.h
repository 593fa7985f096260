// The save and load choosers: a list of the saved games in the install directory's "save" folder
// with their times and dates, scrolled by two arrows, ended with OK or Cancel; the save chooser
// also takes a typed name.
#pragma once
#include <cstdint>
#include <string>

// Both return 1 with "SAVE\NAME.ZEB" in fname (20 bytes) when OK was chosen, 0 when cancelled and
// -1 when a file of the chooser is missing.
int32_t pre_save(char* fname);
int32_t pre_load(char* fname);

// The entry chosen last (-1 none, -2 the save chooser's name line); both choosers set it on entry.
extern int32_t pre_hilite;

constexpr int32_t kMaxSaves = 255;
constexpr int32_t kSaveNameSlot = 13;
// Lists "save\*.zeb" of the current directory: the stems (upper-cased, in 13-byte slots) with the
// DOS date and time words, in the listing's order, at most 255. Only stems of 1-8 characters of
// 0-9, A-Z, "-" and "=" are taken, so every listed name can be drawn, typed and opened again.
// Returns the count, 0 when the folder cannot be listed.
int32_t directory(char (*place)[kSaveNameSlot], int32_t* dates, int32_t* times);

// The time and date texts of a list line: "%i:%02i%cM" and "%i/%i/%02i" (day first, four-digit
// year) from the DOS time and date words.
std::string ChooserTime(int32_t dos_time);
std::string ChooserDate(int32_t dos_date);

// The character a scan code types on the save chooser's name line; 0 for a key it ignores.
char ChooserKeyChar(uint8_t scan);

// The name inside a chooser's "SAVE\NAME.ZEB" ("" when fname has another form).
std::string ChosenSaveName(const char* fname);
