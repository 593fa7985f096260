// The gallery's locations.
#pragma once
#include "script/dispatch.h"

extern const LocationRows Loc001Rows;
