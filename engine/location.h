// The location change and the saving of the location's screens around a full-screen screen.
#pragma once
#include <cstdint>

extern int32_t oldroom;
extern int32_t MemReserved;      // 1 while a location object block is allocated
extern uint8_t* locbuffer;
extern int32_t BackBuffer;       // file offset of the picture block of the current location
extern int32_t roomdelaytimer;   // ticks until a delayed location change
extern int32_t RoomChange;

void GotoRoom(int32_t room, int32_t hotsp, int32_t direction, int32_t speed);
void GotoRoomDelay(int32_t room, int32_t hotsp, int32_t direction, int32_t speed);
void theroomdelay();
// The location's data file name, "location\dfileNNN.dat", for location `room`.
void LocationFileName(int32_t room, char* out, int32_t size);

// Saving the screens around a full-screen screen, in the hero buffer.
void copyscrn();
void restorescrn();
void copyscrnin();
void restorescrnin();
// The background plane into the work screen.
void BlitScreen();
