/*
 * Handler tables for locations without a story: a set-up row names two objects, and looks and
 * kicks answer with a fixed caption, with no state kept between them.
 */
#include "script/placeholders.h"

#include <array>

#include "engine/calllib.h"
#include "script/blocks.h"

namespace {

void SetUp() {
  RenameObject(1, "An object");
  RenameObject(2, "A generic thing.");
}
// Thing is object 2 and Object is object 1, as SetUp names them.
void LookThing() { caption("placeholder1", 0, 1); }
void LookObject() { caption("placeholder2", 0, 1); }
void KickThing() { caption("placeholder3", 0, 1); }
void KickObject() { caption("placeholder4", 0, 1); }
void ClearSpeech() { blank(1); }

constexpr std::array<HandlerRow, 5> kTemplate = {{
    {11, 0, 0, SetUp},        // 1
    {1, 0, 2, LookThing},     // 2
    {1, 0, 1, LookObject},    // 3
    {2, 0, 2, KickThing},     // 4
    {2, 0, 1, KickObject},    // 5
}};
constexpr std::array<HandlerRow, 2> k130 = {{
    {11, 0, 0, SetUp},
    {1, 0, 2, nullptr},   // looking at object 2 does nothing, and plays no refusal line
}};
constexpr std::array<HandlerRow, 1> k91 = {{{11, 0, 0, ClearSpeech}}};

}  // namespace

// constinit guarantees these are built at compile time, before any dynamic initialiser runs.
constinit const LocationRows PlaceholderRows{kTemplate};
// Takes rows 1 to 4 of kTemplate, so the kick on object 1 must stay last there.
constinit const LocationRows PlaceholderRowsNoKick{kTemplate.data(), 4};
constinit const LocationRows PlaceholderRows130{k130};
constinit const LocationRows PlaceholderRows91{k91};
