// The answers of the screen puzzles on the demo CD. The subtitle file: the lines of the voices
// that give them carry them, in place of the placeholder line, and only on the CD (the test CD
// keeps the placeholders). And, since subtitles are off whenever sound is set up, drawn where a
// player sees them: each answer the phone, the console and the locks accept is found, in the
// font, in the frames and pictures the engine shows, read back from the files mkcd writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/inventory.h"
#include "engine/locfile.h"
#include "platform/video.h"
#include "screens/qelbert2.h"
#include "script/lab/locks.h"
#include "tests/support/support.h"
#include "tests/tools/video_dir.h"
#include "tools/mkcd/canvas.h"
#include "tools/mkcd/clues.h"
#include "tools/mkcd/inventory_files.h"
#include "tools/mkcd/location_files.h"
#include "tools/mkcd/script_files.h"
#include "tools/mkcd/video_files.h"

namespace {

// The lines of `id`'s entry in a subtitle file's text.
std::string Entry(const std::string& text, const std::string& id) {
  const std::string head = "=" + id + "\n";
  const size_t at = text.find(head);
  if (at == std::string::npos) return "";
  const size_t from = at + head.size();
  const size_t to = text.find("\n=", from - 1);
  return text.substr(from, to == std::string::npos ? std::string::npos : to + 1 - from);
}

TEST(MkcdClues, TheVoicesThatGiveThePuzzlesAnswersCarryThemOnTheDemoCd) {
  TempDir dir;
  std::string error;
  ASSERT_TRUE(mkcd_write_script_files(dir.path, error)) << error;
  const std::string cd = read_text(dir.path + "/wavs/subtitle.txt");
  const std::string placeholders = subtitle_file_text();
  struct Case {
    const char* voice;
    std::string answer;   // as the phone, the console or the lock takes it
    int line;             // the entry's line that holds it (for a voice shown in one slot, the first)
  };
  const Case cases[] = {{"882", kPhoneNumbers[kSuiteCall - 1], 1},
                        {"1345", kCloningCode, 0},
                        {"1350", combination_text(kCloningRoomLock), 0},
                        {"1376", combination_text(kPowerRoomLock), 0}};
  for (const Case& c : cases) {
    const std::string entry = Entry(cd, c.voice);
    size_t from = 0;
    for (int k = 0; k < c.line && from != std::string::npos; ++k) from = entry.find('\n', from) + 1;
    const std::string line = entry.substr(from, entry.find('\n', from) - from);
    EXPECT_NE(line.find(c.answer), std::string::npos) << c.voice << ": " << entry;
    EXPECT_EQ(Entry(placeholders, c.voice), std::string("[voice ") + c.voice + "]\n") << c.voice;
  }
  // Every other voice keeps its placeholder.
  EXPECT_EQ(Entry(cd, "1344"), "[voice 1344]\n");
}

// Where `text`, drawn in the font at one of the usual scales, stands in the w x h picture `px`:
// the glyphs' pixels (the font's shades) are each one colour of the picture, shade for shade, and
// no pixel around them in the text's box has any of those colours, so the glyphs read against
// their ground whatever palette the picture has. Returns false when it is nowhere.
struct Found {
  int32_t x = -1, y = -1, num = 0, den = 0;
};
bool FindDrawn(const uint8_t* px, int32_t w, int32_t h, const std::string& text, Found& at,
               int32_t only_num = 0, int32_t only_den = 0) {
  static constexpr int32_t kScales[][2] = {{2, 1}, {1, 1}, {2, 3}, {3, 5}};
  for (const auto& sc : kScales) {
    if (only_num != 0 && (sc[0] != only_num || sc[1] != only_den)) continue;
    Canvas c(Canvas::text_width(text.c_str()) * sc[0] / sc[1] + 2, kGlyphRows * sc[0] / sc[1]);
    c.text_scaled(0, 0, text.c_str(), sc[0], sc[1]);
    // The glyphs' pixels and the others, interleaved so that a wrong place fails at once.
    std::vector<std::pair<int32_t, int32_t>> ink, ground, order;
    for (int32_t y = 0; y < c.h; ++y)
      for (int32_t x = 0; x < c.w; ++x) (c.get(x, y) > 1 ? ink : ground).push_back({x, y});
    for (size_t k = 0; k < std::max(ink.size(), ground.size()); ++k) {
      if (k < ink.size()) order.push_back(ink[k]);
      if (k < ground.size()) order.push_back(ground[k]);
    }
    for (int32_t oy = 0; oy + c.h <= h; ++oy)
      for (int32_t ox = 0; ox + c.w <= w; ++ox) {
        std::map<uint8_t, uint8_t> shade;   // the font's shade -> the picture's colour
        std::vector<bool> inked(256, false);
        auto colour = [&](const std::pair<int32_t, int32_t>& p) {
          return px[size_t(oy + p.second) * size_t(w) + size_t(ox + p.first)];
        };
        bool fits = true;
        for (const auto& p : order) {
          const uint8_t v = c.get(p.first, p.second), got = colour(p);
          if (v > 1) {
            auto [it, added] = shade.insert({v, got});
            if (it->second != got) fits = false;
            inked[got] = true;
          } else if (inked[got]) {
            fits = false;
          }
          if (!fits) break;
        }
        // A ground pixel checked before all the shades were known: check the ground again.
        for (size_t k = 0; fits && k < ground.size(); ++k) fits = !inked[colour(ground[k])];
        if (fits) {
          at = {ox, oy, sc[0], sc[1]};
          return true;
        }
      }
  }
  return false;
}

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

using DemoClues = VideoDir;

// The Suite's number and the cloning room's combination stand on every frame of the full-screen
// videos that show them: the number video the bar plays when Regina hands it over, and the
// information videos of what the player carries afterwards, the number (item 16) and the cloning
// manual (item 37), which the manual's cut-away at the shelf plays too.
TEST_F(DemoClues, TheSuitesNumberAndTheCloningRoomsCombinationStandOnEveryFrameOfTheirVideos) {
  std::string error;
  ASSERT_TRUE(mkcd_write_videos(dir, "NBB_NCSN", error)) << error;
  ASSERT_TRUE(mkcd_write_videos(dir, "GH_LABCM", error)) << error;
  struct Case {
    int32_t item;
    std::string answer;
  };
  const Case cases[] = {{16, kPhoneNumbers[kSuiteCall - 1]}, {37, combination_text(kCloningRoomLock)}};
  for (const Case& c : cases) {
    const int32_t info = InventInfoTable[size_t(c.item - 1)];
    ASSERT_GE(info, 1) << "item " << c.item << " has no information video";
    const InfoVideo& v = InfoVideos[size_t(info - 1)];
    SCOPED_TRACE(std::string("item ") + std::to_string(c.item) + ": " + v.name + ", " + c.answer);
    Smack* s = SMACKOPEN((std::string("C:\\") + v.name).c_str(), 0xFE000, -1);
    ASSERT_NE(s, nullptr);
    std::vector<uint8_t> buf(size_t(s->Width) * s->Height, 0);
    SMACKTOBUFFER(s, 0, 0, s->Width, s->Height, buf.data(), 0);
    SMACKGOTO(s, 1);
    Found first;
    for (uint32_t f = 1; f <= s->Frames; ++f) {
      SMACKDOFRAME(s);
      SMACKNEXTFRAME(s);
      // Found anywhere on the first frame; at the same place on the others.
      Found here;
      const int32_t off = first.x < 0 ? 0 : first.y * int32_t(s->Width) + first.x;
      const bool found = first.x < 0 ? FindDrawn(buf.data(), int32_t(s->Width), int32_t(s->Height), c.answer, here)
                                     : FindDrawn(buf.data() + off, int32_t(s->Width), int32_t(s->Height) - first.y,
                                                 c.answer, here, first.num, first.den) &&
                                           here.x == 0 && here.y == 0;
      ASSERT_TRUE(found) << "frame " << f;
      if (first.x < 0) first = here;
    }
    EXPECT_GE(first.num, first.den) << "drawn smaller than the font";
    SMACKCLOSE(s);
  }
}

// The power room's combination is scratched on its door in the lift corridor, read from the
// location file as the engine loads it: in the door's click region, where a look points.
TEST(DemoCluesOnPictures, ThePowerRoomsCombinationIsWrittenOnItsDoor) {
  TempDir dir;
  std::string error;
  ASSERT_TRUE(mkcd_write_zeb_locations(dir.path, error)) << error;
  const std::vector<uint8_t> bytes = ReadAll(dir.path + "/location/dfile085.dat");
  LocationFile file;
  ASSERT_TRUE(ParseLocationFile(bytes.data(), bytes.size(), file, error)) << error;
  int32_t door = 0;
  for (int32_t k = 0; k < file.objects; ++k)
    if (std::string(file.object[size_t(k)].name.data()) == "Power Room Door") door = k + 1;
  ASSERT_NE(door, 0);
  const uint8_t* picture = bytes.data() + file.back_buffer + kBackgroundAt;
  const uint8_t* click = bytes.data() + file.back_buffer + kClickAt;
  const std::string answer = combination_text(kPowerRoomLock);
  Found at;
  ASSERT_TRUE(FindDrawn(picture, 640, 480, answer, at)) << answer;
  const int32_t w = Canvas::text_width(answer.c_str()) * at.num / at.den, h = kGlyphRows * at.num / at.den;
  for (int32_t y = at.y; y < at.y + h; y += 2)
    for (int32_t x = at.x; x < at.x + w; x += 2)
      ASSERT_EQ(click[size_t(y / 2) * 320 + size_t(x / 2)], door) << "at " << x << ", " << y << ", off the door";
}

// The cloning code is written on the scraps of paper the player carries to the console: the
// caption panel the inventory shows for each (the courtyard's, item 6; the laboratory's, item 7).
TEST(DemoCluesOnPictures, TheScrapsOfPaperShowTheCloningCodeInTheirCaptions) {
  TempDir dir;
  std::string error;
  ASSERT_TRUE(mkcd_write_inventory_files(dir.path, error)) << error;
  const std::vector<uint8_t> text = ReadAll(dir.path + "/gfx/invent/text.bin");
  for (int32_t item : {6, 7}) {
    const size_t at = size_t(InventText1Table[size_t(item)]);
    ASSERT_LE(at + kCaptionPanelBytes, text.size());
    Found found;
    EXPECT_TRUE(FindDrawn(text.data() + at, 306, 32, kCloningCode, found)) << "item " << item;
  }
}

}  // namespace
