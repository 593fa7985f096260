// The worked example of a location written in the handler idiom (see script/README.md). Its rows
// are installed by the location test seam over location 59, which has no rows of its own.
#pragma once
#include "script/dispatch.h"

extern const LocationRows ExampleLocationRows;
