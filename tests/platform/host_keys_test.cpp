// The window host's keyboard: every key a program reads can be pressed in the window.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/host.h"

namespace {

struct ReadKey {
  uint8_t code;
  bool extended;
  const char* use;
};

// The set-1 make codes the programs compare against; letters, digits and punctuation typed into
// names and text fields are the main block below.
constexpr ReadKey kReadKeys[] = {
    {0x01, false, "Esc: ray's quit question, leaving the choosers and ray's options"},
    {0x0E, false, "Backspace in the save chooser's name"},
    {0x0F, false, "Tab: ray's map"},
    {0x1C, false, "Enter in the save chooser's name"},
    {0x1D, false, "Ctrl: ray fires"},
    {0x2A, false, "left Shift: ray runs"},
    {0x36, false, "right Shift: ray runs"},
    {0x39, false, "Space: ray opens doors"},
    {0x3B, false, "F1: look; ray's options"},
    {0x3C, false, "F2: talk"},
    {0x3D, false, "F3: pick up"},
    {0x3E, false, "F4: use"},
    {0x3F, false, "F5: kick; ray's mouse walking"},
    {0x40, false, "F6: the options screen"},
    {0x41, false, "F7: ray darker"},
    {0x42, false, "F8: ray brighter"},
    {0x46, false, "Scroll Lock: ray's vertical sync"},
    {0x4A, false, "keypad -: ray's map zoom"},
    {0x4E, false, "keypad +: ray's map zoom"},
    {0x48, false, "keypad 8: ray walks forward"},
    {0x50, false, "keypad 2: ray walks back"},
    {0x4B, false, "keypad 4: ray turns left"},
    {0x4D, false, "keypad 6: ray turns right"},
    {0x48, true, "Up: ray walks forward; ray's options"},
    {0x50, true, "Down: ray walks back; ray's options"},
    {0x4B, true, "Left: ray turns left; ray's options"},
    {0x4D, true, "Right: ray turns right; ray's options"},
};

TEST(SdlHostKeys, EveryKeyTheProgramsReadCanBePressed) {
  for (const ReadKey& k : kReadKeys)
    EXPECT_TRUE(host_sdl_sends_key(k.code, k.extended)) << std::hex << int(k.code) << " " << k.use;
  // The typing block: digits, letters and their punctuation (02h..0Dh, 10h..1Bh, 1Eh..29h,
  // 2Bh..35h), read by the choosers, the credits' key sequences, the hot keys and ray's keys.
  for (int code = 0x02; code <= 0x35; ++code) {
    if (code == 0x0E || code == 0x0F || code == 0x1C || code == 0x1D || code == 0x2A) continue;
    EXPECT_TRUE(host_sdl_sends_key(uint8_t(code), false)) << std::hex << code;
  }
}

}  // namespace
