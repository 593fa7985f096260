// The day cycle, the money and the trips.
#pragma once
#include <cstdint>

extern int32_t zebmoney;
extern int32_t dowarp;
extern int32_t scriptsnewday;
extern int32_t dayhits;
extern int32_t switchy;

// The day cycle's check at a location change: sets scriptsnewday to 2 when the morning has come.
void a_new_dawn();
