// The sound kit: digital driver start from "dig.ini", sample handles that play whole in-memory
// RIFF WAVE files with volume, pan, loop count and status, the kit's timer service, and its file
// and memory helpers.
//
// Two back ends, chosen when the driver is installed: under the sdl host a real mixer (one mixer
// channel per sample handle, on the audio thread; every call here runs on the main thread and
// never hands program memory to the mixer); under the headless host a virtual device with no
// sound at all, where a started sample plays for exactly its length in virtual time.
//
// With VORLIX_SOUND_LOG=FILE (any host) every event is appended to FILE as one line, flushed at
// once, time in ms of the clock (virtual under the headless host):
//   <ms> start <handle> <DOS file the data was read from by AIL_file_read, or "-"> vol=<0..127>
//        pan=<0..127> loops=<n>
//   <ms> stop <handle>       ended by the program (end, init, new file, restart, shutdown)
//   <ms> end <handle>        played out (on the virtual device at the exact time it ran out)
//   <ms> volume <handle> <v> (while it plays or is paused)
//   <ms> pause <handle>, <ms> resume <handle>
//
// Handles are small integers. 0 is "no handle" for both the driver and the samples, so zeroed
// globals mean "nothing allocated"; every call accepts 0 or any other invalid handle and does
// nothing (a status read gives SOUND_DONE).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

using SoundDriver = int32_t;    // 0 = none, else the installed digital driver
using SoundSample = int32_t;    // 0 = none, else 1..kSoundSamples

constexpr int kSoundSamples = 16;   // zeb needs 5 plus its videos' sound, ray 8

// AIL_sample_status.
enum : int32_t {
  SOUND_DONE = 2,       // after init, after end, after the natural end, never started
  SOUND_PLAYING = 4,
  SOUND_STOPPED = 8,    // paused by AIL_stop_sample until AIL_resume_sample
};

// AIL_install_DIG_INI results. The file is our own format, one setting a line:
//   DEVICE=none         no sound wanted                          -> SOUND_DIG_NONE (silent)
//   DEVICE=default      the host's default audio device          -> 0, or SOUND_DIG_NO_DEVICE
//                       when the host has no audio device that opens (a run without sound)
//   DEVICE=<name>       that audio device by name                -> 0, or SOUND_DIG_NOT_FOUND
// Blank lines, "; comments" and "[sections]" are skipped, the key and "none"/"default" are
// matched in any case, surrounding blanks are ignored; the last DEVICE line counts. A file with
// no DEVICE line (a foreign or broken file) means the default device. Under the headless host
// the only device is the virtual one, "default"; any other name is not found.
// The callers: zeb plays silent on 1 and on any result but 0 and 2, and ends on 2; ray prints a
// notice on 1 and 2 and plays silent on every result but 0. Nothing is printed here for a
// default device that is missing (the audio libraries' own messages are kept out too): the
// caller says what that means for it.
enum : int32_t {
  SOUND_DIG_INSTALLED = 0,
  SOUND_DIG_NO_FILE = 1,        // no "dig.ini" in the current DOS directory (or unreadable)
  SOUND_DIG_NOT_FOUND = 2,      // the configured device cannot be opened
  SOUND_DIG_NONE = 3,           // configured for no sound
  SOUND_DIG_NO_DEVICE = 4,      // the default device wanted, and the host has none that opens
};

// The sound set-up: the host's audio output devices by name, as a "DEVICE=" line can name them
// (empty under the headless host, whose only device is "default", and on a machine without
// audio), and the text of a "dig.ini" that names `device` ("default", "none" or a name).
std::vector<std::string> sound_device_names();
std::string sound_config_text(const std::string& device);
// Reads a "dig.ini" text: false for "none"; else `device` is the device it names, "" for the
// default one.
bool sound_config_device(std::string_view text, std::string& device);

// Start and end of the kit. AIL_shutdown ends every sample, frees the handles, closes the
// device and stops and frees every timer.
void AIL_startup();
void AIL_shutdown();

// The kit's numbered settings: stored and answered (the previous value is returned); they do
// not change what is heard. Numbers outside 0..63 are ignored and answer 0.
int32_t AIL_set_preference(uint32_t number, int32_t value);

// Reads "dig.ini" (any case) from the current DOS directory and opens the device it names.
// `driver` (may be null) receives the driver, or 0 when the result is not SOUND_DIG_INSTALLED.
int32_t AIL_install_DIG_INI(SoundDriver* driver);

// A free sample handle of an installed driver, reset as by AIL_init_sample; 0 when none is left.
SoundSample AIL_allocate_sample_handle(SoundDriver driver);

// Ends the sample and resets it: no data, volume 127, pan 64, loop count 1, status done.
void AIL_init_sample(SoundSample sample);

// Gives the sample a whole RIFF WAVE file. The bytes are taken at this call: the program may
// free its buffer at any time afterwards. `size` < 0 means "the whole file": bounded by the
// block when the image lies in one from AIL_mem_alloc_lock, else by the file's own RIFF size.
// A file that cannot be played (not WAVE, an unknown format, a rate under 4000 Hz, no data) is a
// sample that ends as soon as it starts. Returns 1 when the file can be played, else 0. Ends a
// sample that plays.
int32_t AIL_set_sample_file(SoundSample sample, const void* file_image, int32_t size);

// Volume 0..127 and pan 0..127 (0 left, 64 centre, 127 right), stored exactly (clamped to the
// range); they take effect at once, also while the sample plays.
void AIL_set_sample_volume(SoundSample sample, int32_t volume);
int32_t AIL_sample_volume(SoundSample sample);
void AIL_set_sample_pan(SoundSample sample, int32_t pan);

// 0 = loop for ever, 1 = once, n = n times (taken at the next start; below 0 counts as 1).
void AIL_set_sample_loop_count(SoundSample sample, int32_t count);

// Start from the beginning (also when playing or stopped); pause; continue a paused sample;
// end for good (status done).
void AIL_start_sample(SoundSample sample);
void AIL_stop_sample(SoundSample sample);
void AIL_resume_sample(SoundSample sample);
void AIL_end_sample(SoundSample sample);

// SOUND_DONE, SOUND_PLAYING or SOUND_STOPPED. An interrupt point outside handlers (clock_poll),
// so that a spin loop waiting for a sample's end keeps timers running.
int32_t AIL_sample_status(SoundSample sample);

// The timer service: thin forwards to platform/clock (the same handles; -1 when none is free).
int32_t AIL_register_timer(TimerCallback callback);
void AIL_set_timer_frequency(int32_t timer, uint32_t hz);
void AIL_start_timer(int32_t timer);
void AIL_stop_timer(int32_t timer);

// Waits `units` x 16 ms; interrupts keep running meanwhile. Nothing inside a handler.
constexpr uint32_t kSoundDelayUnitMs = 16;
void AIL_delay(int32_t units);

// How long a WAVE file would play, read from its header alone (nothing is loaded or played): the
// frames of the data chunk, cut to the bytes the file holds, over the rate, in ns. False when
// the file cannot be opened or its header does not say: no RIFF WAVE, no "fmt " or "data" chunk,
// a header the player refuses (format, channels, rate, sample size, block size), or a block
// align and byte rate that disagree with the format, channels and rate (a damaged header, whose
// length cannot be trusted).
bool sound_wave_file_length_ns(const char* filename, uint64_t& ns);

// Size of a DOS file, -1 when it cannot be opened.
int32_t AIL_file_size(const char* filename);
// Reads a whole DOS file into `dest`, or into a new AIL_mem_alloc_lock block when `dest` is
// null. Returns the buffer, or null when the file cannot be read or the block cannot be had
// (a block made here is freed again). A `dest` inside a block of AIL_mem_alloc_lock that is too
// small for the file fails instead of overrunning it.
void* AIL_file_read(const char* filename, void* dest);

// Program memory for samples, through platform_alloc: a request of (unsigned)-1 or above the
// allocation cap fails with null. Blocks are zero-filled. Freeing null or a pointer that did not
// come from AIL_mem_alloc_lock does nothing.
void* AIL_mem_alloc_lock(uint32_t size);
void AIL_mem_free_lock(void* block);

// ---- Streams: sound that arrives as it is decoded (the video module's sound) ----
//
// A stream plays on the same device as the samples, mixed with them: on the mixer under the sdl
// host (one of the channels above the sample handles), on the virtual device under the headless
// host, where what is queued plays for exactly its length in virtual time, back to back, and a
// stream that runs dry waits silently for more. Volume and pan are the kit's 0..127.
// Handles are kSoundSamples + 1 .. kSoundSamples + kSoundStreams (0 = none); the event log
// names them like samples, with "-" for the file.
using SoundStream = int32_t;
constexpr int kSoundStreams = 24;   // every video that may play at once, each track

// Opens a stream of interleaved PCM: `bits` 8 (unsigned) or 16 (signed, host byte order),
// `channels` 1 or 2, `rate` frames a second. Playing at volume 127, pan 64, nothing queued yet.
// 0 when no driver is installed, the format is not one of these, or every stream is open.
SoundStream sound_stream_open(uint32_t rate, int channels, int bits);
// Ends the stream; what is queued is dropped.
void sound_stream_close(SoundStream stream);
// Appends PCM (whole frames; a partial frame at the end is dropped). The bytes are copied.
bool sound_stream_queue(SoundStream stream, const void* pcm, size_t bytes);
// Drops what is queued and not heard yet (a jump in the video).
void sound_stream_clear(SoundStream stream);
void sound_stream_set_volume(SoundStream stream, int32_t volume, int32_t pan);
// A paused stream keeps what is queued and plays none of it.
void sound_stream_pause(SoundStream stream, bool paused);
// How much of what was queued is still to be heard, and how much was heard since the open
// (cleared sound counts as neither).
uint64_t sound_stream_queued_ns(SoundStream stream);
uint64_t sound_stream_played_ns(SoundStream stream);

// ---- Internal to platform/ (the video module) and tests ----

// True while a driver is installed; the video module plays its sound only then.
bool sound_driver_installed();
// Installs the host's default device (the virtual one under the headless host) without
// "dig.ini"; true when a driver is installed afterwards.
bool sound_install_default_device();
// True while the real mixer is open (sdl back end); channels from kSoundSamples up carry the
// streams.
bool sound_mixer_open();
constexpr int kSoundMixerChannels = kSoundSamples + kSoundStreams;

// Brings the samples' states up to date and logs the ends that fell; the clock calls it at every
// interrupt point.
void sound_poll();

// The stored pan and loop count of a sample (0 for an invalid handle).
int32_t sound_sample_pan(SoundSample sample);
int32_t sound_sample_loop_count(SoundSample sample);

// The virtual device: the earliest time (clock_now_ns) at which a playing sample ends, or
// UINT64_MAX. For the clock's scheduler, so that a headless wait for a sample's end has an event
// to jump to even when no timer runs.
uint64_t sound_next_end_ns();

// Which back end the next AIL_install_DIG_INI uses: by the host (default), or forced.
enum class SoundBackend { ByHost, Virtual, Mixer };
void sound_select_backend(SoundBackend backend);

// What the WAVE reader finds in a file image of `size` bytes.
struct WaveInfo {
  uint16_t format = 0;          // 1 PCM, 2 and 17 ADPCM
  uint16_t channels = 0;
  uint32_t rate = 0;            // frames per second
  uint32_t byte_rate = 0;       // bytes per second, as the header gives it
  uint16_t bits = 0;
  uint16_t block_align = 0;
  size_t data_offset = 0;       // the sample data, within the file
  size_t data_size = 0;         // clipped to the bytes present
  size_t file_size = 0;         // bytes that belong to the file (RIFF size + 8, clipped)
  uint64_t frames = 0;          // length in frames (one sample per channel)
};
// False for anything that is not a playable WAVE (malformed, truncated before the data chunk,
// an unknown format, a rate under 4000 Hz: no sound is recorded that slowly, so the header is
// damaged); never reads outside [data, data + size).
bool sound_parse_wave(const uint8_t* data, size_t size, WaveInfo& out);
// The length of `frames` frames at `rate`, played `loops` times, in ns (rounded up).
uint64_t sound_length_ns(uint64_t frames, uint32_t rate, uint32_t loops);

// The mixer's scales: volume 0..127 to 0..128 linearly; pan 0..127 to the two channel gains
// 0..255 (full on both at the centre 64, the far side fading linearly to 0 at 0 and 127).
int sound_mixer_volume(int32_t volume);
void sound_mixer_pan(int32_t pan, uint8_t* left, uint8_t* right);
