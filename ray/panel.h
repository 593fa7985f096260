// The status panel under the view: ammunition, health, armour, keys and the face's eyes.
#pragma once
#include <cstdint>

extern uint8_t* panelImage;   // 320 x 32, rows 167..198 of the frame
extern uint8_t* notchImage;   // 8 x 6
extern uint8_t* digitImage1;
extern uint8_t* digitImage2;
extern uint8_t* keyImage;
extern int32_t pupilLeftX, pupilRightX, pupilY;
extern uint32_t nextFaceTick;

void AllocPanelFonts();
void LoadPanelFonts();
// Copies the panel image over rows 167..198.
void DrawPanelImage();
// Draws value right-aligned with its last digit at (x, 173).
void DrawPanelValue(int32_t value, const uint8_t* image, int x);
void DrawPanelNumbers();
void DrawPanelDigit(int digit, const uint8_t* image, int x, int y);
void DrawPanelKeys();
void AnimateFace();
void ResetFace();
