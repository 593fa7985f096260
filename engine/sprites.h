// Sprite descriptors, the clipped transparent draw, the eight depth layers and the drawing steps
// of a frame (restore, draw, mark).
#pragma once
#include <array>
#include <cstdint>

struct SpriteDesc {
  int32_t x = -1;                  // left edge; -1 = hidden (scaled: horizontal centre)
  int32_t y = 0;                   // top edge (scaled: foot line)
  int32_t drawn_x = 0, drawn_y = 0;
  const uint8_t* graphics = nullptr;   // width x height bytes, 0 transparent
  int32_t drawn_width = 0, drawn_height = 0;
  int32_t screen_skip = 640;           // 640 - width
  int32_t clipped_screen_skip = 640;   // 640 - drawn width of the last clipped draw
  int32_t clipped_source_skip = 0;     // width - drawn width of the last clipped draw
  int32_t last_address = -1;           // work-screen offset of the last draw, -1 = nothing drawn
  int32_t width = 0, height = 0;
  int32_t last_skip = 640;
  int32_t scaled = 0;
  const void* xscale = nullptr;
  const void* yscale = nullptr;
  int32_t frame_counter = 0;
  int32_t frame_count = 0;
  int32_t source_row_skip = 0;
};

constexpr int32_t kTextSlots = 17;
// Where the inventory icon stands while it is shown.
constexpr int32_t kInventIconX = 586;
constexpr int32_t kInventIconY = 426;

extern SpriteDesc sprtpoint, sprtpointprint;
extern SpriteDesc sprthero, sprtheroprint;
extern SpriteDesc sprtinvent;
extern SpriteDesc sprtpanel, sprtpanelprint;
extern SpriteDesc sprtpart1, sprtpart1print, sprtpart2, sprtpart2print, sprtpart3, sprtpart3print;
extern SpriteDesc sprtcursor, sprtcarried, sprttext1, sprttext2;
extern SpriteDesc sprtlabel, sprtstamp;

extern std::array<int32_t, 8> LayerValue;
using LayerRoutine = void (*)();
extern std::array<LayerRoutine, 8> LayerDraw;
extern std::array<uint8_t, 2400> CursorPatch;
extern SpriteDesc CursorPatchDesc;
extern int32_t back_x, back_y, back_width, back_height;
extern int32_t StampPending;

void DrawSprite(SpriteDesc& d);
void DrawSpriteClipped(SpriteDesc& d);
void RestoreSpriteBack(SpriteDesc& d);
struct AnimRecord;
void RestoreSmackBack(const AnimRecord& r);
void set_depth(int32_t layer, int32_t value);
void SpritePrint();
void BackReplace();
void UpdateVidScreen();
void SpriteFirstPrint(const uint8_t* walk_data);
void PanelUpdate();
void InventUpdate();
void print_it_on(const uint8_t* image);
void GraphicsMemSet();
// Resets every descriptor to its initial size and position (start-up).
void InitSpriteDescs();
// Marks a descriptor's last drawn rectangle dirty.
void CELLVESASET(const SpriteDesc& d);
void CELLVESASET(const AnimRecord& r);
