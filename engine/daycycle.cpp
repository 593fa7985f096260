#include "engine/daycycle.h"

int32_t zebmoney = 0;
int32_t dowarp = 0;
int32_t scriptsnewday = 0;
int32_t dayhits = 0;
int32_t switchy = 0;

// The day cycle arrives with the trips; until then no night ends.
void a_new_dawn() {}
