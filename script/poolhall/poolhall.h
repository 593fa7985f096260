// The crossing and the pool hall: the downtown crossing, the street with the pool hall's door and
// its doorman, the pool hall and Toni's table in its back room.
#pragma once
#include "script/dispatch.h"

extern const LocationRows Loc016Rows;
extern const LocationRows Loc017Rows;
extern const LocationRows Loc019Rows;
extern const LocationRows Loc020Rows;
