// Location 1: the gallery door, where the hero comes back from the 3D section.
#include "engine/savefile.h"
#include "script/blocks.h"
#include "script/gallery/gallery.h"

namespace {

constexpr HandlerRow kUnwrittenRow = {kUnwrittenKey, kUnwrittenKey, kUnwrittenKey, nullptr};

constexpr std::array<HandlerRow, 8> kRows = {{
    // 1: set-up: the story comes back from the hand-off file first
    {11, 0, 0, [] { doomload(); }},
    // 2-8: not written yet
    kUnwrittenRow, kUnwrittenRow, kUnwrittenRow, kUnwrittenRow, kUnwrittenRow, kUnwrittenRow, kUnwrittenRow,
}};

}  // namespace

const LocationRows Loc001Rows{kRows};
