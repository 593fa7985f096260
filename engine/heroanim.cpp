#include "engine/heroanim.h"

int32_t AniZebOff = 0;
int32_t soundqon = 0;
int32_t TextWithAni = 0;
int32_t AnimDelayOff = 0;

// Hero animations are started by the scripts through the video slots; none is pending yet.
void ZebGoSmack() {}
void CloseSmack() {}
void ZebSmack() {}
