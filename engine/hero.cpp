#include "engine/hero.h"

int32_t Spin = 0;
int32_t ZebOff = 0;
int32_t zeb_gfx_off = 0;
int32_t TurnFrame = 0;
int32_t TravOn = -1;
const uint8_t* HeroFrameSource = nullptr;
int32_t B1 = 0, F1 = 0, B2 = 0, F2 = 0;

// The walk file, the floor map and the scale tables arrive with the location change; until a
// location gives the hero a floor, he neither walks nor has a picture to draw.
void CalcZebPixils() {}
void HeroScaleLookup(SpriteDesc&) {}
void WalkStep(SpriteDesc&) {}
void HeroDepth(SpriteDesc&) {}
void SCALEGFX(SpriteDesc&) {}
void UnpackFrame(int32_t) {}
void UnpackJTable() {}
