// The location video slots: room videos, the seven animation slots and their screen rectangles.
#pragma once
#include <array>
#include <cstdint>

#include "engine/anims.h"
#include "engine/sprites.h"

constexpr int32_t kAnimSlots = 7;
// Slot state and drawing state of animation slot K = 1..7 (entry 0 unused): 0 off, 1 decoded into
// the background, 2 drawn as a sprite.
extern std::array<int32_t, kAnimSlots + 1> onNa;
extern std::array<int32_t, kAnimSlots + 1> onNb;
// The slot rectangles, slot K at entry K (entry 0 unused).
extern std::array<AnimRecord, kAnimSlots + 1> SMACKAMIM;
// What slot K draws in the sprite state: entry K - 1.
extern std::array<SpriteDesc*, kAnimSlots> SMACKERSPRTLIST;
// The video sprites of buffered room videos 1..12 (entry 0 unused).
extern std::array<SpriteDesc, 13> sprtsmack;
extern uint32_t smackvol;

void SetSmallFrames(int32_t i, int32_t x, int32_t y, int32_t width, int32_t height);
void SetSmackerAddress();
void PrintAnim();
void StopSmack(int32_t channel_num);
void CloseSmacks();
// 1 when every started location video has its first frame in the background.
int32_t CheckFirstFrame();
