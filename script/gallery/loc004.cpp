// Location 4: a set-up with a caption and nothing else; it has no exits.
#include "script/blocks.h"
#include "script/gallery/gallery.h"

namespace {

constexpr std::array<HandlerRow, 1> kRows = {{
    // 1: set-up
    {11, 0, 0, [] { caption("loc4row1", 0, 1); }},
}};

}  // namespace

const LocationRows Loc004Rows{kRows};
