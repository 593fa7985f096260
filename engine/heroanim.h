// Hero animations: videos in animation slot 1 that stand in for the hero, the hero options of
// slot 1, the end actions that bring him back, and the parked request that the next player
// click starts.
#pragma once
#include <cstdint>
#include <string>

struct Smack;

extern int32_t AniZebOff;     // non-zero while an animation stands in for the hero (2: start the
                              // parked request in the next pass)
extern int32_t soundqon;      // 1 while the voice queue and the text timers wait for slot 1
extern int32_t TextWithAni;   // 1: the next spoken line goes with a talking animation
extern int32_t AnimDelayOff;  // 1: clear AniZebOff in the next pass
extern int32_t S1s;           // 1 while slot 1's handle smk2 was opened by the hero animation

// The parked request (SetSmack).
struct HeroAnimationRequest {
  std::string fname;
  int32_t xs = 0, ys = 0, width = 0, height = 0, aspeed = 0, frames = 0, nozebstuff = 0;
  int32_t endx = 0, endy = 0, enddir = 0;
};
extern HeroAnimationRequest HeroRequest;

// Opens `fname` itself and plays it in slot 1 decoding into the background.
void PlaySmack(const char* fname, int32_t x, int32_t y, int32_t width, int32_t height,
               int32_t aspeed, int32_t frames, int32_t nozebstuff, int32_t endx, int32_t endy,
               int32_t enddir);
// Parks the same arguments for the next player click (setsmackflag = 1).
void SetSmack(const char* fname, int32_t x, int32_t y, int32_t width, int32_t height,
              int32_t aspeed, int32_t frames, int32_t nozebstuff, int32_t endx, int32_t endy,
              int32_t enddir);
// Plays the parked request and gives slot 1 its rectangle.
void ZebSmack();
// Frame-loop step for the hero-hiding flags.
void ZebGoSmack();
// Closes slot 1's handle when the hero animation opened it.
void closeit1();
// The hero options of slot 1: hidden, placed at the end position and facing, voices held.
void HeroOptions(int32_t endx, int32_t endy, int32_t enddir);
// The end actions of slot 1, before the common ones.
void HeroAnimationEnd();
