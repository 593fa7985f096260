// The number lock of two hall doors: six wheels turned by buttons above and below them, and OK.
#pragma once
#include <cstdint>

// Targets of wheels 1..6 in; 1 when the lock opens (targets 1..5 non-zero and wheel 6 on its
// target: only the sixth wheel is compared), 0 for OK otherwise or the right button, -1 when a
// file is missing.
int32_t bod(int32_t ca, int32_t cb, int32_t cc, int32_t cd, int32_t ce, int32_t cf);

// A hit rectangle of the lock, open on all four sides: left < x < right, top < y < bottom, tested
// with the pointer's centre.
struct BodRect {
  int32_t left, top, right, bottom;
};
// The button above (`up`: turns the wheel's value up by one) or below wheel 0..5.
BodRect BodWheelButton(int32_t wheel, bool up);
BodRect BodOkButton();
