// Location 75: the taxi of the stand in front of the hall (stand 1). The driver asks for a
// destination, takes the fare of 5 and drives to another stand drawn at random, never the one
// asked for; without the fare, or when the hero declines, he gets out again in front of the hall.
#include <array>

#include "engine/daycycle.h"
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/startup.h"
#include "engine/subtitles.h"
#include "engine/text.h"
#include "script/blocks.h"
#include "script/hall/hall.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 75;
constexpr int32_t kStand = 1;   // this stand's index among the taxi stands
constexpr int32_t kFare = 5;

// The driver in slot 2: the still picture (video 2, one frame), talking (video 2), nodding
// (video 3) and driving off (video 1).
constexpr AnimCall kDriverStill = {2, 2, 0, 1, 0, 0, 0, 0, 372, 212, 180, 152};
constexpr AnimCall kDriverTalks = {2, 2, 0, 52, 0, 0, 0, 0, 372, 212, 180, 152};
constexpr AnimCall kDriverNods = {2, 3, 0, 52, 0, 0, 0, 0, 372, 212, 180, 152};
constexpr AnimCall kDriverDrives = {2, 1, 0, 44, 0, 0, 0, 0, 372, 212, 180, 152};

// The menu's choices: 1 to 3 always, 4 (no thanks) after the second HIT trip, 5 once the nut bar
// was visited and 6 after the first day.
constexpr int32_t kChoices = 6;
const char* Declining() { return SubtitleLineCount("1288") > 0 ? SubtitleLine("1288", 0) : " "; }

// A destination chosen: the hero names it, the driver nods, and the fare decides what follows.
void Destination(int32_t stand, const char* place, int32_t line, bool voice_before_nod) {
  close_menu(kChoices);
  TAXILOC_CHOSEN = stand;
  ani();
  TextDisplayer(0, 0, DelayOn, 0, place, 0);
  if (voice_before_nod) voice(line);
  anim(kDriverNods);
  if (!voice_before_nod) voice(line);
  after_slot(L, 2, zebmoney < kFare ? 1 : 100, 1);
}

// The ride, by the stand drawn: its location, entry point, facing and walk speed.
void Ride(int32_t room, int32_t hotspot, int32_t facing, int32_t speed) {
  // oldroom stays -2 (set by the draw): the taxi stand's location knows the hero came by taxi.
  Playvid_to_room(CD("smack\\GH_EBMD\\ebmd2.smk"), 61, room, hotspot, facing, speed);
}

void SetUp() {
  RenameObject(1, " ");
  open_videos({{1, "smack\\GH_EOHB\\eohb1.smk", 372, 212},
               {2, "smack\\GH_EOHB\\eohb2.smk", 372, 212},
               {3, "smack\\GH_EOHB\\eohb3.smk", 372, 212}});
  zeb_gfx_off = 1;
  if (oldroom != 77) return;
  anim(kDriverStill);
  say(1275, 0, 3);
  init_dialog(0);
  list_insert(10, "Tuber Towers");
  list_insert(11, "Calorie Gallery");
  list_insert(12, "Night Club");
  if (USED_HITS > 1) list_insert(13, Declining());
  if (NB_BAR_VISITED != 0 && day != 1) list_insert(14, "Nutbaron's Bar");
  if (day != 1) list_insert(15, "Downtown");
}

constexpr std::array<HandlerRow, 19> kRows = {{
    // (11, 0, 0) set-up: the hero sits in the taxi unseen; coming from the street, the driver
    // asks where to
    {11, 0, 0, SetUp},
    // (9, 0, 1) .. (9, 0, 6) the choices
    {9, 0, 1, [] { Destination(2, "Tuber Towers", 1276, true); }},
    {9, 0, 2, [] { Destination(0, "Calorie Gallery", 1277, true); }},
    {9, 0, 3, [] { Destination(3, "Night Club", 1278, false); }},
    {9, 0, 5, [] { Destination(5, "Nutbaron's Bar", 1553, false); }},
    {9, 0, 6, [] { Destination(4, "Downtown", 1286, false); }},
    // (9, 0, 4) the hero declines and gets out
    {9, 0, 4, [] {
       close_menu(kChoices);
       ani();
       TextDisplayer(0, 0, DelayOn, 0, Declining(), 0);
       anim(kDriverTalks);
       voice(1288);
       after_slot(L, 2, 5, 1);
       CAP_NOMONEY = 1;
     }},
    // (13, 1, 1) .. (13, 4, 1) no money: the driver throws him out
    {13, 1, 1, [] {
       say(1279, 0, 3);
       after_voice(L, 2, 1);
       CAP_NOMONEY = 1;
     }},
    {13, 2, 1, [] {
       lines(1280, 1, 1, 0);
       ani();
       voice(1280);
       anim(kDriverTalks);
       after_voice(L, 3, 1);
     }},
    {13, 3, 1, [] {
       say(1281, 2, 3);
       after_voice(L, 4, 1);
     }},
    {13, 4, 1, [] { exit_via(L, "smack\\GH_EBMD\\ebmd2.smk", 61, 77, 0, 13, 5); }},
    // (13, 5, 1) out again after declining
    {13, 5, 1, [] { exit_to(L, 77, 0, 13, 5); }},
    // (13, 100, 1) the taxi drives off
    {13, 100, 1, [] {
       anim(kDriverDrives);
       after_slot(L, 2, 110, 1);
     }},
    // (13, 110, 1) the fare, and a stand other than this one and the one asked for
    {13, 110, 1, [] {
       zebmoney -= kFare;
       taxi_ride(L, kStand, 1);
     }},
    // (13, 120, 1) .. (13, 124, 1) the rides: gallery, tower block, night club, downtown, nut bar
    {13, 120, 1, [] { Ride(3, 0, 0, 5); }},
    {13, 121, 1, [] { Ride(109, 9, 0, 8); }},
    {13, 122, 1, [] { Ride(56, 0, 0, 8); }},
    {13, 123, 1, [] { Ride(22, 7, 13, 5); }},
    {13, 124, 1, [] { Ride(7, 0, 0, 5); }},
}};

}  // namespace

const LocationRows Loc075Rows{kRows};
