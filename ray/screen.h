// The back buffer and its copy to the screen, ".pcc" images, the "small.dat" font, 2D drawing.
#pragma once
#include <array>
#include <cstdint>

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 200;
constexpr int kBackBufferBytes = 64320;

extern uint8_t* backBuffer;
// 64,000 bytes from start-up: the pause and options screens keep the view's rows 0..167 here.
extern uint8_t* saveBuffer;
extern uint8_t fontHeight;
extern std::array<int32_t, 256> glyphOffset;
extern std::array<uint8_t, 256> glyphWidth;
extern std::array<uint8_t, 256> textShade;
extern int32_t dashPhase;

void BlitView(const uint8_t* buffer);
// Waits for the start of the next vertical retrace (port 3DAh bit 3), interrupts off meanwhile.
void WaitRetrace();
void ClearMonoScreen();
// 100 on success, -1 on failure (destination untouched).
int LoadPcc(const char* name, uint8_t* destination, int width, int height);
// Font results: the font was read, the file is missing, or its fields are inconsistent.
enum class FontResult { Loaded, Missing, Malformed };
FontResult ReadFont(const char* name);
// Start-up's font load: a missing or malformed font ends the program with code 255.
void LoadFont(const char* name);
void DrawText(const char* text, int x, int y);
void DrawTextLarge(const char* text, int x, int y);
void DrawTextShadow(const char* text, int x, int y);
int TextWidth(const char* text);
void DrawLine(int x1, int y1, int x2, int y2, uint8_t colour);
void FillBox(int x, int y, int width, int height, uint8_t colour);
void DashedVLine(int x, int y1, int y2, uint8_t colour);
void DashedHLine(int x1, int y, int x2, uint8_t colour);
void PickTextShades();
