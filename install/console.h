// The text screen the installer leaves on: its last lines, and the sound set-up program run with
// its question shown there and answered with the keys typed there.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The text mode's glyphs, 16 rows of 8 pixels for each code, made from the installer's small font:
// the codes it draws, blank for the others.
std::array<uint8_t, 256 * 16> TextFontGlyphs();
// Loads TextFontGlyphs into the text mode's character generator (INT 10h AX=1110h).
void LoadTextFont();
// Prints `text` to standard output and on the text screen at its cursor.
void ConsolePrint(const std::string& text);
// One key of the typed answer: Enter ends it (true); Backspace takes its last character back; a
// printable character is added while the answer is shorter than 70. `echo` is what the screen
// shows for the key.
bool AnswerKey(std::string& answer, int key, std::string& echo);
// Runs `program` with `args` in the DOS directory `dos_dir`: what it writes appears on the text
// screen (and on standard output), and each line typed on the keyboard (shown as it is typed) is
// its input. A closed window sends an empty line and ends its input. Returns its exit code, or -1
// when it could not be started.
int RunOnScreen(const std::string& program, const std::vector<std::string>& args, const char* dos_dir);
