// The window host's picture: what a refresh converts and hands to the window, counted through
// the showing it is handed to, on the virtual display.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/display.h"
#include "platform/lowmem.h"
#include "platform/window_picture.h"

namespace {

struct Shown {
  WindowPicture picture;
  std::vector<PictureRows> calls;
  bool succeeds = true;
  // One refresh; returns how many showings it asked for (0 or 1).
  size_t Refresh() {
    const size_t before = calls.size();
    picture.refresh(Pixel32{}, [&](const PictureRows& rows) {
      calls.push_back(rows);
      return succeeds;
    });
    return calls.size() - before;
  }
};

void SetMode(uint32_t mode) {
  RealModeRegs r{};
  r.eax = mode;
  display_int10(r);
}

// Loads the text mode's glyph of `code`: every row of it `bits`, through a low-memory buffer.
void LoadGlyph(uint8_t code, uint8_t bits) {
  constexpr uint32_t kSegment = 0x2000;
  std::memset(lowmem(kSegment * 16), bits, 16);
  RealModeRegs r{};
  r.eax = 0x1110;
  r.ebx = 16 << 8;
  r.ecx = 1;
  r.edx = code;
  r.es = kSegment;
  display_int10(r);
}

TEST(WindowPicture, AScreenAtRestIsShownOnceAndAnyChangeOfItShowsItWhole) {
  struct Case {
    const char* what;
    void (*change)();
  } cases[] = {
      {"a character", [] { lowmem(0xB8000)[2 * 81] = 'x'; }},
      {"an attribute", [] { lowmem(0xB8000)[2 * 1999 + 1] = 0x1F; }},
      {"the DAC", [] { display_dac_set(1, 1, 2, 3); }},
      {"the mode", [] { SetMode(0x13); }},
      {"the font", [] { LoadGlyph('A', 0x18); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lowmem_reset();
    display_reset();   // the text screen
    Shown s;
    ASSERT_EQ(s.Refresh(), 1u);
    EXPECT_TRUE(s.calls.back().full);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.Refresh(), 0u) << "refresh " << i;
    c.change();
    ASSERT_EQ(s.Refresh(), 1u);
    EXPECT_TRUE(s.calls.back().full);
    EXPECT_EQ(s.Refresh(), 0u);
  }
}

TEST(WindowPicture, RowsAFailedShowingLeftOutAreShownAtTheNextRefresh) {
  lowmem_reset();
  display_reset();
  SetMode(0x13);
  display_dac_set(9, 63, 0, 0);
  Shown s;
  ASSERT_EQ(s.Refresh(), 1u);
  ASSERT_EQ(s.Refresh(), 0u);
  // Rows 10..19 change: only they are handed over, and the window cannot show them (it has no
  // surface, or no room for the picture). They come again at each refresh until it can.
  std::memset(display_vram_mut() + 10 * 320, 9, 10 * 320);
  display_vram_changed();
  s.succeeds = false;
  s.calls.clear();
  ASSERT_EQ(s.Refresh(), 1u);
  EXPECT_FALSE(s.calls[0].full);
  EXPECT_EQ(s.calls[0].first, 10);
  EXPECT_EQ(s.calls[0].last, 20);
  EXPECT_EQ(s.Refresh(), 1u);
  s.succeeds = true;
  EXPECT_EQ(s.Refresh(), 1u);
  for (const PictureRows& rows : s.calls) {
    EXPECT_LE(rows.full ? 0 : rows.first, 10);
    EXPECT_GE(rows.full ? s.picture.height() : rows.last, 20);
  }
  EXPECT_EQ(s.picture.pixels()[15 * 320 + 7], Pixel32{}(255, 0, 0));
  EXPECT_EQ(s.Refresh(), 0u);
}

}  // namespace
