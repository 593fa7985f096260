// Location 58: one object, which answers a kick with a caption.
#include <array>

#include "engine/calllib.h"
#include "script/blocks.h"
#include "script/clubstreet/clubstreet.h"

namespace {

constexpr std::array<HandlerRow, 2> kRows = {{
    // 1: set-up
    {11, 0, 0, [] { RenameObject(1, "An object"); }},
    // 2: attack 1: a caption without a voice
    {2, 0, 1, [] { caption("loc58row2", 0, 1); }},
}};

}  // namespace

const LocationRows Loc058Rows{kRows};
