// The hero: walk frames, walking on the floor map, perspective scale and the scaled draw with
// the depth test. The routines here tie the floor, walk, perspective and drawing layers to the
// hero's sprite descriptors and to the script event the walk raises on arrival.
#pragma once
#include <cstdint>

#include "engine/sprites.h"

extern int32_t Spin;          // 0 not turning, 2 a turn has just ended
extern int32_t ZebOff;        // 1 while the hero is busy
extern int32_t zeb_gfx_off;   // 1 hides the hero
extern int32_t TurnFrame;     // facing code: frame base of the walk frames
extern int32_t TravOn;        // -1 while the hero is not walking
extern const uint8_t* HeroFrameSource;
// Perspective values of the current location (words 1, 3, 4 and 5 of its perspective record).
extern int32_t B1, F1, B2, F2;
// Bytes of the hero walk file held in zebbuffer.
extern int32_t HeroFileBytes;
// The scripts place the hero by writing these (the live descriptor's x and y).
inline int32_t& ZebyX = sprthero.x;
inline int32_t& ZebyY = sprthero.y;

void CalcZebPixils();
void HeroScaleLookup(SpriteDesc& d);
void WalkStep(SpriteDesc& d);
void HeroDepth(SpriteDesc& d);
void SCALEGFX(SpriteDesc& d);
void UnpackFrame(int32_t frame);
// Reads "gfx\zebgfx\adbig.wlk" whole into zebbuffer; a missing or oversized file ends the game.
void ReadHeroFile();
// Checks and indexes the hero walk file in zebbuffer and gives the hero descriptor its frame
// size; a malformed file ends the game with a message.
void UnpackJTable();
