/*
 * Draws buttons, panels and dialogs and turns mouse positions into button ids. CreateButton enters
 * a rectangle in the shared HitRegions table, the poll loops ask which id was clicked or is held,
 * and DeleteButton removes the rectangle. Id 0 means no region, so a button needs another id. The
 * dialogs run their own loops with ids 1 and 2, which the caller must have freed first.
 */
#include "install/widgets.h"

#include "install/draw.h"
#include "install/installer.h"
#include "install/screen.h"
#include "install/text.h"
#include "platform/clock.h"

std::array<HitRegion, kHitRegionCapacity> HitRegions{};
int32_t HitRegionCount = 0;

namespace {

constexpr int32_t kButtonImageBytes = 64 * 46;

int32_t RegionAt(int32_t x, int32_t y) {
  // Where regions overlap, the one added first wins.
  for (int32_t i = 0; i < HitRegionCount; ++i)
    if (InsideRegion(HitRegions[size_t(i)], x, y)) return HitRegions[size_t(i)].id;
  return 0;
}

}  // namespace

bool InsideRegion(const HitRegion& r, int32_t x, int32_t y) {
  return r.x1 < x && x < r.x2 && r.y1 < y && y < r.y2;
}

int32_t GetClickedRegion() {
  int32_t x, y;
  TakeClick(x, y);
  if (x == -1 && y == -1) return 0;
  // The click has already been taken, so if a button is down again by now, that click is dropped.
  if (ButtonHeld == 1) return 0;
  return RegionAt(x, y);
}

int32_t GetPressedRegion() {
  if (MouseButtons == 0) return 0;
  return RegionAt(PressX, PressY);
}

int32_t AddHitRegion(int32_t id, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  for (int32_t i = 0; i < HitRegionCount; ++i)
    if (HitRegions[size_t(i)].id == id) return 0;
  if (HitRegionCount >= kHitRegionCapacity) return 0;
  HitRegions[size_t(HitRegionCount++)] = {id, x1, y1, x2, y2};
  return 1;
}

int32_t RemoveHitRegion(int32_t id) {
  for (int32_t i = 0; i < HitRegionCount; ++i) {
    if (HitRegions[size_t(i)].id != id) continue;
    // Closing the gap keeps the live entries at 0 to HitRegionCount - 1 and in the order in which
    // they were added.
    for (int32_t j = i + 1; j < HitRegionCount; ++j) HitRegions[size_t(j - 1)] = HitRegions[size_t(j)];
    --HitRegionCount;
    return 1;
  }
  return 0;
}

void DrawPanel(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  SetFillColour(239);
  FillRect(x1, y1, x2, y2);
  SetFillColour(214);
  // The shadow starts at x2 + 3 because the outermost of the three frames below reaches x2 + 2.
  FillRect(x2 + 3, y1 + 2, x2 + 8, y2 + 8);
  FillRect(x1 + 2, y2 + 3, x2 + 8, y2 + 8);
  SetFillColour(16);
  FrameRect(x1, y1, x2, y2);
  SetFillColour(32);
  FrameRect(x1 - 1, y1 - 1, x2 + 1, y2 + 1);
  SetFillColour(48);
  FrameRect(x1 - 2, y1 - 2, x2 + 2, y2 + 2);
}

void CreateButton(Button& b, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const uint8_t* normal,
                  const uint8_t* pressed, int32_t id) {
  // The size comes from the corners and must match the image: 289 - 225 = 64 wide and 331 - 285 =
  // 46 high.
  b = {x1, y1, x2 - x1, y2 - y1, normal, pressed, id};
  AddHitRegion(id, x1, y1, x2, y2);
  SetBlitPos(x1, y1);
  Blit(normal, b.width, b.height);
}

void DrawButton(const Button& b, int32_t pressed_id) {
  SetBlitPos(b.x, b.y);
  Blit(pressed_id == b.id ? b.pressed : b.normal, b.width, b.height);
}

int32_t IsButton(const Button& b, int32_t id) { return id == b.id ? 1 : 0; }

// The record itself is untouched, so IsButton still works on it afterwards, as MainMenu requires.
void DeleteButton(const Button& b) { RemoveHitRegion(b.id); }

namespace {

void DrawDialog(const char* message, int32_t dx, int32_t w) {
  DrawBaseScreen();
  // w widens the panel on both sides: 0 spans columns 200 to 440, and 20 spans 180 to 460. dx
  // shifts only the text.
  DrawPanel(200 - w, 240, 440 + w, 350);
  SetText(message);
  SetTextPos(250 + dx, 250);
  PrintTextSmall();
}

}  // namespace

int32_t AskOkCancel(const char* message, int32_t dx, int32_t w) {
  DrawDialog(message, dx, w);
  Button ok, cancel;
  CreateButton(ok, 225, 285, 289, 331, OkImages, OkImages + kButtonImageBytes, 1);
  CreateButton(cancel, 351, 285, 415, 331, CancelImages, CancelImages + kButtonImageBytes, 2);
  int32_t clicked = 0;
  for (;;) {
    ShowFrame();
    clicked = GetClickedRegion();
    const int32_t pressed = GetPressedRegion();
    DrawButton(ok, pressed);
    DrawButton(cancel, pressed);
    if (IsButton(ok, clicked) || IsButton(cancel, clicked)) break;
    EndPass();
  }
  DrawBaseScreen();
  // 1 for OK and 0 for Cancel, the two ways out of the loop.
  const int32_t result = IsButton(ok, clicked);
  DeleteButton(cancel);
  DeleteButton(ok);
  return result;
}

void ShowMessage(const char* message, int32_t dx, int32_t w) {
  DrawDialog(message, dx, w);
  Button ok;
  CreateButton(ok, 285, 285, 349, 331, OkImages, OkImages + kButtonImageBytes, 1);
  for (;;) {
    ShowFrame();
    const int32_t clicked = GetClickedRegion();
    DrawButton(ok, GetPressedRegion());
    if (IsButton(ok, clicked)) break;
    EndPass();
  }
  // Takes the dialog off the work buffer; the caller has to draw its own screen again.
  DrawBaseScreen();
  DeleteButton(ok);
}

void EndPass() {
  // Yields before the test, so a quit that arrives during the wait takes effect in this same pass.
  platform_yield();
  if (QuitRequested && Installed == 0) ExitInstaller("");
}

// Old entries stay in the array, but the lookups stop at the count and so do not see them.
void ResetWidgets() { HitRegionCount = 0; }
