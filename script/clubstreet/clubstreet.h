// Outside the night club: the alley, the front street, the phone box, the skip yard, the taxi and
// HIT stand, the men's toilets and the placeholders between them (locations 49-58).
#pragma once
#include "script/dispatch.h"

extern const LocationRows Loc049Rows;
extern const LocationRows Loc051Rows;
extern const LocationRows Loc053Rows;
extern const LocationRows Loc054Rows;
extern const LocationRows Loc056Rows;
extern const LocationRows Loc057Rows;
extern const LocationRows Loc058Rows;
// Locations 50, 52 and 55: a set-up that names object 1 and nothing else.
extern const LocationRows OneObjectRows;
