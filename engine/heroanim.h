// Hero animations: videos in animation slot 1 that stand in for the hero.
#pragma once
#include <cstdint>

extern int32_t AniZebOff;   // non-zero while a hero animation holds the hero
extern int32_t soundqon;    // 1 while a hero animation without a spoken line plays
extern int32_t TextWithAni;   // 1: the next spoken line goes with a talking animation
extern int32_t AnimDelayOff;

void ZebGoSmack();
void CloseSmack();
// Starts the hero animation parked by SetSmack.
void ZebSmack();
