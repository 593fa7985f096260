// The day cycle, the money and the trips.
#pragma once
#include <cstdint>

extern int32_t zebmoney;
extern int32_t dowarp;
extern int32_t scriptsnewday;
extern int32_t dayhits;
extern int32_t switchy;
