// The street corner and the side streets: the corner with its taxi stand and the potato bum, the
// street with the bullet holes, the front of the TV shop, the shop with the HIT stand, the
// unfinished place and the wooden fence.
#pragma once
#include "script/dispatch.h"

extern const LocationRows Loc022Rows;
extern const LocationRows Loc023Rows;
extern const LocationRows Loc024Rows;
extern const LocationRows Loc025Rows;
extern const LocationRows Loc026Rows;
extern const LocationRows Loc027Rows;
