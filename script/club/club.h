// Inside the night club: the bar, the side room, the dance floor, the back room, the entrance hall
// and the washroom corridor.
#pragma once
#include "script/dispatch.h"

extern const LocationRows Loc044Rows;
extern const LocationRows Loc045Rows;
extern const LocationRows Loc046Rows;
extern const LocationRows Loc047Rows;
extern const LocationRows Loc048Rows;
extern const LocationRows Loc123Rows;
