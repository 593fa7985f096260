// Downtown north and the gun shop: the avenue, the nut bar's front, the yard, the fence, the crate
// alley, the placeholder next to it, the creamery, the gallery wall, the guarded entrance and the
// gun shop.
#pragma once
#include "script/dispatch.h"

extern const LocationRows Loc006Rows;
extern const LocationRows Loc007Rows;
extern const LocationRows Loc008Rows;
extern const LocationRows Loc009Rows;
extern const LocationRows Loc010Rows;
extern const LocationRows Loc012Rows;
extern const LocationRows Loc013Rows;
extern const LocationRows Loc014Rows;
extern const LocationRows Loc015Rows;
