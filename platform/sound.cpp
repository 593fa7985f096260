#include "platform/sound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dosfs.h"
#include "platform/host.h"
#include "platform/memory.h"
#include "platform/platform.h"

namespace {

constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();
constexpr int32_t kMaxVolume = 127;
constexpr int32_t kCentre = 64;

enum class State { Done, Playing, Stopped };

struct Sample {
  bool used = false;
  int32_t volume = kMaxVolume, pan = kCentre, loops = 1;
  // What the file gives: its length (0 frames = ends at once) and, for the mixer, its sound.
  uint64_t frames = 0;
  uint32_t rate = 0;
  Mix_Chunk* chunk = nullptr;
  // The virtual device: time played before the current stretch, the stretch's start, the total.
  State state = State::Done;
  uint64_t played_ns = 0, since_ns = 0, total_ns = 0;
};

std::array<Sample, kSoundSamples> g_samples{};
std::array<int32_t, 64> g_preferences{};
bool g_started = false;
bool g_installed = false;
bool g_mixer = false;          // the real mixer is open (else the virtual device)
bool g_audio_subsystem = false;
SoundBackend g_backend_choice = SoundBackend::ByHost;

// Blocks of AIL_mem_alloc_lock by address, with their sizes.
std::map<const uint8_t*, size_t> g_blocks;

Sample* sample_at(SoundSample h) {
  if (h < 1 || h > kSoundSamples || !g_samples[size_t(h - 1)].used) return nullptr;
  return &g_samples[size_t(h - 1)];
}
int channel_of(SoundSample h) { return h - 1; }

uint32_t le16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t le32(const uint8_t* p) { return le16(p) | le16(p + 2) << 16; }

// ---- The virtual device: a sample's state follows virtual time ----

uint64_t now_ns() { return clock_now_ns(); }

void settle(Sample& s) {
  if (s.state != State::Playing || s.total_ns == kNever) return;
  uint64_t played = s.played_ns + (now_ns() - s.since_ns);
  if (played >= s.total_ns) s.state = State::Done;
}

// ---- The mixer ----

void close_mixer() {
  if (!g_mixer) return;
  Mix_HaltChannel(-1);
  for (Sample& s : g_samples) {
    if (s.chunk) Mix_FreeChunk(s.chunk);
    s.chunk = nullptr;
  }
  Mix_CloseAudio();
  g_mixer = false;
}

void quit_audio_subsystem() {
  if (!g_audio_subsystem) return;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_audio_subsystem = false;
}

// Opens the device (null = the default one). False when it cannot be had.
bool open_mixer(const char* device) {
  if (!g_audio_subsystem) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      platform_log("no audio: %s", SDL_GetError());
      return false;
    }
    g_audio_subsystem = true;
  }
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, device, 0) != 0) {
    platform_log("cannot open the audio device \"%s\": %s", device ? device : "default",
                 Mix_GetError());
    quit_audio_subsystem();
    return false;
  }
  Mix_AllocateChannels(kSoundMixerChannels);
  g_mixer = true;
  return true;
}

void mixer_apply(SoundSample h, const Sample& s) {
  int ch = channel_of(h);
  Mix_Volume(ch, sound_mixer_volume(s.volume));
  uint8_t left = 0, right = 0;
  sound_mixer_pan(s.pan, &left, &right);
  Mix_SetPanning(ch, left, right);
}

// ---- Common ----

void end_sample(SoundSample h, Sample& s) {
  if (g_mixer) Mix_HaltChannel(channel_of(h));
  s.state = State::Done;
}

void drop_data(SoundSample h, Sample& s) {
  end_sample(h, s);
  if (s.chunk) Mix_FreeChunk(s.chunk);
  s.chunk = nullptr;
  s.frames = 0;
  s.rate = 0;
}

std::string_view trim(std::string_view v) {
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r')) v.remove_suffix(1);
  return v;
}

bool same_text(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The device the configuration names: "" for the default one. False for "none".
bool configured_device(std::string_view text, std::string& device) {
  device.clear();
  bool none = false;
  while (!text.empty()) {
    size_t eol = text.find('\n');
    std::string_view line = trim(text.substr(0, eol));
    text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
    if (line.empty() || line.front() == ';' || line.front() == '[') continue;
    size_t eq = line.find('=');
    if (eq == std::string_view::npos || !same_text(trim(line.substr(0, eq)), "device")) continue;
    std::string_view value = trim(line.substr(eq + 1));
    none = same_text(value, "none");
    device = same_text(value, "default") ? std::string() : std::string(value);
  }
  if (none) device.clear();
  return !none;
}

// The block of AIL_mem_alloc_lock that holds `p`, as the bytes from `p` to its end.
bool block_room(const void* p, size_t& room) {
  const uint8_t* b = static_cast<const uint8_t*>(p);
  auto it = g_blocks.upper_bound(b);
  if (it == g_blocks.begin()) return false;
  --it;
  // Compared as integers: the pointer may belong to some other allocation.
  uintptr_t start = reinterpret_cast<uintptr_t>(it->first), at = reinterpret_cast<uintptr_t>(b);
  if (at - start >= it->second) return false;
  room = it->second - (at - start);
  return true;
}

}  // namespace

// ---- WAVE files ----

bool sound_parse_wave(const uint8_t* data, size_t size, WaveInfo& out) {
  out = WaveInfo{};
  if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
    return false;
  uint64_t end = std::min<uint64_t>(size, uint64_t(le32(data + 4)) + 8);
  out.file_size = size_t(end);
  bool have_fmt = false, have_data = false;
  uint64_t pos = 12;
  uint32_t frames_per_block = 0;
  while (pos + 8 <= end && !(have_fmt && have_data)) {
    const uint8_t* c = data + pos;
    uint64_t len = le32(c + 4);
    uint64_t body = pos + 8;
    if (std::memcmp(c, "fmt ", 4) == 0 && !have_fmt) {
      if (len < 16 || body + 16 > end) return false;
      const uint8_t* f = data + body;
      out.format = uint16_t(le16(f));
      out.channels = uint16_t(le16(f + 2));
      out.rate = le32(f + 4);
      out.block_align = uint16_t(le16(f + 12));
      out.bits = uint16_t(le16(f + 14));
      if (len >= 20 && body + 20 <= end) frames_per_block = le16(f + 18);
      have_fmt = true;
    } else if (std::memcmp(c, "data", 4) == 0 && !have_data) {
      out.data_offset = size_t(body);
      out.data_size = size_t(std::min(len, end - std::min(end, body)));
      have_data = true;
    }
    pos = body + len + (len & 1);
  }
  if (!have_fmt || !have_data) return false;
  if (out.channels < 1 || out.channels > 8 || out.rate < 1 || out.rate > 384000) return false;
  switch (out.format) {
    case 1: {   // PCM
      if (out.bits != 8 && out.bits != 16 && out.bits != 24 && out.bits != 32) return false;
      uint32_t frame = uint32_t(out.channels) * out.bits / 8;
      out.frames = out.data_size / frame;
      break;
    }
    case 2: case 17: {   // ADPCM: whole blocks of a known number of frames
      if (out.bits != 4 || out.block_align == 0) return false;
      if (out.format == 17 && frames_per_block == 0) {
        uint32_t header = 4u * out.channels;
        if (out.block_align <= header) return false;
        frames_per_block = (out.block_align - header) * 8 / (4u * out.channels) + 1;
      }
      if (frames_per_block == 0) return false;
      out.frames = uint64_t(out.data_size / out.block_align) * frames_per_block;
      break;
    }
    default:
      return false;
  }
  return true;
}

uint64_t sound_length_ns(uint64_t frames, uint32_t rate, uint32_t loops) {
  if (rate == 0) return 0;
  unsigned __int128 ns = (unsigned __int128)frames * loops * 1'000'000'000u;
  ns = (ns + rate - 1) / rate;
  return ns >= kNever ? kNever - 1 : uint64_t(ns);
}

int sound_mixer_volume(int32_t volume) {
  volume = std::clamp(volume, 0, kMaxVolume);
  return (volume * MIX_MAX_VOLUME + kMaxVolume / 2) / kMaxVolume;
}

void sound_mixer_pan(int32_t pan, uint8_t* left, uint8_t* right) {
  pan = std::clamp(pan, 0, kMaxVolume);
  *left = pan <= kCentre ? 255 : uint8_t(255 * (kMaxVolume - pan) / (kMaxVolume - kCentre));
  *right = pan >= kCentre ? 255 : uint8_t(255 * pan / kCentre);
}

// ---- The kit ----

void AIL_startup() {
  if (g_started) return;
  g_started = true;
  g_preferences = {};
}

void AIL_shutdown() {
  for (int h = 1; h <= kSoundSamples; ++h) {
    Sample& s = g_samples[size_t(h - 1)];
    if (s.used) drop_data(h, s);
  }
  close_mixer();
  quit_audio_subsystem();
  g_samples = {};
  g_installed = false;
  g_started = false;
  clock_timer_release_all();
}

int32_t AIL_set_preference(uint32_t number, int32_t value) {
  if (number >= g_preferences.size()) return 0;
  int32_t old = g_preferences[number];
  g_preferences[number] = value;
  return old;
}

int32_t AIL_install_DIG_INI(SoundDriver* driver) {
  if (driver) *driver = 0;
  AIL_startup();
  if (g_installed) {   // a second install keeps the first driver
    if (driver) *driver = 1;
    return SOUND_DIG_INSTALLED;
  }
  DosFile* f = dos_fopen("dig.ini", "rb");
  if (!f) return SOUND_DIG_NO_FILE;
  std::array<char, 4096> buf{};
  size_t n = dos_fread(buf.data(), 1, buf.size(), f);
  dos_fclose(f);
  std::string device;
  if (!configured_device(std::string_view(buf.data(), n), device)) return SOUND_DIG_NONE;

  bool mixer = g_backend_choice == SoundBackend::Mixer ||
               (g_backend_choice == SoundBackend::ByHost && !host().headless());
  if (mixer) {
    if (!open_mixer(device.empty() ? nullptr : device.c_str()))
      return device.empty() ? SOUND_DIG_NONE : SOUND_DIG_NOT_FOUND;
  } else if (!device.empty()) {
    return SOUND_DIG_NOT_FOUND;   // the virtual device is the only one
  }
  g_installed = true;
  if (driver) *driver = 1;
  return SOUND_DIG_INSTALLED;
}

SoundSample AIL_allocate_sample_handle(SoundDriver driver) {
  if (driver != 1 || !g_installed) return 0;
  for (int h = 1; h <= kSoundSamples; ++h) {
    Sample& s = g_samples[size_t(h - 1)];
    if (s.used) continue;
    s = Sample{};
    s.used = true;
    if (g_mixer) mixer_apply(h, s);
    return h;
  }
  return 0;
}

void AIL_init_sample(SoundSample h) {
  Sample* s = sample_at(h);
  if (!s) return;
  drop_data(h, *s);
  *s = Sample{};
  s->used = true;
  if (g_mixer) mixer_apply(h, *s);
}

int32_t AIL_set_sample_file(SoundSample h, const void* file_image, int32_t size) {
  Sample* s = sample_at(h);
  if (!s) return 0;
  drop_data(h, *s);
  if (!file_image) return 0;
  const uint8_t* bytes = static_cast<const uint8_t*>(file_image);
  size_t room = 0;
  if (size >= 0) {
    room = size_t(size);
  } else if (!block_room(file_image, room)) {
    // The caller vouches for a whole file: its header says how long it is.
    room = 12;
    if (std::memcmp(bytes, "RIFF", 4) == 0) room = size_t(uint64_t(le32(bytes + 4)) + 8);
  }
  WaveInfo info;
  if (!sound_parse_wave(bytes, room, info) || info.frames == 0) return 0;
  s->frames = info.frames;
  s->rate = info.rate;
  if (g_mixer) {
    // SDL reads a copy of exactly the file's bytes and converts it to the device's format.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, int(std::min<size_t>(info.file_size, INT32_MAX)));
    s->chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!s->chunk) {
      platform_log("cannot play a sound: %s", Mix_GetError());
      s->frames = 0;
      return 0;
    }
  }
  return 1;
}

void AIL_set_sample_volume(SoundSample h, int32_t volume) {
  Sample* s = sample_at(h);
  if (!s) return;
  s->volume = std::clamp(volume, 0, kMaxVolume);
  if (g_mixer) Mix_Volume(channel_of(h), sound_mixer_volume(s->volume));
}

int32_t AIL_sample_volume(SoundSample h) {
  Sample* s = sample_at(h);
  return s ? s->volume : 0;
}

void AIL_set_sample_pan(SoundSample h, int32_t pan) {
  Sample* s = sample_at(h);
  if (!s) return;
  s->pan = std::clamp(pan, 0, kMaxVolume);
  if (g_mixer) {
    uint8_t left = 0, right = 0;
    sound_mixer_pan(s->pan, &left, &right);
    Mix_SetPanning(channel_of(h), left, right);
  }
}

void AIL_set_sample_loop_count(SoundSample h, int32_t count) {
  Sample* s = sample_at(h);
  if (!s) return;
  s->loops = count < 0 ? 1 : count;
}

int32_t sound_sample_pan(SoundSample h) {
  Sample* s = sample_at(h);
  return s ? s->pan : 0;
}

int32_t sound_sample_loop_count(SoundSample h) {
  Sample* s = sample_at(h);
  return s ? s->loops : 0;
}

void AIL_start_sample(SoundSample h) {
  Sample* s = sample_at(h);
  if (!s) return;
  end_sample(h, *s);
  if (s->frames == 0) return;   // nothing to play: done at once
  if (g_mixer) {
    if (!s->chunk) return;
    mixer_apply(h, *s);
    if (Mix_PlayChannel(channel_of(h), s->chunk, s->loops == 0 ? -1 : s->loops - 1) < 0) return;
  }
  s->state = State::Playing;
  s->played_ns = 0;
  s->since_ns = now_ns();
  s->total_ns = s->loops == 0 ? kNever : sound_length_ns(s->frames, s->rate, uint32_t(s->loops));
}

void AIL_stop_sample(SoundSample h) {
  Sample* s = sample_at(h);
  if (!s) return;
  if (g_mixer) {
    Mix_Pause(channel_of(h));
    return;
  }
  settle(*s);
  if (s->state != State::Playing) return;
  s->played_ns += now_ns() - s->since_ns;
  s->state = State::Stopped;
}

void AIL_resume_sample(SoundSample h) {
  Sample* s = sample_at(h);
  if (!s) return;
  if (g_mixer) {
    Mix_Resume(channel_of(h));
    return;
  }
  if (s->state != State::Stopped) return;
  s->state = State::Playing;
  s->since_ns = now_ns();
}

void AIL_end_sample(SoundSample h) {
  if (Sample* s = sample_at(h)) end_sample(h, *s);
}

int32_t AIL_sample_status(SoundSample h) {
  clock_poll();   // an interrupt point; does nothing inside a handler
  Sample* s = sample_at(h);
  if (!s) return SOUND_DONE;
  if (g_mixer) {
    int ch = channel_of(h);
    if (!s->chunk || Mix_Playing(ch) == 0) return SOUND_DONE;
    return Mix_Paused(ch) ? SOUND_STOPPED : SOUND_PLAYING;
  }
  settle(*s);
  switch (s->state) {
    case State::Playing: return SOUND_PLAYING;
    case State::Stopped: return SOUND_STOPPED;
    case State::Done: break;
  }
  return SOUND_DONE;
}

// ---- Timers and delays ----

int32_t AIL_register_timer(TimerCallback callback) { return clock_timer_register(callback); }
void AIL_set_timer_frequency(int32_t timer, uint32_t hz) { clock_timer_set_frequency(timer, hz); }
void AIL_start_timer(int32_t timer) { clock_timer_start(timer); }
void AIL_stop_timer(int32_t timer) { clock_timer_stop(timer); }

void AIL_delay(int32_t units) {
  if (units <= 0) return;
  uint64_t ms = uint64_t(units) * kSoundDelayUnitMs;
  clock_delay_ms(uint32_t(std::min<uint64_t>(ms, UINT32_MAX)));
}

// ---- Files and memory ----

int32_t AIL_file_size(const char* filename) {
  if (!filename) return -1;
  long n = dos_file_size(filename);
  if (n < 0) return -1;
  return int32_t(std::min<long>(n, INT32_MAX));
}

void* AIL_file_read(const char* filename, void* dest) {
  int32_t size = AIL_file_size(filename);
  if (size < 0) return nullptr;
  bool own = dest == nullptr;
  if (own) {
    dest = AIL_mem_alloc_lock(uint32_t(size));
    if (!dest) return nullptr;
  } else {
    size_t room = 0;
    if (block_room(dest, room) && room < size_t(size)) return nullptr;
  }
  long n = dos_read_file(filename, dest, size_t(size));
  if (n != long(size)) {
    if (own) AIL_mem_free_lock(dest);
    return nullptr;
  }
  return dest;
}

void* AIL_mem_alloc_lock(uint32_t size) {
  void* p = platform_alloc(size);
  if (p) g_blocks[static_cast<const uint8_t*>(p)] = size;
  return p;
}

void AIL_mem_free_lock(void* block) {
  if (!block) return;
  auto it = g_blocks.find(static_cast<const uint8_t*>(block));
  if (it == g_blocks.end()) return;
  g_blocks.erase(it);
  platform_free(block);
}

// ---- Internal ----

uint64_t sound_next_end_ns() {
  uint64_t next = kNever;
  if (g_mixer) return next;
  for (const Sample& s : g_samples) {
    if (!s.used || s.state != State::Playing || s.total_ns == kNever) continue;
    uint64_t left = s.total_ns > s.played_ns ? s.total_ns - s.played_ns : 0;
    next = std::min(next, s.since_ns + left);
  }
  return next;
}

bool sound_driver_installed() { return g_installed; }
bool sound_mixer_open() { return g_mixer; }
void sound_select_backend(SoundBackend backend) { g_backend_choice = backend; }
