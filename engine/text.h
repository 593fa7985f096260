// Text slots: subtitle lines typed out at timer speed, dialogue choices stacked at the bottom of
// the screen with the one under the pointer highlighted, and the hotspot label.
#pragma once
#include <array>
#include <cstdint>

#include "engine/sprites.h"

constexpr int32_t kTextBuffer = 90;   // 89 characters and the terminating zero
constexpr int32_t kLabelSlot = 16;
constexpr int32_t kLabelMaxChars = 30;
constexpr int32_t kChoiceSlotFirst = 10, kChoiceSlotLast = 15, kMaxChoices = 6;
constexpr int32_t kPauseSteps = 90;

struct TextSlot {
  SpriteDesc desc;   // the drawn rectangle, restored next frame
  int32_t timer = 0;   // 0 off, -1 until switched off, else typewriter steps left
  int32_t shown = 0;   // characters drawn this frame
  int32_t x = 0, y = 0;
  int32_t screen_address = -1;
  std::array<char, kTextBuffer> buffer{};
  const char* text = nullptr;   // the buffer, or for the label the object name
  int32_t hold = 0;
  int32_t typed = 0;
  int32_t width = 0;   // pen advance of the line drawn last frame
  std::array<uint8_t, 6> tones{};
};

struct ChoiceEntry {
  int32_t slot = 0;
  int32_t choice = 0;
};

extern std::array<TextSlot, kTextSlots> TextSlots;
extern const std::array<std::array<uint8_t, 6>, 6> TextColourSets;

extern int32_t TextX, TextY, Delay, StringNum, TextPause;
extern int32_t NoSetForInvent;
extern int32_t DelayOn;
extern int32_t TypewriterParity;
extern int32_t Dialog, TalkNum, ChoiceCount, ChoiceHit, ChoiceNumber, ChoiceY;
extern std::array<ChoiceEntry, kMaxChoices> ChoiceList;

// Sets up the slots at start-up (buffers, label pointer, label length).
void InitTextSlots();
void SetText(const char* text, int32_t colour_set);
void SetTextColours(int32_t slot, int32_t speaker_type);
void StringsOff();
void SetList(int32_t slot, const char* text);
void AddList(int32_t slot, const char* text);
void RemoveList(int32_t slot);
void HighlightChoice();
void DoStringInts();
void DoStringTransfer();
void PrintStrings();
// Draws one character at pen x of the slot's line; returns the pen advance.
int32_t PrintChar(TextSlot& slot, int32_t pen_x, int32_t y, char* c);
// Pen advance of a whole text: the glyph widths, 1 for "@" and the byte 1.
int32_t TextWidth(const char* text);
// How long the speech on show (subtitle slots 0..9 that are on) takes to read when its voice is
// not heard, in ms: what is left of its typing (a typewriter step of 40 ms a character, an "@"
// pause's 90 steps) and then a reading pause of 1.5 s plus 50 ms a character.
int64_t SpeechReadingMs();
