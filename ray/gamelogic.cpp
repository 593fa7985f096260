#include "ray/gamelogic.h"

void ResetDoors() {}
int IsDoorOpen(int32_t) { return 0; }
void UseKey() {}
void UpdateDoors() {}
// Firing only plays the hand animation for now.
int FireReady() { return 1; }
void FireWeapon() {}
void UpdateProjectiles() {}
void AiTick() {}
void PauseGame() {}
void OptionsScreen() {}
