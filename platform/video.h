// The video kit of the virtual PC: SMK2 videos decoded through FFmpeg, and the kit's display
// layer (mode choice and set-up, palette, clear, blit) over the display module.
//
// A handle always holds the decoded picture of its current frame: open and goto decode the frame
// they land on, next frame decodes the frame it steps to. SMACKDOFRAME copies that picture to the
// bound target without advancing, so a second call draws the same frame again. `Palette` and
// `NewPalette` describe the current frame, so a caller may read them before or after DOFRAME.
//
// Frame n is the video packet stamped n: a frame the demuxer drops or the decoder cannot decode
// shows the picture before it, and the count, the timing and the wrap go on.
//
// Timing: the first frame is due at once after open or goto; each later frame one frame period
// after the due time of the one before, or one period after the advance when the caller was a
// whole period late (no burst of frames to catch up). A frame drawn by SMACKDOFRAME and not
// stepped past holds the screen until one period after it became due, so a player's last frame
// shows for a period too. SMACKWAIT is a query and an interrupt point: it never waits. Loops that
// wait on it call platform_yield(); the clock knows when each open video's frame falls due and
// wakes then.
//
// Sound: every audio track plays through the sound kit's mixer (platform/sound streams) while
// SMACKSOUNDUSEMSS has been given a driver and the kit's driver is installed. A frame's sound is
// the audio stored with it in the file; it is queued when the frame is first drawn (a redraw
// adds none), so the sound runs on while frames come on time and pauses while a video is late or
// stopped. SMACKGOTO, SMACKCLOSE and a new target cut what is queued; more than 2 s queued drops
// the older part. Volume is linear (32768 full), pan 0..0xFFFF (0x8000 centre); a handle without
// SMACKVOLUMEPAN plays at 32768, centred.
#pragma once
#include <cstdint>
#include <vector>

struct SmackState;   // the decoder behind a handle

struct Smack {
  uint32_t Width = 0;        // frame size in pixels
  uint32_t Height = 0;
  uint32_t Frames = 0;       // frames in the video
  uint32_t FrameNum = 0;     // current frame, 0 = the first
  uint32_t MSPerFrame = 0;   // frame period, rounded down to whole milliseconds
  uint32_t NewPalette = 0;   // non-zero when the current frame brings a palette change
  uint8_t Palette[768] = {}; // 256 x (R, G, B), 8-bit values
  // The rectangle made known by the last SMACKTOBUFFERRECT that returned non-zero.
  uint32_t LastRectX = 0, LastRectY = 0, LastRectW = 0, LastRectH = 0;
  SmackState* state = nullptr;
};

// The program's memory hooks, through which the kit takes every handle and frame buffer. Both
// null (the default) = the virtual PC's own allocator.
using SmackAllocFn = void* (*)(uint32_t size);
using SmackFreeFn = void (*)(void* p);
void SMACKSETMEMORY(SmackAllocFn alloc, SmackFreeFn free);

// Opens a video by DOS path. Null when the file is missing, is not an SMK2 video, has a size of
// 0 or above 4096, a frame period above 10 s or frame tables that do not fit in the file, cannot
// be decoded, or memory runs out. A period field of 0 means 100 ms. A video of 0 frames opens
// and draws nothing. `flags` (audio tracks, options) and `extra_buf` are accepted.
Smack* SMACKOPEN(const char* dos_path, uint32_t flags, int32_t extra_buf);
void SMACKCLOSE(Smack* s);   // null is fine

// Binds later decodes to a buffer: the frame's top-left at (left, top), rows `pitch` bytes
// apart, the buffer `height` rows high. Frames are opaque and clipped to the pitch and height.
void SMACKTOBUFFER(Smack* s, uint32_t left, uint32_t top, uint32_t pitch, uint32_t height,
                   void* buffer, uint32_t flags);
// Binds later decodes to video memory at (left, top), rows `bytes_per_scan` apart (the values of
// SVGABYTESPS, SVGAWINTBL and SVGASETBANK).
void SMACKTOSCREEN(Smack* s, uint32_t left, uint32_t top, uint32_t bytes_per_scan,
                   const void* window_table, const void* set_bank);

uint32_t SMACKDOFRAME(Smack* s);     // draws the current frame into the target; 0
void SMACKNEXTFRAME(Smack* s);       // steps to the next frame, after the last to the first
uint32_t SMACKWAIT(Smack* s);        // 1 while the next frame is not yet due, else 0
void SMACKGOTO(Smack* s, uint32_t frame);   // 1 = the first frame
void SMACKVOLUMEPAN(Smack* s, uint32_t track_mask, uint32_t volume, uint32_t pan);
void SMACKSOUNDUSEMSS(int32_t driver, uint32_t timer_rate);
// The light start of the sound for a player without "dig.ini": the sound kit starts with no
// driver; the first video with sound opens the default device (the virtual one under the
// headless host); without one the videos play silent. MSSLiteStop counts the starts down and
// shuts the sound kit down at the last.
void MSSLiteStart();
void MSSLiteStop();
// After a decode: non-zero once, with the drawn rectangle in LastRect*; then 0.
uint32_t SMACKTOBUFFERRECT(Smack* s, uint32_t sound_track);

// Internal to platform/: the earliest future time at which an open video's SMACKWAIT turns 0,
// or UINT64_MAX.
uint64_t video_next_due_ns();

// For tests: while a log is set, every SMACKDOFRAME of a video with frames appends the video's
// width and the frame it draws (1 = the first).
struct VideoDraw {
  uint32_t width, frame;
  bool operator==(const VideoDraw&) const = default;
};
void video_record_draws(std::vector<VideoDraw>* log);

// What the handle stores for the sound (for tests until the audio is mixed).
uint32_t smack_volume(const Smack* s);
uint32_t smack_pan(const Smack* s);

// The display layer. SVGADETECT lists the offered modes (with VESA when `vesa` is non-zero);
// SVGASETUP picks the first of 320x200, 640x480, 800x600, 1024x768, 1280x1024 that is offered
// and holds the frame (false when none does); SVGASETGRAPH sets it, SVGASETTEXT sets text mode.
uint32_t SVGADETECT(uint32_t vesa);
uint32_t SVGASETUP(uint32_t width, uint32_t height);
void SVGASETGRAPH();
void SVGASETTEXT();
uint32_t SVGABYTESPS();              // bytes per scan line of the chosen mode
const void* SVGAWINTBL();            // opaque values, only handed on to SMACKTOSCREEN
const void* SVGASETBANK();
void SVGASetPalette(const uint8_t* palette768);   // 8-bit values, >> 2 into the DAC
void SVGACLEAR(uint32_t colour);                   // the visible screen
// Copies a width x height rectangle at (x, y) of `src` (rows `src_pitch` apart) to the screen at
// (dest_x, dest_y), clipped to the mode.
void SVGABlit(const uint8_t* src, uint32_t x, uint32_t y, uint32_t width, uint32_t height,
              uint32_t src_pitch, uint32_t dest_x, uint32_t dest_y);
