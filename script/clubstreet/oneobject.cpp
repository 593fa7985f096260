// Locations 50, 52 and 55: the set-up names object 1 and the location answers nothing else.
#include <array>

#include "engine/calllib.h"
#include "script/clubstreet/clubstreet.h"

namespace {

constexpr std::array<HandlerRow, 1> kRows = {{
    // 1: set-up
    {11, 0, 0, [] { RenameObject(1, "An object"); }},
}};

}  // namespace

constinit const LocationRows OneObjectRows{kRows};
