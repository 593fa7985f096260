// Start-up in its fixed order, the shutdown steps and every exit of the program.
#pragma once
#include <cstdint>

extern uint8_t levelSet;
extern uint8_t noGraphics;
extern int tickTimer;

// What start-up has installed so far; the shutdown undoes only these.
extern bool soundStarted, mouseInstalled, graphicsModeSet;

// The program: reads the command line, brings everything up, runs the main loop. Never returns.
[[noreturn]] void RayMain(int argc, char** argv);
// RayMain's start-up alone: everything up to the first pass of the main loop.
void StartRay(int argc, char** argv);
// Shuts down, prints "\n%s\n" when msg is not null, exit code 186.
[[noreturn]] void FatalExit(const char* msg);
// Undoes what start-up installed: keyboard hook, display mode, mouse handler, sound kit.
void ShutdownSystem();
// Shuts down, prints msg verbatim (when not null) and ends with the given code.
[[noreturn]] void ExitProgram(int code, const char* msg);
// The decimal conversion of the level argument: stops at the first non-digit, saturates.
int32_t ParseLevelArgument(const char* text);
// Start-up step 15: the panel, notch, texture, back and save buffers from the pool.
bool AllocFixedBuffers();
