// The game-logic steps the main loop and the movement call: doors, weapons, shots, enemies and
// the pause and options screens. Until those arrive, a level plays without them: no door is
// open, nothing is fired, and the screens are not shown.
#pragma once
#include <cstdint>

void ResetDoors();
int IsDoorOpen(int32_t line);
void UseKey();
void UpdateDoors();
int FireReady();
void FireWeapon();
void UpdateProjectiles();
void AiTick();
void PauseGame();
void OptionsScreen();
