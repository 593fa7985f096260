#include "tools/mkcd/inventory_files.h"

#include <cstdio>

#include "engine/inventory.h"
#include "screens/qelbert2.h"
#include "tools/mkcd/canvas.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/video_files.h"

namespace {

constexpr int kIcon = 32;
constexpr size_t kIconsFileBytes = 51488;

// The icon of item n: a tile in a colour of its own with the number; item 0 (the empty pocket) is
// a dim box.
Canvas Icon(int item) {
  if (item == 0) {
    Canvas c(kIcon, kIcon);
    c.fill(0, 0, kIcon, kIcon, 3);
    for (int i = 0; i < kIcon; i += 4) {
      c.put(i, 0, 12);
      c.put(i, kIcon - 1, 12);
      c.put(0, i, 12);
      c.put(kIcon - 1, i, 12);
    }
    return c;
  }
  Canvas c = Tile(kIcon, kIcon, item % 10, nullptr);
  char label[16];
  std::snprintf(label, sizeof label, "%d", item);
  c.text_centred(0, kIcon, 8, label, 2, 3);
  return c;
}

}  // namespace

std::string inventory_panel_caption(const std::array<int32_t, kItemEntries>& table, int32_t record,
                                    int32_t bytes, const char* what) {
  std::vector<int32_t> items;
  for (int32_t item = 1; item < kItemEntries; ++item)
    if (table[size_t(item)] / bytes == record) items.push_back(item);
  if (items.empty()) return "-";
  std::string s = std::string(what) + (items.size() > 1 ? "s " : " ") + std::to_string(items[0]);
  const bool run = items.back() - items.front() == int32_t(items.size()) - 1;
  if (run && items.size() > 2) return s + "-" + std::to_string(items.back());
  for (size_t k = 1; k < items.size(); ++k) s += ", " + std::to_string(items[k]);
  return s;
}

namespace {

// What is written on an item, shown under the caption of its caption panel: the scraps of paper
// (the courtyard's, item 6, and the laboratory's, item 7) carry the cloning code.
const char* ItemWriting(int32_t item) { return item == 6 || item == 7 ? kCloningCode : nullptr; }

// One panel record of w x h for each distinct offset of `table`, captioned with the items that
// show it; with `writing`, a record of an item that has writing shows it under a smaller caption.
std::vector<uint8_t> Panels(const std::array<int32_t, kItemEntries>& table, int w, int h, int ramp,
                            const char* what, int extra_record = -1, const char* extra_label = nullptr,
                            bool writing = false) {
  int32_t records = 0;
  for (int32_t off : table) records = std::max(records, off / (w * h) + 1);
  std::vector<uint8_t> out(size_t(records) * size_t(w) * size_t(h), 0);
  std::vector<bool> done(size_t(records), false);
  auto put = [&](int32_t record, const std::string& label) {
    Canvas c = Tile(w, h, ramp, nullptr);
    const char* words = nullptr;
    for (int32_t item = 0; writing && item < kItemEntries; ++item)
      if (table[size_t(item)] / (w * h) == record && ItemWriting(item)) words = ItemWriting(item);
    if (words) {
      c.text_centred(0, w, 1, label.c_str(), 2, 3);
      c.text_centred(0, w, h - kGlyphRows - 1, words);
    } else {
      c.text_centred(0, w, (h - 17) / 2, label.c_str(), 1, 1);
    }
    std::copy(c.px.begin(), c.px.end(), out.begin() + long(record) * w * h);
    done[size_t(record)] = true;
  };
  for (int32_t item = 0; item < kItemEntries; ++item) {
    const int32_t record = table[size_t(item)] / (w * h);
    if (!done[size_t(record)]) put(record, inventory_panel_caption(table, record, w * h, what));
  }
  if (extra_record >= 0 && extra_record < records) put(extra_record, extra_label);
  for (int32_t r = 0; r < records; ++r)
    if (!done[size_t(r)]) put(r, "unused");
  return out;
}

Canvas ScreenPicture() {
  Canvas c(640, 480);
  c.fill(0, 0, 640, 480, zeb_ramp(kBrown, 3));
  c.frame(70, 20, 570, 460, zeb_ramp(kBrown, 12));
  c.text_centred(70, 570, 30, "INVENTORY");
  for (int p = 0; p < kPockets; ++p) {
    const CellPos cell = InventCellPos(p);
    c.fill(cell.x + 1, cell.y + 1, cell.x + 47, cell.y + 63, zeb_ramp(kBrown, 6));
    c.frame(cell.x, cell.y, cell.x + 48, cell.y + 64, zeb_ramp(kBrown, 10));
  }
  c.frame(159, 278, 159 + 308, 278 + 34, zeb_ramp(kYellow, 12));   // caption panel
  c.frame(109, 332, 109 + 370, 332 + 30, zeb_ramp(kYellow, 12));   // name panel
  c.frame(502, 325, 502 + 34, 325 + 34, zeb_ramp(kYellow, 12));    // preview
  c.text_scaled(110, 400, "LEFT: LOOK, THEN TAKE   RIGHT: LEAVE", 2, 3);
  return c;
}

// The selection frame: a bright border around the pocket, open inside.
Canvas SelectionFrame() {
  Canvas c(50, 48);
  c.frame(0, 0, 50, 48, zeb_ramp(kYellow, 15));
  c.frame(1, 1, 49, 47, zeb_ramp(kYellow, 11));
  c.frame(2, 2, 48, 46, zeb_ramp(kYellow, 15));
  return c;
}

// The ten money digits, 10 x 14 each, 0 = transparent.
std::vector<uint8_t> MoneyDigits() {
  std::vector<uint8_t> out;
  for (int d = 0; d < 10; ++d) {
    Canvas big(20, kGlyphRows);
    const char s[2] = {char('0' + d), 0};
    big.text(0, 0, s);
    Canvas c(10, 14);
    // Every other column and 14 of the 17 rows: the glyph at half width.
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 10; ++x)
        if (uint8_t v = big.get(x * 2, y * 17 / 14)) c.put(x, y, v);
    append(out, c);
  }
  return out;
}

}  // namespace

std::vector<ZebCdFile> inventory_files() {
  std::vector<ZebCdFile> files;
  files.push_back({"gfx/invent/inven3.bin", ScreenPicture().px});
  files.push_back({"gfx/invent/cursor.bin", SelectionFrame().px});
  std::vector<uint8_t> icons;
  for (int item = 0; item < kItemEntries; ++item) append(icons, Icon(item));
  files.push_back({"gfx/invent/icons.bin", Pad(icons, kIconsFileBytes)});
  files.push_back({"gfx/invent/mnums.bin", MoneyDigits()});
  files.push_back(
      {"gfx/invent/text.bin", Panels(InventText1Table, 306, 32, kTeal, "caption of item", -1, nullptr, true)});
  // Item 42's hot variant is the record after its own.
  const int32_t hot = InventText2Table[42] / kNamePanelBytes + 1;
  files.push_back({"gfx/invent/wood.bin",
                   Panels(InventText2Table, 368, 28, kBrown, "item", hot, "item 42 (hot)")});
  // The money picture: one frame with the digits' area left clear, written with or without the
  // other videos, since the first pocket of a new game holds the money.
  files.push_back({"2dsmacks/money.smk", demo_video_bytes({"2dsmacks/money.smk", 640, 480, 1})});
  const std::array<uint8_t, 768> pal = zeb_demo_palette();
  files.push_back({"gfx/palette/invent.pal", std::vector<uint8_t>(pal.begin(), pal.end())});
  return files;
}

bool mkcd_write_inventory_files(const std::string& cd_root, std::string& error) {
  for (const ZebCdFile& f : inventory_files())
    if (!mkcd_write_file(cd_root, f.name, f.bytes, error)) return false;
  return true;
}
