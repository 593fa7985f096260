/*
 * Turns the recurring steps of a location handler into engine calls: walking up, speaking, playing
 * videos, running menus and leaving. Nothing here waits. A helper starts something and returns,
 * and the continuation helpers register the step that runs once the voice, slot, text or video is
 * over. The ambient loop is shared state, held in AM_SOUND and loopsoundset, which the exits
 * consult before they change location.
 */
#include "script/blocks.h"

#include <cstdio>
#include <cstring>

#include "engine/daycycle.h"
#include "engine/frameloop.h"
#include "engine/fullvideo.h"
#include "engine/smack.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/subtitles.h"
#include "engine/heroanim.h"
#include "engine/text.h"
#include "script/storyflags.h"

VoiceId::VoiceId(int32_t number) { std::snprintf(id, sizeof id, "%d", int(number)); }
// A null name becomes an empty id, and snprintf cuts a longer one to 31 characters.
VoiceId::VoiceId(const char* name) { std::snprintf(id, sizeof id, "%s", name != nullptr ? name : ""); }

namespace {

const char* Line(const VoiceId& v, int32_t n) {
  // A slot beyond the voice's last line gets a single space, so a range wider than the text stays
  // valid.
  return n < SubtitleLineCount(v.id) ? SubtitleLine(v.id, n) : " ";
}

}  // namespace

// On false the caller must return at once, since its whole body runs again on arrival.
bool at(int32_t object) {
  if (ison(object) == 1) return true;
  RepeatAtPositionFor(object);
  return false;
}

void face(int32_t facing) { SpinZeb(facing); }

void voice(VoiceId v) {
  char file[48];
  std::snprintf(file, sizeof file, "wavs\\%s.wav", v.id);
  PlaySnd(CD(file), 1, 1, 200);
}

void lines(VoiceId v, int32_t first, int32_t last, int32_t set) {
  for (int32_t slot = first; slot <= last; ++slot)
    TextDisplayer(0, 16 * slot, DelayOn, slot, Line(v, slot - first), set);
}

void say(VoiceId v, int32_t first, int32_t last, int32_t set) {
  lines(v, first, last, set);
  voice(v);
}

void say_voice_first(VoiceId v, int32_t first, int32_t last, int32_t set) {
  voice(v);
  lines(v, first, last, set);
}

void caption(VoiceId id, int32_t slot, int32_t set) {
  TextDisplayer(0, 16 * slot, DelayOn, slot, Line(id, 0), set);
}

void blank(int32_t set) { TextDisplayer(0, 0, DelayOn, 0, " ", set); }

void ani() { TextWithAni = 1; }

void after_voice(int32_t L, int32_t k, int32_t q) { RepAfterSample(L, k, 1, q); }
void after_slot(int32_t L, int32_t slot, int32_t k, int32_t q) { RepAfterAnim(L, k, slot, q); }
void next_pass(int32_t L, int32_t k, int32_t q) { RepAfterText(L, k, 1, q); }
void after_video(int32_t L, int32_t k, int32_t q) { RepAfterVid(L, k, 1, q); }
void now(int32_t L, int32_t k, int32_t q) { RepNow(L, k, 0, q); }

void open_videos(std::initializer_list<RoomVideo> videos) {
  for (const RoomVideo& v : videos) {
    if (v.w > 0) OpenSmackBuf(v.n, CD(v.file), v.x, v.y, v.w, v.h, v.n);
    else OpenSmack(v.n, CD(v.file), v.x, v.y);
  }
}

void anim(const AnimCall& c) {
  anim_in_place(c);
  SetSmallFrames(c.slot, c.x, c.y, c.w, c.h);
}

void stop_slot(int32_t slot) { StopSmack(slot); }
void stamp(const char* file, int32_t x, int32_t y) { SetBackground(CD(file), x, y); }
void cutaway(const char* file, int32_t frames) { playvid(CD(file), frames); }

void menu(int32_t m, std::initializer_list<VoiceId> choices) {
  init_dialog(m);
  int32_t slot = 10;
  for (const VoiceId& c : choices) {
    // The number 0 is formatted as "0", which marks a gap. Choices {573, 0, 587} fill slots 10 and
    // 12.
    if (std::strcmp(c.id, "0") != 0) list_insert(slot, Line(c, 0));
    ++slot;
  }
}

void close_menu(int32_t shown) {
  for (int32_t slot = 10; slot < 10 + shown; ++slot) remove_selection(slot);
  finish_dialog();
}

void give(int32_t item) { poke_inventory(item); }
bool has(int32_t item) { return object_in_inventory(item) == 1; }
void use_up() { CheckObject(); }
void take_away(int32_t item) { remove_obj(item); }

void ambient(const char* file, int32_t volume) {
  AM_SOUND = loadsample(CD(file));
  loopsoundset = 1;
  playas(AM_SOUND, volume, 0);
}

void stop_ambient() {
  // Playback stops before its sample is freed, and the cleared flag keeps a later exit from
  // freeing it again.
  stopas(0);
  killsample(AM_SOUND);
  loopsoundset = 0;
}

void exit_to(int32_t L, int32_t location, int32_t hotspot, int32_t facing, int32_t speed) {
  // Done before leaving, because the next ambient() call overwrites AM_SOUND, the only handle to
  // this sample.
  if (loopsoundset == 1) stop_ambient();
  oldroom = L;
  GotoRoom(location, hotspot, facing, speed);
}

void exit_via(int32_t L, const char* file, int32_t frames, int32_t location, int32_t hotspot,
              int32_t facing, int32_t speed) {
  if (loopsoundset == 1) stop_ambient();
  oldroom = L;
  Playvid_to_room(CD(file), frames, location, hotspot, facing, speed);
}

void overlay(void (*screen)()) {
  haltas(0);
  module_in();
  screen();
  module_out();
  continueas(0);
}

void hits_trip(int32_t stand) {
  oldroom = -1;
  hits_module(stand);
}

void taxi_ride(int32_t L, int32_t stand, int32_t q) {
  const int32_t r = TaxiRandDest(stand, TAXILOC_CHOSEN);
  // An unusable draw leaves without scheduling a ride.
  if (r < 0 || r > 5 || r == stand) return;
  // Closes the gap left by the own stand: from stand 2, draws 0, 1, 3, 4, 5 give steps 120 to 124.
  now(L, 120 + (r < stand ? r : r - 1), q);
}

void anim_in_place(const AnimCall& c) {
  // A video number outside 1..kRoomVideos yields null instead of indexing past smkR.
  Smack* video = c.video >= 1 && c.video <= kRoomVideos ? smkR[size_t(c.video)] : nullptr;
  PlaySmackSlot(c.slot, video, c.sprite, c.frames, c.hide, c.end_x, c.end_y, c.end_facing);
  if (c.sprite == 1 && c.video >= 1 && c.video <= kBufferedRoomVideos)
    SetSmackSprt(c.slot, sptsmack[size_t(c.video)]);
}
