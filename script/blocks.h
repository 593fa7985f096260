// The building blocks every location handler is written with, one for each recurring step of a
// handler row. Continuations take the handler file's own location number L, never Loc: a handler
// that changed location in mid-body still schedules its own next step.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "engine/calllib.h"
#include "engine/runtime.h"

// A voice or caption identifier: a voice number, or a name ("1287a", "fscreams", "placeholder1").
struct VoiceId {
  char id[32];
  VoiceId(int32_t number);
  VoiceId(const char* name);
};

// At-object guard: true when the hero stands at object n's walk-to point; otherwise the hero walks
// there and the same event (in a step, the same step) runs again on arrival.
bool at(int32_t object);
// Turn the hero to facing code f.
void face(int32_t facing);
// Speech: one subtitle line of the voice per slot first..last (y = 16 x slot), colour set `set`,
// then the voice queued on voice channel 1.
void say(VoiceId voice, int32_t first, int32_t last, int32_t set);
inline void say(VoiceId voice, int32_t slot, int32_t set) { say(voice, slot, slot, set); }
// The same with the voice queued before the lines.
void say_voice_first(VoiceId voice, int32_t first, int32_t last, int32_t set);
// The voice alone (no subtitle), and the subtitle lines alone (a video carries the sound).
void voice(VoiceId voice);
void lines(VoiceId voice, int32_t first, int32_t last, int32_t set);
// A caption without a voice: line `line` of the entry `id` in slot `slot`.
void caption(VoiceId id, int32_t slot, int32_t set);
// A blank line in slot 0: clears the speech slots.
void blank(int32_t set);
// The next line goes with a talking animation.
void ani();

// Continuations: step k of sequence q of location L.
void after_voice(int32_t L, int32_t k, int32_t q);
void after_slot(int32_t L, int32_t slot, int32_t k, int32_t q);
void next_pass(int32_t L, int32_t k, int32_t q);
void after_video(int32_t L, int32_t k, int32_t q);
void now(int32_t L, int32_t k, int32_t q);

// Room videos a location opens at its set-up: video n of `file` decoded into the background at
// (x, y), or, with a width, into its own w x h buffer drawn as video sprite n.
struct RoomVideo {
  int32_t n;
  const char* file;
  int32_t x, y, w = 0, h = 0;
};
void open_videos(std::initializer_list<RoomVideo> videos);
// One animation call of a location's table: slot K plays room video n (drawn as a sprite or into
// the background) for `frames` frames (80000 = endlessly); `hide` hides the hero, who stands at
// (end_x, end_y) facing end_facing afterwards (slot 1 only); the slot refreshes the rectangle.
struct AnimCall {
  int32_t slot, video, sprite, frames, hide, end_x, end_y, end_facing;
  int32_t x, y, w, h;
};
void anim(const AnimCall& call);
void stop_slot(int32_t slot);
// A video's first frame stamped into the location picture for this visit.
void stamp(const char* file, int32_t x, int32_t y);
// A full-screen video that cannot be skipped, then back to the location.
void cutaway(const char* file, int32_t frames);

// Dialogue menus: menu m with the given choices (choice i + 1 in slot 10 + i; 0 leaves a choice
// out, keeping the slots of the others); close_menu removes slots 10 .. 10 + shown - 1.
void menu(int32_t m, std::initializer_list<VoiceId> choices);
void close_menu(int32_t shown);

// Items.
void give(int32_t item);                 // into a pocket, without a scene object
bool has(int32_t item);                  // object_in_inventory
void use_up();                           // CheckObject
void take_away(int32_t item);            // remove_obj

// The ambient loop: start (slot, volume) and stop.
void ambient(const char* file, int32_t volume);
void stop_ambient();
// Exits: the ambient loop stops when one plays, oldroom = L, then the location change.
void exit_to(int32_t L, int32_t location, int32_t hotspot, int32_t facing, int32_t speed);
// The same through a full-screen video.
void exit_via(int32_t L, const char* file, int32_t frames, int32_t location, int32_t hotspot,
              int32_t facing, int32_t speed);

// Overlay screens: the ambient loop pauses, the location is saved, the screen runs, the
// location comes back.
void overlay(void (*screen)());

// A paid trip on the travel map from stand `stand`: the hero arrives as one who came by the map
// (oldroom -1), at the destination chosen or back in this location.
void hits_trip(int32_t stand);

// The taxi of stand `stand` sets off: a stand other than this one and the one asked for
// (TAXILOC_CHOSEN) is drawn, and the location's ride to it runs at once. The rides are steps
// 120, 121, ... of sequence q, one per other stand in stand order (0 gallery, 1 hall, 2 tower
// block, 3 night club, 4 downtown, 5 nut bar).
void taxi_ride(int32_t L, int32_t stand, int32_t q);

// An animation call whose description gives no rectangle: the slot plays (with the video's sprite
// when drawn as one) and refreshes the rectangle it was given before.
void anim_in_place(const AnimCall& call);
