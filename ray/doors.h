// Doors: wall lines with door bits that the use key opens (key doors only with their key), that
// stay open for a while and close once the player has gone; the exit door ends the level.
#pragma once
#include <array>
#include <cstdint>

constexpr int kDoorSlots = 32;

// Door slot states.
constexpr uint8_t kDoorClosed = 1;
constexpr uint8_t kDoorOpen = 2;
constexpr uint8_t kDoorOpening = 3;
constexpr uint8_t kDoorClosing = 4;

// The moving doors, as parallel arrays; a slot whose line is 0 is free.
extern std::array<int32_t, kDoorSlots> doorLine, doorTexture, doorTimer;
extern std::array<uint8_t, kDoorSlots> doorState, doorType;

// The first (closed) and last (open) texture slot of each door type, by level set.
extern const int32_t doorClosedFrame[2][7];
extern const int32_t doorOpenFrame[2][7];

void ResetDoors();
// 1 when a slot holds the line fully open.
int IsDoorOpen(int32_t line);
// The use key: key check and messages, then OpenDoor of `useLine`.
void UseKey();
void OpenDoor(int32_t line);
// One step of every moving door; once per pass.
void UpdateDoors();
int PlayerNearDoor(int slot);
// The door type of a line's flags (0..6), or -1 when it has no key or type bit.
int DoorType(int32_t flags);
