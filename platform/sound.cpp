#include "platform/sound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/config.h"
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
  std::string name;   // the DOS file the data was read from, for the event log ("" unknown)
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

// What AIL_file_read put where: the file's DOS name, its size and a hash of its first bytes, so
// that a sample given that image can be named in the event log (and a buffer reused for other
// data is not).
struct FileRead {
  std::string name;
  size_t size = 0;
  uint64_t hash = 0;
};
std::map<const uint8_t*, FileRead> g_reads;

uint64_t head_hash(const uint8_t* p, size_t size) {
  uint64_t h = 1469598103934665603ull;
  for (size_t i = 0; i < std::min<size_t>(size, 64); ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h ^ size;
}

// ---- The event log (VORLIX_SOUND_LOG): one line per event, flushed at once ----

FILE* g_log = nullptr;
std::string g_log_path;

void log_event(uint64_t t_ns, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void log_event(uint64_t t_ns, const char* fmt, ...) {
  const std::string& path = platform_config().sound_log;
  if (path != g_log_path) {
    if (g_log) std::fclose(g_log);
    g_log = nullptr;
    g_log_path = path;
    if (!path.empty() && !(g_log = std::fopen(path.c_str(), "a")))
      platform_log("VORLIX_SOUND_LOG: cannot write \"%s\"", path.c_str());
  }
  if (!g_log) return;
  std::fprintf(g_log, "%llu ", (unsigned long long)(t_ns / 1'000'000));
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(g_log, fmt, ap);
  va_end(ap);
  std::fputc('\n', g_log);
  std::fflush(g_log);
}

Sample* sample_at(SoundSample h) {
  if (h < 1 || h > kSoundSamples || !g_samples[size_t(h - 1)].used) return nullptr;
  return &g_samples[size_t(h - 1)];
}
int channel_of(SoundSample h) { return h - 1; }

uint32_t le16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t le32(const uint8_t* p) { return le16(p) | le16(p + 2) << 16; }

uint64_t now_ns() { return clock_now_ns(); }

// Brings a playing sample's state up to date: on the virtual device it follows virtual time (and
// the end is logged at the exact time it fell), on the mixer the channel says whether it still
// plays.
void settle(SoundSample h, Sample& s) {
  if (s.state != State::Playing) return;
  if (g_mixer) {
    if (Mix_Playing(channel_of(h)) != 0) return;
    s.state = State::Done;
    log_event(now_ns(), "end %d", h);
    return;
  }
  if (s.total_ns == kNever) return;
  uint64_t played = s.played_ns + (now_ns() - s.since_ns);
  if (played < s.total_ns) return;
  s.state = State::Done;
  log_event(s.since_ns + (s.total_ns - s.played_ns), "end %d", h);
}

// ---- The mixer ----

void close_streams();

void close_mixer() {
  if (!g_mixer) return;
  close_streams();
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

void drop_alsa_error(const char*, int, const char*, int, const char*, ...) {}

// The ALSA library, which SDL loads for its ALSA audio driver, prints its own errors on stderr
// (eight lines on a machine without a sound card, before the program can say anything). Before
// SDL's audio starts, the library (when the system has it) is loaded here and given a handler
// that drops them; it stays loaded, so SDL's own load of it finds the same library, handler and
// all. The program says itself what a missing device means for it.
void quiet_audio_libraries() {
  static const bool done = [] {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return false;
    auto set_handler = reinterpret_cast<int (*)(Handler)>(::dlsym(alsa, "snd_lib_error_set_handler"));
    if (set_handler) set_handler(drop_alsa_error);
    return true;
  }();
  (void)done;
}

// Opens the device (null = the default one). False when it cannot be had; the reason is logged
// for a device asked for by name (for the default one the caller tells what no device means).
bool open_mixer(const char* device) {
  if (!g_audio_subsystem) {
    quiet_audio_libraries();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      if (device) platform_log("no audio: %s", SDL_GetError());
      return false;
    }
    g_audio_subsystem = true;
  }
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, device, 0) != 0) {
    if (device) platform_log("cannot open the audio device \"%s\": %s", device, Mix_GetError());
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
  settle(h, s);
  if (s.state != State::Done) log_event(now_ns(), "stop %d", h);
  if (g_mixer) Mix_HaltChannel(channel_of(h));
  s.state = State::Done;
}

void drop_data(SoundSample h, Sample& s) {
  end_sample(h, s);
  if (s.chunk) Mix_FreeChunk(s.chunk);
  s.chunk = nullptr;
  s.frames = 0;
  s.rate = 0;
  s.name.clear();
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

}  // namespace

bool sound_config_device(std::string_view text, std::string& device) {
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

namespace {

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

// Opens the device (empty = the default one) as the digital driver.
int32_t install_device(const std::string& device, SoundDriver* driver) {
  bool mixer = g_backend_choice == SoundBackend::Mixer ||
               (g_backend_choice == SoundBackend::ByHost && !host().headless());
  if (mixer) {
    if (!open_mixer(device.empty() ? nullptr : device.c_str()))
      return device.empty() ? SOUND_DIG_NO_DEVICE : SOUND_DIG_NOT_FOUND;
  } else if (!device.empty()) {
    return SOUND_DIG_NOT_FOUND;   // the virtual device is the only one
  }
  g_installed = true;
  if (driver) *driver = 1;
  return SOUND_DIG_INSTALLED;
}

}  // namespace

// ---- WAVE files ----

namespace {

// Walks a RIFF WAVE file of `size` bytes to its first "fmt " and "data" chunks and fills the
// header fields of `out` (format, channels, rates, block align, bits, the data chunk's place and
// size clipped to the file, the file's size). `read(pos, n, dest)` copies n bytes from pos and
// says whether it could; the walk asks for nothing beyond the file's RIFF size nor beyond `size`.
// `frames_per_block` takes the format's frames-per-block field when the "fmt " chunk holds one.
// False when the file is no WAVE or either chunk is missing or cut short.
template <class Read>
bool read_wave_header(uint64_t size, Read read, WaveInfo& out, uint32_t& frames_per_block) {
  out = WaveInfo{};
  frames_per_block = 0;
  uint8_t head[12];
  if (size < 12 || !read(0, 12, head) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
    return false;
  uint64_t end = std::min<uint64_t>(size, uint64_t(le32(head + 4)) + 8);
  out.file_size = size_t(end);
  bool have_fmt = false, have_data = false;
  uint64_t pos = 12;
  while (pos + 8 <= end && !(have_fmt && have_data)) {
    uint8_t c[8];
    if (!read(pos, 8, c)) return false;
    uint64_t len = le32(c + 4);
    uint64_t body = pos + 8;
    if (std::memcmp(c, "fmt ", 4) == 0 && !have_fmt) {
      if (len < 16 || body + 16 > end) return false;
      uint8_t f[20];
      const bool extended = len >= 20 && body + 20 <= end;
      if (!read(body, extended ? 20 : 16, f)) return false;
      out.format = uint16_t(le16(f));
      out.channels = uint16_t(le16(f + 2));
      out.rate = le32(f + 4);
      out.byte_rate = le32(f + 8);
      out.block_align = uint16_t(le16(f + 12));
      out.bits = uint16_t(le16(f + 14));
      if (extended) frames_per_block = le16(f + 18);
      have_fmt = true;
    } else if (std::memcmp(c, "data", 4) == 0 && !have_data) {
      out.data_offset = size_t(body);
      out.data_size = size_t(std::min(len, end - std::min(end, body)));
      have_data = true;
    }
    pos = body + len + (len & 1);
  }
  return have_fmt && have_data;
}

// The lowest rate a sound is recorded at: a header that says less is damaged, and its few bytes
// would otherwise play, and hold whatever waits for them, for minutes.
constexpr uint32_t kLowestRate = 4000;

// The checks the player makes on a header read by read_wave_header: a known format with its
// sample size, 1..8 channels, a rate of 4000..384000, a block size for ADPCM; fills in the
// length in frames of the data present, and `frames_per_block` (1 for PCM).
bool playable_header(WaveInfo& out, uint32_t& frames_per_block) {
  if (out.channels < 1 || out.channels > 8 || out.rate < kLowestRate || out.rate > 384000) return false;
  switch (out.format) {
    case 1: {   // PCM
      if (out.bits != 8 && out.bits != 16 && out.bits != 24 && out.bits != 32) return false;
      uint32_t frame = uint32_t(out.channels) * out.bits / 8;
      out.frames = out.data_size / frame;
      frames_per_block = 1;
      return true;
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
      return true;
    }
    default:
      return false;
  }
}

// Whether a playable header's block align and byte rate agree with its format, channels and
// rate: a PCM block is one frame, and a second holds `rate` frames' worth of blocks (writers
// round that figure for ADPCM, so 1% either way is taken).
bool rates_agree(const WaveInfo& w, uint32_t frames_per_block) {
  uint64_t block = w.block_align;
  if (w.format == 1) {
    block = uint64_t(w.channels) * w.bits / 8;
    if (w.block_align != block) return false;
  }
  const uint64_t stated = uint64_t(w.byte_rate) * frames_per_block;   // both x frames per block
  const uint64_t implied = uint64_t(w.rate) * block;
  return stated * 100 >= implied * 99 && stated * 100 <= implied * 101 + 100 * uint64_t(frames_per_block);
}

}  // namespace

bool sound_parse_wave(const uint8_t* data, size_t size, WaveInfo& out) {
  uint32_t frames_per_block = 0;
  auto read = [data, size](uint64_t pos, size_t n, uint8_t* dest) {
    if (pos > size || n > size - pos) return false;
    std::memcpy(dest, data + pos, n);
    return true;
  };
  return data && read_wave_header(size, read, out, frames_per_block) && playable_header(out, frames_per_block);
}

bool sound_wave_file_length_ns(const char* filename, uint64_t& ns) {
  ns = 0;
  DosFile* f = filename ? dos_fopen(filename, "rb") : nullptr;
  if (!f) return false;
  const long size = dos_filelength(f);
  auto read = [f](uint64_t pos, size_t n, uint8_t* dest) {
    return pos <= uint64_t(std::numeric_limits<long>::max()) && dos_fseek(f, long(pos), SEEK_SET) == 0 &&
           dos_fread(dest, 1, n, f) == n;
  };
  WaveInfo info;
  uint32_t frames_per_block = 0;
  const bool ok = size > 0 && read_wave_header(uint64_t(size), read, info, frames_per_block);
  dos_fclose(f);
  if (!ok || !playable_header(info, frames_per_block) || !rates_agree(info, frames_per_block)) return false;
  ns = sound_length_ns(info.frames, info.rate, 1);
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

// ---- The set-up ----

std::vector<std::string> sound_device_names() {
  std::vector<std::string> names;
  PlatformConfig cfg;
  std::string error;
  if (platform_config_load(cfg, error) && cfg.host == HostKind::Headless) return names;
  bool started = SDL_WasInit(SDL_INIT_AUDIO) != 0;
  if (!started) quiet_audio_libraries();
  if (!started && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return names;
  int n = SDL_GetNumAudioDevices(0);
  for (int i = 0; i < n; ++i)
    if (const char* name = SDL_GetAudioDeviceName(i, 0); name && *name) names.emplace_back(name);
  if (!started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return names;
}

std::string sound_config_text(const std::string& device) {
  return "; Sound set-up: the audio device the games play through (\"default\", \"none\" or a "
         "device name)\r\nDEVICE=" + device + "\r\n";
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
  close_streams();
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
  if (!sound_config_device(std::string_view(buf.data(), n), device)) return SOUND_DIG_NONE;
  return install_device(device, driver);
}

bool sound_install_default_device() {
  AIL_startup();
  return g_installed || install_device("", nullptr) == SOUND_DIG_INSTALLED;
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
  if (auto it = g_reads.find(bytes);
      it != g_reads.end() && it->second.hash == head_hash(bytes, it->second.size))
    s->name = it->second.name;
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
  settle(h, *s);
  if (s->state != State::Done) log_event(now_ns(), "volume %d %d", h, s->volume);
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
  log_event(s->since_ns, "start %d %s vol=%d pan=%d loops=%d", h,
            s->name.empty() ? "-" : s->name.c_str(), s->volume, s->pan, s->loops);
}

void AIL_stop_sample(SoundSample h) {
  Sample* s = sample_at(h);
  if (!s) return;
  settle(h, *s);
  if (s->state != State::Playing) return;
  if (g_mixer) Mix_Pause(channel_of(h));
  else s->played_ns += now_ns() - s->since_ns;
  s->state = State::Stopped;
  log_event(now_ns(), "pause %d", h);
}

void AIL_resume_sample(SoundSample h) {
  Sample* s = sample_at(h);
  if (!s || s->state != State::Stopped) return;
  if (g_mixer) Mix_Resume(channel_of(h));
  s->state = State::Playing;
  s->since_ns = now_ns();
  log_event(s->since_ns, "resume %d", h);
}

void AIL_end_sample(SoundSample h) {
  if (Sample* s = sample_at(h)) end_sample(h, *s);
}

int32_t AIL_sample_status(SoundSample h) {
  clock_poll();   // an interrupt point; does nothing inside a handler
  Sample* s = sample_at(h);
  if (!s) return SOUND_DONE;
  settle(h, *s);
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
  // Remember the file for the event log; what was read before into these bytes is gone.
  const uint8_t* at = static_cast<const uint8_t*>(dest);
  g_reads.erase(g_reads.lower_bound(at), g_reads.lower_bound(at + std::max<int32_t>(size, 1)));
  g_reads[at] = FileRead{filename, size_t(size), head_hash(at, size_t(size))};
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
  g_reads.erase(it->first);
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

void sound_poll() {
  for (int h = 1; h <= kSoundSamples; ++h) {
    Sample& s = g_samples[size_t(h - 1)];
    if (s.used) settle(h, s);
  }
}

// ---- Streams ----

namespace {

struct Stream {
  bool used = false;
  uint32_t rate = 0;
  int channels = 0, bits = 0;
  size_t frame_bytes = 0;
  int32_t volume = kMaxVolume, pan = kCentre;
  bool paused = false;
  uint64_t queued_total_ns = 0;   // everything queued since the open
  uint64_t dropped_ns = 0;        // queued but cleared unheard
  // The virtual device: the queued sound runs out at end_ns; while paused, left_ns is waiting.
  uint64_t end_ns = 0, left_ns = 0;
  // The mixer: converted on the main thread into `audio`, read by the audio thread's effect.
  SDL_AudioStream* audio = nullptr;
  uint64_t device_bytes_heard = 0;
  std::atomic<int> gain_left{0}, gain_right{0};   // 0..32640 = 128 x 255
  std::atomic<bool> mute{false};
};

std::array<Stream, kSoundStreams> g_streams;
std::mutex g_stream_lock;   // guards `audio` and `device_bytes_heard` against the audio thread
Mix_Chunk* g_silence = nullptr;
std::array<uint8_t, 4096> g_silence_bytes{};
int g_device_rate = 0, g_device_channels = 0;
uint16_t g_device_format = 0;

Stream* stream_at(SoundStream h) {
  int i = h - kSoundSamples - 1;
  if (i < 0 || i >= kSoundStreams || !g_streams[size_t(i)].used) return nullptr;
  return &g_streams[size_t(i)];
}
int stream_channel(SoundStream h) { return h - 1; }

void set_gains(Stream& st) {
  uint8_t left = 0, right = 0;
  sound_mixer_pan(st.pan, &left, &right);
  int v = st.paused ? 0 : sound_mixer_volume(st.volume);
  st.gain_left = v * left;
  st.gain_right = v * right;
  st.mute = st.paused;
}

uint64_t device_bytes_to_ns(uint64_t bytes) {
  uint64_t frame = uint64_t(g_device_channels) * (SDL_AUDIO_BITSIZE(g_device_format) / 8);
  if (!frame || !g_device_rate) return 0;
  return sound_length_ns(bytes / frame, uint32_t(g_device_rate), 1);
}

// Runs on the audio thread for the stream's mixer channel, which plays endless silence: the
// stream's converted sound replaces it, scaled by the stream's volume and pan.
void stream_effect(int, void* buf, int len, void* udata) {
  Stream& st = *static_cast<Stream*>(udata);
  uint8_t* out = static_cast<uint8_t*>(buf);
  int got = 0;
  if (!st.mute) {
    std::lock_guard<std::mutex> lock(g_stream_lock);
    if (st.audio) got = std::max(0, SDL_AudioStreamGet(st.audio, out, len));
    st.device_bytes_heard += uint64_t(got);
  }
  std::memset(out + got, 0, size_t(len - got));
  if (g_device_format != AUDIO_S16SYS) return;
  int16_t* pcm = reinterpret_cast<int16_t*>(out);
  int left = st.gain_left, right = st.gain_right;
  int n = got / 2;
  for (int i = 0; i < n; ++i) {
    int gain = (g_device_channels == 2 && (i & 1)) ? right : left;
    pcm[i] = int16_t(pcm[i] * gain / (128 * 255));
  }
}

void close_stream(SoundStream h, Stream& st) {
  log_event(now_ns(), "stop %d", h);
  if (g_mixer) {
    int ch = stream_channel(h);
    Mix_UnregisterAllEffects(ch);
    Mix_HaltChannel(ch);
  }
  std::lock_guard<std::mutex> lock(g_stream_lock);
  if (st.audio) SDL_FreeAudioStream(st.audio);
  st.audio = nullptr;
  st.used = false;
}

uint64_t virtual_queued_ns(const Stream& st) {
  if (st.paused) return st.left_ns;
  uint64_t now = now_ns();
  return st.end_ns > now ? st.end_ns - now : 0;
}

void close_streams() {
  for (int i = 0; i < kSoundStreams; ++i)
    if (g_streams[size_t(i)].used) close_stream(kSoundSamples + 1 + i, g_streams[size_t(i)]);
  if (g_silence) Mix_FreeChunk(g_silence);
  g_silence = nullptr;
}

}  // namespace

SoundStream sound_stream_open(uint32_t rate, int channels, int bits) {
  if (!g_installed || rate < 1 || rate > 384000 || channels < 1 || channels > 2 ||
      (bits != 8 && bits != 16))
    return 0;
  int i = 0;
  while (i < kSoundStreams && g_streams[size_t(i)].used) ++i;
  if (i == kSoundStreams) return 0;
  SoundStream h = kSoundSamples + 1 + i;
  Stream& st = g_streams[size_t(i)];
  st.rate = rate;
  st.channels = channels;
  st.bits = bits;
  st.frame_bytes = size_t(channels) * size_t(bits / 8);
  st.volume = kMaxVolume;
  st.pan = kCentre;
  st.paused = false;
  st.queued_total_ns = st.dropped_ns = 0;
  st.end_ns = now_ns();
  st.left_ns = 0;
  st.device_bytes_heard = 0;
  set_gains(st);
  if (g_mixer) {
    if (!g_silence) {
      int freq = 0, chans = 0;
      Uint16 format = 0;
      Mix_QuerySpec(&freq, &format, &chans);
      g_device_rate = freq;
      g_device_format = format;
      g_device_channels = chans;
      g_silence = Mix_QuickLoad_RAW(g_silence_bytes.data(), uint32_t(g_silence_bytes.size()));
    }
    SDL_AudioStream* audio =
        SDL_NewAudioStream(bits == 8 ? AUDIO_U8 : AUDIO_S16SYS, uint8_t(channels), int(rate),
                           g_device_format, uint8_t(g_device_channels), g_device_rate);
    int ch = stream_channel(h);
    if (!audio || !g_silence) {
      if (audio) SDL_FreeAudioStream(audio);
      return 0;
    }
    {
      std::lock_guard<std::mutex> lock(g_stream_lock);
      st.audio = audio;
    }
    Mix_Volume(ch, MIX_MAX_VOLUME);
    if (Mix_PlayChannel(ch, g_silence, -1) < 0 ||
        Mix_RegisterEffect(ch, stream_effect, nullptr, &st) == 0) {
      Mix_HaltChannel(ch);
      std::lock_guard<std::mutex> lock(g_stream_lock);
      SDL_FreeAudioStream(audio);
      st.audio = nullptr;
      return 0;
    }
  }
  st.used = true;
  log_event(now_ns(), "start %d - vol=%d pan=%d loops=1", h, st.volume, st.pan);
  return h;
}

void sound_stream_close(SoundStream h) {
  if (Stream* st = stream_at(h)) close_stream(h, *st);
}

bool sound_stream_queue(SoundStream h, const void* pcm, size_t bytes) {
  Stream* st = stream_at(h);
  if (!st || !pcm) return false;
  size_t frames = bytes / st->frame_bytes;
  if (frames == 0) return true;
  uint64_t len = sound_length_ns(frames, st->rate, 1);
  st->queued_total_ns += len;
  if (g_mixer) {
    std::lock_guard<std::mutex> lock(g_stream_lock);
    return SDL_AudioStreamPut(st->audio, pcm, int(std::min<size_t>(frames * st->frame_bytes, INT32_MAX))) == 0;
  }
  if (st->paused) st->left_ns += len;
  else st->end_ns = std::max(st->end_ns, now_ns()) + len;
  return true;
}

void sound_stream_clear(SoundStream h) {
  Stream* st = stream_at(h);
  if (!st) return;
  st->dropped_ns += sound_stream_queued_ns(h);
  if (g_mixer) {
    std::lock_guard<std::mutex> lock(g_stream_lock);
    SDL_AudioStreamClear(st->audio);
    return;
  }
  st->left_ns = 0;
  st->end_ns = now_ns();
}

void sound_stream_set_volume(SoundStream h, int32_t volume, int32_t pan) {
  Stream* st = stream_at(h);
  if (!st) return;
  volume = std::clamp(volume, 0, kMaxVolume);
  pan = std::clamp(pan, 0, kMaxVolume);
  if (volume == st->volume && pan == st->pan) return;
  st->volume = volume;
  st->pan = pan;
  set_gains(*st);
  log_event(now_ns(), "volume %d %d", h, volume);
}

void sound_stream_pause(SoundStream h, bool paused) {
  Stream* st = stream_at(h);
  if (!st || st->paused == paused) return;
  if (!g_mixer) {
    if (paused) st->left_ns = virtual_queued_ns(*st);
    else st->end_ns = now_ns() + st->left_ns;
  }
  st->paused = paused;
  set_gains(*st);
  log_event(now_ns(), paused ? "pause %d" : "resume %d", h);
}

uint64_t sound_stream_queued_ns(SoundStream h) {
  Stream* st = stream_at(h);
  if (!st) return 0;
  if (!g_mixer) return virtual_queued_ns(*st);
  std::lock_guard<std::mutex> lock(g_stream_lock);
  int avail = SDL_AudioStreamAvailable(st->audio);
  return device_bytes_to_ns(uint64_t(std::max(avail, 0)));
}

uint64_t sound_stream_played_ns(SoundStream h) {
  Stream* st = stream_at(h);
  if (!st) return 0;
  if (g_mixer) {
    std::lock_guard<std::mutex> lock(g_stream_lock);
    return device_bytes_to_ns(st->device_bytes_heard);
  }
  uint64_t gone = st->dropped_ns + virtual_queued_ns(*st);
  return st->queued_total_ns > gone ? st->queued_total_ns - gone : 0;
}
