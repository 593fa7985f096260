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

// The living room (92), the front door (94), the travel point (95), the arch hall (97) and the
// staircase (98).
extern const LocationRows Loc092Rows;
extern const LocationRows Loc094Rows;
extern const LocationRows Loc095Rows;
extern const LocationRows Loc097Rows;
extern const LocationRows Loc098Rows;
