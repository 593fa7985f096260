// The weapon hands over the view: one frame-strip file per weapon, a shot animation, the sway.
#pragma once
#include <array>
#include <cstdint>

constexpr int32_t kHandBufferBytes = 42004;

extern uint8_t* handBuffer;
extern int32_t handBufferUsed;   // bytes of the current file in the buffer
extern int32_t handFrame;
extern uint8_t handAnimating;

// The file of a weapon in a level set.
const char* HandsFile(int set, int weapon);
int HandFrameCount(int set, int weapon);
// Takes the buffer from the pool; exit code 0 with its message on failure.
void AllocHandAnim();
// Reads the file whole; a missing file ends the program (code 0), one larger than the buffer
// through FatalExit.
void LoadHandAnim(const char* name);
void AdvanceHandFrame();
void DrawHandFrame(const uint8_t* animation, int32_t frame);
