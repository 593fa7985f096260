// The sewer pipe (116) and the warehouse (117-120), where the story hands over to the 3D levels.
#pragma once
#include "script/dispatch.h"

extern const LocationRows Loc116Rows;
extern const LocationRows Loc117Rows;
extern const LocationRows Loc118Rows;
extern const LocationRows Loc119Rows;
extern const LocationRows Loc120Rows;
