// Location 101: inside the turbo lift, between the first floor (60), the laboratory (82) and the
// lower ground (85). The lift greets the hero, offers the two other floors and staying, by the
// floor he came from, answers his choice and takes him there. The hero is not drawn in here.
#include <array>
#include <cstdio>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/subtitles.h"
#include "script/blocks.h"
#include "script/lab/lab.h"

namespace {

constexpr int32_t L = 101;

// One choice of a lift menu: its text (null: the subtitle of its voice), the hero's line, the
// first of its two steps, and the ride (a video of the lift's door, or none for the laboratory).
struct Ride {
  const char* text;
  int32_t voice, step;
  const char* video;
  int32_t frames, location, entry, facing;
};
constexpr const char* kDown = "smack\\GH_LG1TL\\lg1tlout.smk";   // out at the lower ground
constexpr const char* kUp = "smack\\GH_TL1FL\\TL1-OUT.smk";      // out at the first floor
// Menus 1, 2 and 3: the hero came from 82, 60 or 85. Choices 1 and 2 take the hero to the floor
// the other one names ("1st Floor!" from the laboratory rides down to the lower ground, "Lower
// Ground 1!" up to the first floor, and so on): the lift's muddle is part of the joke, and every
// floor stays reachable from the other two, so it is kept.
constexpr Ride kRides[3][3] = {
    {{"1st Floor!", 1499, 10, kDown, 65, 85, 0, 52},
     {"Lower Ground 1!", 1500, 13, kUp, 85, 60, 6, 78},
     {nullptr, 1501, 16, nullptr, 0, 82, 0, 0}},
    {{"Zebrovolt's Laboratory!", 1504, 20, kDown, 65, 85, 0, 52},
     {"Lower Ground 1!", 1500, 23, nullptr, 0, 82, 0, 0},
     {nullptr, 1501, 26, kUp, 85, 60, 6, 78}},
    {{"Zebrovolt's Laboratory!", 1504, 30, kUp, 85, 60, 6, 78},
     {"1st Floor", 1499, 33, nullptr, 0, 82, 0, 0},
     {nullptr, 1501, 36, kDown, 65, 85, 0, 52}},
};

constexpr const Ride& RideOf(int32_t menu, int32_t choice) { return kRides[menu - 1][choice - 1]; }

void SetUp() {
  zeb_gfx_off = 1;
  RenameObject(1, "Turbo Lift");
  now(L, 1, 200);
}

// The greeting, then the menu of the floor the hero came from.
void Greeting() {
  say(1508, 0, 3);
  if (oldroom == 82) after_voice(L, 1, 1);
  else if (oldroom == 60) after_voice(L, 2, 1);
  else if (oldroom == 85) after_voice(L, 3, 1);
}

template <int32_t T>
void Menu() {
  init_dialog(T);
  for (int32_t k = 1; k <= 3; ++k) {
    const Ride& r = RideOf(T, k);
    char id[16];
    std::snprintf(id, sizeof id, "%d", int(r.voice));
    list_insert(9 + k, r.text != nullptr ? r.text : SubtitleLine(id, 0));
  }
}

// (9, T, K): the hero says his choice; the lift answers; the ride.
template <int32_t T, int32_t K>
void Choice() {
  close_menu(3);
  say(RideOf(T, K).voice, 0, 0);
  after_voice(L, RideOf(T, K).step, 1);
}
template <int32_t T, int32_t K>
void Answer() {
  say(1512, 0, 3);
  after_voice(L, RideOf(T, K).step + 1, 1);
}
template <int32_t T, int32_t K>
void Go() {
  const Ride& r = RideOf(T, K);
  if (r.video != nullptr) exit_via(L, r.video, r.frames, r.location, r.entry, r.facing, 5);
  else exit_to(L, r.location, r.entry, r.facing, 5);
}

constexpr std::array<HandlerRow, 32> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    {13, 1, 200, Greeting},
    // the three menus
    {13, 1, 1, Menu<1>},
    {13, 2, 1, Menu<2>},
    {13, 3, 1, Menu<3>},
    // menu 1, from the laboratory: each choice, the lift's answer, the ride
    {9, 1, 1, Choice<1, 1>},
    {13, 10, 1, Answer<1, 1>},
    {13, 11, 1, Go<1, 1>},
    {9, 1, 2, Choice<1, 2>},
    {13, 13, 1, Answer<1, 2>},
    {13, 14, 1, Go<1, 2>},
    {9, 1, 3, Choice<1, 3>},
    {13, 16, 1, Answer<1, 3>},
    {13, 17, 1, Go<1, 3>},
    // menu 2, from the first floor: each choice, the lift's answer, the ride
    {9, 2, 1, Choice<2, 1>},
    {13, 20, 1, Answer<2, 1>},
    {13, 21, 1, Go<2, 1>},
    {9, 2, 2, Choice<2, 2>},
    {13, 23, 1, Answer<2, 2>},
    {13, 24, 1, Go<2, 2>},
    {9, 2, 3, Choice<2, 3>},
    {13, 26, 1, Answer<2, 3>},
    {13, 27, 1, Go<2, 3>},
    // menu 3, from the lower ground: each choice, the lift's answer, the ride
    {9, 3, 1, Choice<3, 1>},
    {13, 30, 1, Answer<3, 1>},
    {13, 31, 1, Go<3, 1>},
    {9, 3, 2, Choice<3, 2>},
    {13, 33, 1, Answer<3, 2>},
    {13, 34, 1, Go<3, 2>},
    {9, 3, 3, Choice<3, 3>},
    {13, 36, 1, Answer<3, 3>},
    {13, 37, 1, Go<3, 3>},
}};

}  // namespace

const LocationRows Loc101Rows{kRows};
