// The gallery's locations.
#pragma once
#include "script/dispatch.h"

extern const LocationRows Loc000Rows;
extern const LocationRows Loc001Rows;
extern const LocationRows Loc002Rows;
extern const LocationRows Loc003Rows;
extern const LocationRows Loc004Rows;
