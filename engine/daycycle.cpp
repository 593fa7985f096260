/*
 * Advances the story day and handles the trips. do_day_check adds newly received items to dayhits,
 * and a_new_dawn compares that total with the day's quota before it moves day on and plays the
 * videos. hits_module passes zebmoney through the travel map and then changes the room, while
 * TaxiRandDest only picks an index.
 */
#include "engine/daycycle.h"

#include <array>
#include <cstddef>

#include "engine/frameloop.h"
#include "engine/fullvideo.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/walk.h"
#include "platform/clock.h"
#include "screens/qelbert2.h"
#include "script/storyflags.h"

int32_t zebmoney = 0;
int32_t dowarp = 0;
int32_t scriptsnewday = 0;
int32_t dayhits = 0;
int32_t switchy = 0;
int32_t CodeManual_Taken = 0, Code1_Taken = 0;
int32_t jugglecount = 0;

uint32_t (*TaxiSeedSource)() = [] { return uint32_t(clock_now_us() / 1000000); };

namespace {

// Nine entries, matching the nine hits a_new_dawn asks for on day 1; the list and that number must
// change together. The same holds for day 2 and its four.
constexpr std::array<int32_t, 9> kDay1Items = {38, 30, 46, 3, 1, 40, 36, 7, 5};
constexpr std::array<int32_t, 4> kDay2Items = {2, 11, 6, 37};

template <size_t N>
bool OneOf(const std::array<int32_t, N>& items, int32_t item) {
  for (int32_t i : items)
    if (i == item) return true;
  return false;
}

struct Destination {
  int32_t room, hotspot, facing;
};
// Entry 0 stands for staying: hits_module puts Loc in place of its -1 but still uses its hotspot
// and facing.
constexpr std::array<Destination, 9> kDestinations = {{
    {-1, 0, 91}, {119, 0, 91}, {2, 0, 91}, {110, 0, 91}, {92, 6, 39},
    {25, 0, 91}, {56, 0, 91}, {37, 0, 91}, {95, 0, 91},
}};

void PlayDayVideos(const char* morning, int32_t morning_frames, const char* bra, const char* last,
                   int32_t last_frames) {
  playvids(CD("smack\\day\\knacker.smk"), 186);
  playvids(CD(morning), morning_frames);
  playvids(CD(bra), 176);
  playvids(CD(last), last_frames);
}

// The day items counted, a bit per item for each day. A new game and a load forget them.
std::array<uint64_t, 4> counted_items{};

bool CountOnce(int32_t item) {
  if (day < 0 || day >= int32_t(counted_items.size()) || item < 0 || item > 63) return false;
  uint64_t& bits = counted_items[size_t(day)];
  // The shift is done in 64 bits because item numbers go past 31: item 38 on day 1 is bit 38 of
  // entry 1.
  const uint64_t bit = uint64_t(1) << item;
  if (bits & bit) return false;
  bits |= bit;
  return true;
}

}  // namespace

void ForgetCountedDayItems() { counted_items.fill(0); }

uint64_t CountedDayItems(int32_t d) { return d >= 0 && d < int32_t(counted_items.size()) ? counted_items[size_t(d)] : 0; }

// Replaces the whole mask without touching dayhits, so a caller has to restore the two together.
void SetCountedDayItems(int32_t d, uint64_t bits) {
  if (d >= 0 && d < int32_t(counted_items.size())) counted_items[size_t(d)] = bits;
}

void do_day_check() {
  const int32_t item = NewObject;
  if (day == 1) {
    if (OneOf(kDay1Items, item) && CountOnce(item)) {
      dayhits += 1;
      scriptsnewday = 1;
    }
    // Items 37 and 6 belong to day 2's list. Taken early they are only flagged, since dayhits goes
    // back to 0 when day 2 starts.
    if (item == 37) CodeManual_Taken = 1;
    if (item == 6) Code1_Taken = 1;
  } else if (day == 2) {
    if (OneOf(kDay2Items, item) && CountOnce(item)) {
      dayhits += 1;
      scriptsnewday = 1;
    }
  }
}

void a_new_dawn() {
  if (day == 1) {
    if (dayhits >= 9 && scriptsnewday == 1) {
      scriptsnewday = 2;
      dayhits = 0;
      day = 2;
      PlayDayVideos("smack\\day\\morning1.smk", 119, "smack\\gh_brac\\bra1.smk", "smack\\gh_br2\\cbr2tsm.smk", 61);
    }
  } else if (day == 2) {
    // The flags become hits before the quota test, so this call can already end the day: with both
    // set and items 2 and 11 counted, 2 + 2 gives 4.
    if (CodeManual_Taken == 1) {
      dayhits += 1;
      CodeManual_Taken = 0;
      scriptsnewday = 1;
    }
    if (Code1_Taken == 1) {
      dayhits += 1;
      Code1_Taken = 0;
      scriptsnewday = 1;
    }
    if (dayhits >= 4 && scriptsnewday == 1) {
      scriptsnewday = 2;
      dayhits = 0;
      day = 3;
      PlayDayVideos("smack\\day\\morning2.smk", 119, "smack\\gh_brac\\bra2.smk", "smack\\gh_br2\\cbr2lrn.smk", 34);
    }
  }
}

void hits_module(int32_t h) {
  set_cross();
  oldroom = -1;
  // The game's own work waits while the full-screen videos and the travel map take the mouse.
  const int32_t saved_transfer = transfer;
  transfer = 2;
  if (zebmoney == 0) {
    if (jugglecount == 1) {
      playvids(CD("smack\\misc\\chainsaw.smk"), 296);
      zebmoney += 300;
      jugglecount = 0;
    } else {
      playvids(CD("smack\\misc\\juggle.smk"), 216);
      zebmoney += 100;
      jugglecount = 1;
    }
  } else {
    stopallsound();
    clearallsamples();
  }
  PlaySnd(CD("wavs\\coin.wav"), 1, 1, 150);
  playvids(CD("smack\\inhits\\coin.smk"), 155);
  // qelmoney and qellocation go in as the money and the stand; after qelhits the same variables
  // are read back as the new sum and the chosen destination.
  qelmoney = zebmoney;
  qellocation = h;
  qelhits();
  oldroom = -1;
  zebmoney = qelmoney;
  stopallsound();
  // An index outside the table counts as 0, so no ride video plays and the hero returns to Loc.
  const int32_t dest = qellocation >= 0 && qellocation < int32_t(kDestinations.size()) ? qellocation : 0;
  if (dest != 0) {
    count_up(USED_HITS);
    FreezeMouse = 1;
    playswirl(CD("smack\\inhits\\inhitsc.smk"));
  }
  FreezeMouse = 0;
  oldroom = -1;
  transfer = saved_transfer;
  const Destination& d = kDestinations[size_t(dest)];
  GotoRoom(dest == 0 ? Loc : d.room, d.hotspot, d.facing, 5);
}

int32_t TaxiRandDest(int32_t currloc, int32_t dest_chosen) {
  int32_t n = 0;
  if (day == 1) n = 4;
  else if (day == 2) n = NB_BAR_VISITED == 0 ? 5 : 6;
  else if (day == 3) n = 6;
  if (n == 0) return 0;
  oldroom = -2;
  ZebSeedRandom(TaxiSeedSource());
  // With every index excluded (both arguments cover all of 0..n-1 only when n <= 2) no draw
  // could end; n is at least 4, so at least two indexes remain.
  for (;;) {
    // Excluded values are drawn again: on day 1 with currloc 2 and dest_chosen 0, a 2 is thrown
    // away and a 3 is returned.
    const int32_t r = ZebRandom() % n;
    if (r != currloc && r != dest_chosen) return r;
  }
}
