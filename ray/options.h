// The options screen (F1): background volume, effects volume and mouse speed as bars over the
// shaded frozen view; Up and Down choose, Left and Right change, Esc or F1 leave.
#pragma once
#include <cstdint>

extern int32_t optionsItem;   // 1..3, kept between visits

void OptionsScreen();
