// Full-screen videos: the common player, the cut-away and location-change wrappers, the
// skippable player, the travel ride through the work screen, the opening sequence and the
// information pictures of the inventory.
#pragma once
#include <cstdint>

extern int32_t smk1flag;     // 1 while the common player holds smk1 open
extern int32_t mouse_click;  // 1 when a button ended the last skippable video

// Plays up to `framecount` frames at (x, y) on the display; 1 when a button ended it (only with
// `click_out` not 0). The timer's game work is suspended meanwhile, the mouse is still read.
int32_t StdPlaySmackVid(const char* fname, int32_t framecount, int32_t x, int32_t y,
                        int32_t click_out);
// A cut-away: the location comes back with its palette afterwards.
void playvid(const char* fname, int32_t framecount);
// A cut-away with the timer's game work suspended; the location is redrawn afterwards.
void PlayFlickVid(const char* fname, int32_t framecount);
// The video, then a location change.
void Playvid_to_room(const char* fname, int32_t framecount, int32_t room, int32_t hotsp,
                     int32_t direction, int32_t speed);
// Skippable by a click; leaves the screen black.
void playvids(const char* fname, int32_t framecount);
// The travel ride: a whole video through the work screen, skippable; leaves the screen black.
void playswirl(const char* fname);
// The opening sequence; 1 when the player skipped it.
int32_t intro();
// The first frame of `fname` as a still until a click, with the money (moneyon 1) or the sound
// `sname` (moneyon 0); then the inventory screen again.
void playinfo(const char* fname, int32_t moneyon, const char* sname);
