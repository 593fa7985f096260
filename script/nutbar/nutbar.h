// The nut bar: the counter (35), the entrance with its HIT stand (37), the Nutcracker Suite's door
// (39) and the suite (40), the hall (41) and the stage (42). Locations 36, 38 and 43 are
// placeholders (script/placeholders.h).
//
// The rows of these locations name their animation calls in place: "slot k plays video v for F
// frames", drawn as a sprite or into the background, in a rectangle, with the hero hidden in
// slot 1. The helpers below build those calls for `anim` (rectangle refreshed) and
// `anim_in_place` (rectangle unchanged).
#pragma once
#include "engine/smack.h"
#include "script/blocks.h"
#include "script/dispatch.h"

extern const LocationRows Loc035Rows;
extern const LocationRows Loc037Rows;
extern const LocationRows Loc039Rows;
extern const LocationRows Loc040Rows;
extern const LocationRows Loc041Rows;
extern const LocationRows Loc042Rows;

namespace nutbar {

// How a slot draws its video: into the background, as the video's sprite, or 3 (into the
// background like 0; the hall passes it).
constexpr int32_t kBackground = 0, kSprite = 1, kBackground3 = 3;
constexpr int32_t kEndless = kEndlessFrames;

// A slot's screen rectangle.
struct Frame {
  int32_t x = 0, y = 0, w = 0, h = 0;
};
// Where the hero stands, and his facing, once a slot-1 video that hid him has ended.
struct HeroEnd {
  int32_t x = 0, y = 0, facing = 0;
};

// Slot k plays room video v for `frames` frames, drawn as `drawn`, in rectangle r (the hero is
// not touched).
constexpr AnimCall Slot(int32_t k, int32_t v, int32_t frames, int32_t drawn, Frame r = {}) {
  return {k, v, drawn, frames, 0, 0, 0, 0, r.x, r.y, r.w, r.h};
}
// Slot 1 plays room video v with the hero hidden; he stands at `end` afterwards.
constexpr AnimCall Hidden(int32_t v, int32_t frames, int32_t drawn, HeroEnd end, Frame r = {}) {
  return {1, v, drawn, frames, 1, end.x, end.y, end.facing, r.x, r.y, r.w, r.h};
}

}  // namespace nutbar
