// The installer's text printing: one line of TextBuffer at TextCursor in LargeFont or SmallFont,
// its pixels painted in the six TextShades.
#pragma once
#include <array>
#include <cstdint>

extern std::array<char, 100> TextBuffer;
extern uint32_t TextCursor;               // row x 672 + column in WorkBuffer
extern std::array<uint8_t, 6> TextShades;
extern std::array<uint8_t, 3822> TinyFont; // loaded at start-up, never drawn

void SetTextPos(int32_t x, int32_t y);
void SetTextShades(int32_t s0, int32_t s1, int32_t s2, int32_t s3, int32_t s4, int32_t s5);
// Copies `text` into TextBuffer, cut to its 99 characters.
void SetText(const char* text);
// Draw TextBuffer and return its advance (the sum of the advance widths).
int32_t PrintTextLarge();
int32_t PrintTextSmall();
// The advance of `text` in each font, drawing nothing.
int32_t TextAdvanceLarge(const char* text);
int32_t TextAdvanceSmall(const char* text);
