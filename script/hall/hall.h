// The hall's locations.
#pragma once
#include "script/dispatch.h"

// The upper floor, the first floor and the street in front of the hall with its taxi.
extern const LocationRows Loc060Rows;
extern const LocationRows Loc063Rows;
extern const LocationRows Loc065Rows;
extern const LocationRows Loc075Rows;
extern const LocationRows Loc077Rows;
extern const LocationRows Loc079Rows;
