// The screens the location scripts open over a location (travel map, phone, console, lift, dials,
// button lock), with their hand-over integers. Until each screen is built it closes at once
// without a choice; tests script the result they need through OverlayResults.
#pragma once
#include <cstdint>

// Hand-over integers: set by the caller just before a screen, read just after it.
extern int32_t qellocation, qelmoney;           // travel map: the stand and money in, the ride out
extern int32_t qelcango1, qelcango2, qelcango3, qelcango4, qelcango5, qelcango6, qelcango7;
extern int32_t qelcds;                          // phone: the coin; console: the CDs carried
extern int32_t qelphoned;                       // phone: 0 none, 1..5 the number reached
extern int32_t qelcode;                         // console: 1 = the right code was entered

// The travel map (qellocation 0 = left without a ride).
void qelhits();
// The phone keypad at the night-club phone.
void qelphone();
// The cloning-room console.
void qelconsole();
// The lift panel: the floor 1..4 pressed, 0 left without one, -1 a missing file.
int32_t lift(int32_t gotbut);
// The three dials: 1 the machine started, 0 left before, -1 a missing file.
int32_t dials();
// The button lock with its six targets: 1 opened, 0 left, -1 a missing file.
int32_t bod(int32_t ca, int32_t cb, int32_t cc, int32_t cd, int32_t ce, int32_t cf);

// Results the stand-ins give on their next run (kNoChoice: closed without a choice).
constexpr int32_t kNoChoice = -1000;
struct OverlayResults {
  int32_t destination = kNoChoice;   // qelhits: qellocation
  int32_t phoned = kNoChoice;        // qelphone: qelphoned
  int32_t code = kNoChoice;          // qelconsole: qelcode
  int32_t floor = kNoChoice;         // lift
  int32_t dials = kNoChoice;
  int32_t bod = kNoChoice;
};
extern OverlayResults NextOverlayResults;
