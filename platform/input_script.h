// The headless host's input script: one event a line, "MS VERB ARGS".
#pragma once
#include <string>
#include <vector>

#include "platform/host.h"

// Parses the script text. On a bad line returns false with a message naming the line.
bool input_script_parse(const std::string& text, std::vector<InputEvent>& out, std::string& error);

// A key name of the script (letter, digit, F1..F12, Enter, Esc, ..., or 0xNN) as a set-1 code.
bool input_key_code(const std::string& name, uint8_t& code, bool& extended);
