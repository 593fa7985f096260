// The installer's widgets: strict hit regions, image buttons, framed panels with a shadow, and
// the two modal dialogs (a question with OK and Cancel, a message with OK).
#pragma once
#include <array>
#include <cstdint>

struct HitRegion {
  int32_t id, x1, y1, x2, y2;
};
constexpr int kHitRegionCapacity = 8;
extern std::array<HitRegion, kHitRegionCapacity> HitRegions;
extern int32_t HitRegionCount;

struct Button {
  int32_t x, y, width, height;
  const uint8_t* normal;
  const uint8_t* pressed;
  int32_t id;
};

// A point is inside when x1 < x < x2 and y1 < y < y2.
bool InsideRegion(const HitRegion& r, int32_t x, int32_t y);
int32_t GetClickedRegion();
int32_t GetPressedRegion();
// 1 when added; 0 when the id is live already or the table is full.
int32_t AddHitRegion(int32_t id, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
int32_t RemoveHitRegion(int32_t id);
void DrawPanel(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Buttons are records the caller holds (no allocation); CreateButton fills one.
void CreateButton(Button& b, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const uint8_t* normal,
                  const uint8_t* pressed, int32_t id);
void DrawButton(const Button& b, int32_t pressed_id);
int32_t IsButton(const Button& b, int32_t id);
void DeleteButton(const Button& b);
int32_t AskOkCancel(const char* message, int32_t dx, int32_t w);
void ShowMessage(const char* message, int32_t dx, int32_t w);
// The end of one pass of a screen's poll loop: an interrupt point that waits for the next event,
// and the quit of a closed window while nothing is installed yet.
void EndPass();
void ResetWidgets();
