/*
 * Types out and draws the text lines: slots 0..9 hold speech, 10..15 the dialogue choices and 16
 * the label. SetText and SetList fill slots, DoStringInts advances their typed counts and timers,
 * DoStringTransfer copies typed into shown, and PrintStrings draws what is shown. Drawing also
 * feeds back into the timing: a fully shown line releases the hold of the next slot, and an "@"
 * reached for the first time starts the pause all slots share.
 */
#include "engine/text.h"

#include <cstddef>
#include <algorithm>
#include <cstring>

#include "common/font.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/screen.h"

std::array<TextSlot, kTextSlots> TextSlots{};
const std::array<std::array<uint8_t, 6>, 6> TextColourSets = {{
    {226, 227, 247, 240, 237, 236},
    {226, 225, 209, 208, 224, 243},
    {226, 253, 252, 244, 254, 250},
    {226, 253, 245, 244, 222, 220},
    {226, 227, 231, 248, 211, 228},
    {226, 227, 247, 239, 223, 210},
}};

int32_t TextX = 0, TextY = 0, Delay = 0, StringNum = 0, TextPause = 0;
int32_t NoSetForInvent = 0;
int32_t DelayOn = 900;
int32_t TypewriterParity = 0;
int32_t Dialog = 0, TalkNum = 0, ChoiceCount = 0, ChoiceHit = 0, ChoiceNumber = 0, ChoiceY = 454;
std::array<ChoiceEntry, kMaxChoices> ChoiceList{};

namespace {

constexpr int32_t kChoiceTop = 454, kChoiceStep = 24, kGlyphHeight = 17;

bool ValidSlot(int32_t s) { return s >= 0 && s < kTextSlots; }
bool ChoiceSlot(int32_t s) { return s >= kChoiceSlotFirst && s <= kChoiceSlotLast; }

// Colour set 1..6 into the slot's tones.
void UseColourSet(TextSlot& t, int32_t set) { t.tones = TextColourSets[size_t(set - 1)]; }

// Copies at most 89 characters; a longer text is cut.
void CopyText(TextSlot& t, const char* text) {
  size_t n = text ? strnlen(text, kTextBuffer - 1) : 0;
  if (n) std::memcpy(t.buffer.data(), text, n);
  t.buffer[n] = 0;
  // PrintChar compares text with the slot's own buffer to know whether it may overwrite a marker
  // there.
  t.text = t.buffer.data();
}

// The slot's drawn rectangle, clipped to the screen, into its descriptor.
void SetDrawnRect(TextSlot& t, int32_t x, int32_t y, int32_t width) {
  SpriteDesc& d = t.desc;
  int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
  // The sums are made in 64 bits so that a far-off position cannot overflow. A line at x 620 with
  // width 50 is cut to a drawn width of 20, and last_skip becomes 620.
  int64_t x1 = std::min<int64_t>(int64_t(x) + width, kScreenWidth);
  int64_t y1 = std::min<int64_t>(int64_t(y) + kGlyphHeight, kScreenHeight);
  d.x = x;
  d.y = y;
  if (x0 >= x1 || y0 >= y1) {
    d.drawn_width = 0;
    d.drawn_height = 0;
    d.last_address = -1;
    return;
  }
  d.drawn_x = int32_t(x0);
  d.drawn_y = int32_t(y0);
  d.drawn_width = int32_t(x1 - x0);
  d.drawn_height = int32_t(y1 - y0);
  d.last_address = int32_t(y0 * kScreenWidth + x0);
  d.last_skip = kScreenWidth - d.drawn_width;
}

// Slot 0's time is up: the whole speech goes off and a continuation waiting for it is due.
void SpeechExpired() {
  SaveID = 0;
  for (int32_t s = 1; s <= 9; ++s) TextSlots[size_t(s)].timer = 0;
  if (qelrep == 2) qelrepgo = 1;
}

void DrawSlot(int32_t s) {
  TextSlot& t = TextSlots[size_t(s)];
  if (!t.text) return;
  // DoStringInts stops at 1 and leaves the last step to this place, so the line is still drawn
  // once more while its slot goes off.
  if (t.timer == 1) {
    t.timer = 0;
    if (s == 0) SpeechExpired();
  }
  int32_t y = t.y;
  // Low lines are lifted: y 470 becomes 415, or 401 while ObjectOn is 1.
  if (y > 463) {
    y -= 55;
    if (ObjectOn == 1) y -= 14;
  }
  int32_t x = t.x;
  // The width is the one from the previous draw, as this one is known only after the glyphs. The
  // left limit comes last, so a line too wide for the screen starts at 8.
  if (x > 628 - t.width) x = 628 - t.width;
  if (x < 8) x = 8;
  t.screen_address = int32_t(uint32_t(y) * uint32_t(kScreenWidth) + uint32_t(x));

  int32_t limit = std::max(1, t.shown);
  if (s == kLabelSlot) limit = std::min(limit, kLabelMaxChars);
  int32_t pen = 0;
  bool at_end = false;
  for (int32_t i = 0; i < limit; ++i) {
    char* c = const_cast<char*>(t.text) + i;
    if (*c == 0) { at_end = true; break; }
    pen += PrintChar(t, x + pen, y, c);
  }
  // This index stays inside the buffer: with a limit of 90 the loop has already met the
  // terminating zero, at index 89 at the latest.
  if (!at_end && t.text[limit] == 0) at_end = true;
  if (at_end && s < kLabelSlot) TextSlots[size_t(s + 1)].hold = 0;   // the next line may type
  t.width = pen;
  SetDrawnRect(t, x, y, pen);
}

}  // namespace

void InitTextSlots() {
  for (int32_t s = 0; s < kTextSlots; ++s) {
    TextSlot& t = TextSlots[size_t(s)];
    t.timer = 0;
    t.shown = t.typed = 0;
    t.hold = 0;
    t.width = 0;
    t.buffer[0] = 0;
    // The label starts without a text, and DrawSlot skips a slot whose text is null.
    t.text = s == kLabelSlot ? nullptr : t.buffer.data();
    UseColourSet(t, 1);
  }
  TextSlots[kLabelSlot].shown = kLabelMaxChars;
}

void SetTextColours(int32_t slot, int32_t speaker_type) {
  if (!ValidSlot(slot)) return;
  // Types 0..4 give sets 1..5, anything else set 6. SetText passes its colour_set through here
  // too, so 0 there means set 1.
  int32_t set = speaker_type >= 0 && speaker_type <= 4 ? speaker_type + 1 : 6;
  UseColourSet(TextSlots[size_t(slot)], set);
}

void SetText(const char* text, int32_t colour_set) {
  if (NoSetForInvent) return;
  int32_t s = StringNum;
  if (!ValidSlot(s)) return;
  SetTextColours(s, colour_set);
  TextSlot& t = TextSlots[size_t(s)];
  if (Object == clickidold && t.timer != 0) return;   // a repeated click keeps its line
  // Slot 0 begins a new speech, so it must be set before slots 1..9: it switches them off and
  // holds them, and each is released once the line before it is fully drawn.
  if (s == 0) {
    for (int32_t i = 1; i <= 9; ++i) {
      TextSlots[size_t(i)].timer = 0;
      TextSlots[size_t(i)].hold = 1;
    }
  }
  CopyText(t, text);
  t.timer = Delay;
  t.typed = t.shown = 0;
  t.x = TextX;
  t.y = TextY;
  TextPause = 0;
}

void StringsOff() {
  for (int32_t s = 0; s <= 9; ++s) TextSlots[size_t(s)].timer = 0;
}

void SetList(int32_t slot, const char* text) {
  if (!ChoiceSlot(slot)) return;
  if (ChoiceCount < kMaxChoices) {
    // Slot 10 is choice 1, slot 15 choice 6.
    ChoiceList[size_t(ChoiceCount)] = {slot, slot - 9};
    ++ChoiceCount;
  }
  TextSlot& t = TextSlots[size_t(slot)];
  UseColourSet(t, 6);
  CopyText(t, text);
  // With -1 the choice stays until it is switched off, and a typed count at its limit shows it
  // whole at once. Its y comes from PrintStrings.
  t.timer = -1;
  t.hold = 0;
  t.typed = t.shown = kTextBuffer;
  t.x = 14;
}

// Replaces only the text; timer, colours and choice list stay as they are.
void AddList(int32_t slot, const char* text) {
  if (ChoiceSlot(slot)) CopyText(TextSlots[size_t(slot)], text);
}

// The slot keeps its place in ChoiceList; HighlightChoice passes over it because its timer is 0.
void RemoveList(int32_t slot) {
  StringsOff();
  if (ChoiceSlot(slot)) TextSlots[size_t(slot)].timer = 0;
}

void HighlightChoice() {
  if (ChoiceCount <= 0) return;
  int32_t n = std::min(ChoiceCount, kMaxChoices);
  for (int32_t i = 0; i < n; ++i) UseColourSet(TextSlots[size_t(ChoiceList[size_t(i)].slot)], 6);
  int32_t px = sprtpoint.x, py = sprtpoint.y;
  for (int32_t i = 0; i < n; ++i) {
    TextSlot& t = TextSlots[size_t(ChoiceList[size_t(i)].slot)];
    if (t.timer == 0) continue;
    // Uses the y and width of the last draw. The edges do not count: at x 14 and width 100 the
    // pointer must be at 15..113.
    if (px > t.x && px < t.x + t.width && py > t.y && py < t.y + kGlyphHeight) {
      UseColourSet(t, 2);
      ChoiceNumber = ChoiceList[size_t(i)].choice;
      ChoiceHit = 1;
      doscript = 1;
      return;
    }
  }
  // ChoiceNumber keeps its last value, so it means something only while ChoiceHit is 1.
  ChoiceHit = 0;
}

void DoStringInts() {
  // Every second call steps; the parity counts every call, also while typing is held.
  TypewriterParity ^= 1;
  if (TypewriterParity) return;
  if (soundqon == 1 || PanOn != 0) return;
  for (int32_t s = 0; s <= kChoiceSlotLast; ++s) {
    TextSlot& t = TextSlots[size_t(s)];
    if (t.timer == 0 || t.timer == 1 || t.hold) continue;
    // Each running slot uses up one step of the shared pause instead of typing, and its timer
    // stands still meanwhile. One running line waits 90 steps, two wait 45.
    if (TextPause > 0) {
      --TextPause;
      continue;
    }
    if (t.timer != -1) --t.timer;
    if (t.typed < kTextBuffer) ++t.typed;
  }
}

// Characters already typed still count as reading time. A line of 20 plain characters with 5 typed
// and no pause gives 15 * 40 + 1500 + 20 * 50 = 3100 ms.
int64_t SpeechReadingMs() {
  constexpr int64_t kStepMs = 40, kPauseMs = 1500, kPerCharMs = 50;
  int64_t steps = TextPause, chars = 0;
  for (int32_t s = 0; s <= 9; ++s) {
    const TextSlot& t = TextSlots[size_t(s)];
    if (t.timer == 0 || !t.text) continue;
    const int32_t len = int32_t(strnlen(t.text, kTextBuffer - 1));
    steps += std::max(0, len - t.typed);
    for (int32_t i = 0; i < len; ++i) {
      if (t.text[i] == '@') steps += kPauseSteps;   // a pause not started yet
      else if (t.text[i] != 1) ++chars;
    }
  }
  return steps * kStepMs + kPauseMs + chars * kPerCharMs;
}

void DoStringTransfer() {
  // The label is left out, so it keeps the length set at start-up.
  for (int32_t s = 0; s <= kChoiceSlotLast; ++s) TextSlots[size_t(s)].shown = TextSlots[size_t(s)].typed;
}

int32_t PrintChar(TextSlot& slot, int32_t pen_x, int32_t y, char* c) {
  uint8_t code = uint8_t(*c);
  if (code == '@' || code == 1) {
    // The pause marker: drawn as a 1-pixel gap; the first time it starts the pause.
    if (code == '@' && slot.text == slot.buffer.data()) {
      *c = 1;
      // A pause already running is not lengthened, though the marker is used up all the same.
      if (TextPause == 0) TextPause = kPauseSteps;
    }
    return 1;
  }
  DrawGlyph(Screen1, kScreenWidth, kScreenHeight, kScreenWidth, pen_x, y, slot.tones.data(), code);
  return GlyphAdvance(code);
}

int32_t TextWidth(const char* text) {
  int32_t w = 0;
  for (const char* p = text; p && *p; ++p)
    w += (*p == '@' || *p == 1) ? 1 : GlyphAdvance(uint8_t(*p));
  return w;
}

void PrintStrings() {
  if (soundqon == 1) {
    if (TextSlots[kLabelSlot].timer != 0) DrawSlot(kLabelSlot);
    return;
  }
  // Rows are given out afresh on each draw, upwards from the bottom: the first active choice gets
  // y 454, the next 430, then 406. Choices that are off leave no gap.
  ChoiceY = kChoiceTop;
  for (int32_t s = 0; s < kTextSlots; ++s) {
    TextSlot& t = TextSlots[size_t(s)];
    if (ChoiceSlot(s) && t.timer != 0) {
      t.y = ChoiceY;
      ChoiceY -= kChoiceStep;
    }
    if (t.timer == 0 || t.hold) continue;
    DrawSlot(s);
  }
}
