#include "engine/anims.h"

std::array<AnimRecord, kAnimRecords> AMIM_1{};
std::array<AnimRecord, kAnimRecords> AMIM_1I{};
int32_t AnimCount = 0;

// The location file's frame strips arrive with the location change; until a location builds its
// records there is nothing to step or draw.
void PrintAnimations() {}
void IntDoAnimations() {}
void IntDoTableTransfer() {}
void SetAnimationTables(const uint8_t*) { AnimCount = 0; }
AnimRecord* AnimRecordForObject(int32_t) { return nullptr; }
