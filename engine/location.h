// The location change: reading a location data file into the planes and buffers, placing the
// hero, the leaving and set-up events, the first picture and its fade-in; the delayed change;
// and the saving of the location's screens around a full-screen screen.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/locfile.h"

extern int32_t oldroom;
extern int32_t MemReserved;      // 1 while a location object block is allocated
extern uint8_t* locbuffer;       // the object section of the current location
extern size_t LocBufferSize;     // its size in bytes
// The header of the current location file: object count and the offsets of the object section,
// the picture block and the walk block.
extern int32_t OBJNUMBUFFER, ObjectBuffer, BackBuffer, WalkBuffer;
// What the checks of the current location file found (object records, floor, perspective).
extern LocationFile CurrentLocation;
extern int32_t roomdelaytimer;   // ticks until a delayed location change
extern int32_t RoomChange;       // 0 none, 2 waiting for the hero animation, 3 it has ended
extern int32_t RoomNum, HotSpot, Direction, Speed;   // what theroomdelay passes on
extern float speeds;
extern int32_t noanimprint;      // 1: a video was just played into the location
extern int32_t closeit;
extern std::array<char, 32> fBuff;   // the location file name

void GotoRoom(int32_t room, int32_t hotsp, int32_t direction, int32_t speed);
void GotoRoomDelay(int32_t room, int32_t hotsp, int32_t direction, int32_t speed);
void theroomdelay();
// The location's data file name, "location\dfileNNN.dat", for location `room`.
void LocationFileName(int32_t room, char* out, int32_t size);
// The background into the work screen, the hero colours into the palette.
void ReadLocData();
// The per-location reset of the pointer and walk state.
void NumToASCIIForLoc(int32_t room, int32_t facing, int32_t speed);
// The hero onto waypoint `hotsp`, the plain walk pointer, the set-up event pending.
void SetZebCoords(int32_t hotsp);
// Every floor area switched on again.
void floor_set();

// Saving the screens around a full-screen screen, in the hero buffer.
void copyscrn();
void restorescrn();
void copyscrnin();
void restorescrnin();
// The background plane into the work screen.
void BlitScreen();
// The work screen cleared.
void ClearScreen();
