#include "platform/video.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include "platform/clock.h"
#include "platform/config.h"
#include "platform/display.h"
#include "platform/dosfs.h"
#include "platform/lowmem.h"
#include "platform/memory.h"
#include "platform/platform.h"
#include "platform/sound.h"

namespace {

constexpr uint32_t kMaxSide = 4096;   // larger frames are refused
constexpr uint64_t kMs = 1'000'000;
constexpr uint64_t kMaxPeriodNs = 10'000 * kMs;   // slower videos are refused
constexpr size_t kMaxTracks = 7;
constexpr size_t kMaxPendingSamples = 1u << 22;   // per track and frame; more is dropped
constexpr uint64_t kMaxQueuedNs = 2'000 * kMs;    // sound queued beyond this drops the oldest
constexpr size_t kHeaderSize = 104;

void* default_alloc(uint32_t size) { return platform_alloc(size); }
void default_free(void* p) { platform_free(p); }

SmackAllocFn g_alloc = default_alloc;
SmackFreeFn g_free = default_free;
int32_t g_sound_driver = 0;
uint32_t g_sound_timer_rate = 0;
int g_lite_starts = 0;   // MSSLiteStart calls not yet stopped

enum class Target { None, Buffer, Screen };

}  // namespace

// One audio track of a video: its decoder, the samples (interleaved signed 16-bit) read for the
// frame about to be decoded and those of the current frame, and the mixer stream it plays on.
struct SmackTrack {
  int stream = -1;
  AVCodecContext* codec = nullptr;
  uint32_t rate = 0;
  int channels = 0;
  std::vector<int16_t> pending, current;
  SoundStream out = 0;
};

struct SmackState {
  std::string host_path;
  std::vector<SmackTrack> tracks;
  bool sound_queued = false;   // the current frame's sound went to the mixer
  uint64_t period_ns = 0;
  // FFmpeg's side.
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  // The current frame's picture (Width x Height), through the program's hooks.
  uint8_t* picture = nullptr;
  // Where SMACKDOFRAME draws.
  Target target = Target::None;
  uint8_t* buffer = nullptr;
  uint32_t left = 0, top = 0, pitch = 0, rows = 0;
  // The clock: when the current frame is due, and whether the current frame has been drawn and
  // not yet stepped past (it then holds the screen for one period after it became due).
  uint64_t due_ns = 0;
  bool shown = false;
  bool rect_pending = false;
  // The demuxer's next video packet when it belongs to a later frame than the one asked for (the
  // frames between were dropped): kept for the frame it is stamped with.
  bool held = false;
  uint32_t volume = 32768, pan = 0x8000;
};

namespace {

uint32_t get32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void close_decoder(SmackState& st) {
  st.held = false;
  for (SmackTrack& t : st.tracks) {
    avcodec_free_context(&t.codec);
    t.stream = -1;
    t.pending.clear();
    t.current.clear();
  }
  av_packet_free(&st.packet);
  av_frame_free(&st.frame);
  avcodec_free_context(&st.codec);
  avformat_close_input(&st.format);
  st.stream = -1;
}

// Opens the demuxer and decoder at the start of the file; false (all closed) on any failure.
bool open_decoder(SmackState& st, uint32_t width, uint32_t height) {
  const AVInputFormat* smk = av_find_input_format("smk");
  if (!smk) return false;
  if (avformat_open_input(&st.format, st.host_path.c_str(), smk, nullptr) < 0) {
    st.format = nullptr;
    return false;
  }
  for (unsigned i = 0; i < st.format->nb_streams; ++i) {
    const AVCodecParameters* par = st.format->streams[i]->codecpar;
    if (par->codec_type == AVMEDIA_TYPE_VIDEO && par->codec_id == AV_CODEC_ID_SMACKVIDEO) {
      st.stream = int(i);
      break;
    }
  }
  if (st.stream < 0) {
    close_decoder(st);
    return false;
  }
  const AVCodecParameters* par = st.format->streams[st.stream]->codecpar;
  const AVCodec* dec = avcodec_find_decoder(par->codec_id);
  st.codec = dec ? avcodec_alloc_context3(dec) : nullptr;
  st.packet = av_packet_alloc();
  st.frame = av_frame_alloc();
  if (!st.codec || !st.packet || !st.frame || uint32_t(par->width) != width ||
      uint32_t(par->height) != height || avcodec_parameters_to_context(st.codec, par) < 0 ||
      avcodec_open2(st.codec, dec, nullptr) < 0) {
    close_decoder(st);
    return false;
  }
  // Every audio track; one that cannot be decoded stays silent. After a reopen the tracks keep
  // their mixer streams.
  size_t n = 0;
  for (unsigned i = 0; i < st.format->nb_streams; ++i) {
    const AVCodecParameters* ap = st.format->streams[i]->codecpar;
    if (ap->codec_type != AVMEDIA_TYPE_AUDIO || n >= kMaxTracks) continue;
    if (st.tracks.size() <= n) st.tracks.emplace_back();
    SmackTrack& t = st.tracks[n++];
    t.stream = int(i);
    const AVCodec* adec = avcodec_find_decoder(ap->codec_id);
    t.codec = adec ? avcodec_alloc_context3(adec) : nullptr;
    if (t.codec && (avcodec_parameters_to_context(t.codec, ap) < 0 ||
                    avcodec_open2(t.codec, adec, nullptr) < 0))
      avcodec_free_context(&t.codec);
    t.rate = ap->sample_rate > 0 ? uint32_t(ap->sample_rate) : 0;
    t.channels = ap->ch_layout.nb_channels;
    if (t.rate == 0 || t.channels < 1 || t.channels > 2) avcodec_free_context(&t.codec);
  }
  return true;
}

// A decoded audio frame appended to a track's pending samples as interleaved signed 16-bit.
void take_audio(SmackTrack& t, const AVFrame* fr) {
  const int ch = t.channels;
  if (fr->ch_layout.nb_channels != ch || fr->nb_samples <= 0) return;
  const auto fmt = AVSampleFormat(fr->format);
  const bool planar = av_sample_fmt_is_planar(fmt);
  for (int i = 0; i < fr->nb_samples; ++i)
    for (int c = 0; c < ch; ++c) {
      const uint8_t* base = fr->extended_data[planar ? c : 0];
      const int at = planar ? i : i * ch + c;
      int16_t v = 0;
      switch (av_get_packed_sample_fmt(fmt)) {
        case AV_SAMPLE_FMT_U8: v = int16_t((int(base[at]) - 128) * 256); break;
        case AV_SAMPLE_FMT_S16: std::memcpy(&v, base + 2 * at, 2); break;
        case AV_SAMPLE_FMT_S32: {
          int32_t w;
          std::memcpy(&w, base + 4 * at, 4);
          v = int16_t(w >> 16);
          break;
        }
        case AV_SAMPLE_FMT_FLT: {
          float f;
          std::memcpy(&f, base + 4 * at, 4);
          v = int16_t(std::clamp(f, -1.0f, 1.0f) * 32767.0f);
          break;
        }
        default: return;
      }
      t.pending.push_back(v);
    }
}

// An audio packet: decoded into its track's pending samples (whatever its timestamps say, the
// samples belong to the next video frame of the file).
void take_audio_packet(SmackState& st, AVPacket* pkt) {
  for (SmackTrack& t : st.tracks) {
    if (t.stream != pkt->stream_index || !t.codec) continue;
    if (avcodec_send_packet(t.codec, pkt) < 0) return;
    while (avcodec_receive_frame(t.codec, st.frame) == 0) {
      if (t.pending.size() < kMaxPendingSamples) take_audio(t, st.frame);
      av_frame_unref(st.frame);
    }
    return;
  }
}

// The samples read since the last video frame become the current frame's sound.
void take_frame_audio(SmackState& st) {
  for (SmackTrack& t : st.tracks) {
    t.current.swap(t.pending);
    t.pending.clear();
  }
  st.sound_queued = false;
}

// Copies the decoder's PAL8 frame into the handle's picture and palette; false when it is not
// a picture of the handle's size.
bool take_picture(Smack& s) {
  SmackState& st = *s.state;
  const AVFrame* fr = st.frame;
  if (fr->format != AV_PIX_FMT_PAL8 || uint32_t(fr->width) != s.Width ||
      uint32_t(fr->height) != s.Height || !fr->data[0] || !fr->data[1])
    return false;
  for (uint32_t y = 0; y < s.Height; ++y)
    std::memcpy(st.picture + size_t(y) * s.Width, fr->data[0] + ptrdiff_t(y) * fr->linesize[0], s.Width);
  uint8_t pal[768];
  for (int i = 0; i < 256; ++i) {
    uint32_t argb;
    std::memcpy(&argb, fr->data[1] + 4 * i, 4);
    pal[3 * i] = uint8_t(argb >> 16);
    pal[3 * i + 1] = uint8_t(argb >> 8);
    pal[3 * i + 2] = uint8_t(argb);
  }
  if (std::memcmp(pal, s.Palette, 768) != 0) s.NewPalette = 1;
  std::memcpy(s.Palette, pal, 768);
  return true;
}

// Decodes frame `n` (0-based) of the file into the handle's picture and palette. Frame n is the
// video packet stamped n: when the demuxer dropped it, or it does not decode, the picture stays
// as it was and the count goes on. The packets of other streams are skipped.
void decode_frame(Smack& s, uint32_t n) {
  SmackState& st = *s.state;
  if (!st.format) return;
  for (;;) {
    if (!st.held) {
      if (av_read_frame(st.format, st.packet) < 0) {   // end of the file or damaged
        take_frame_audio(st);
        return;
      }
      if (st.packet->stream_index != st.stream) {
        take_audio_packet(st, st.packet);
        av_packet_unref(st.packet);
        continue;
      }
      st.held = true;
    }
    int64_t stamp = st.packet->pts != AV_NOPTS_VALUE ? st.packet->pts : st.packet->dts;
    if (stamp > int64_t(n)) {   // frame n was dropped: the packet waits for its own frame
      for (SmackTrack& t : st.tracks) t.current.clear();
      st.sound_queued = false;
      return;
    }
    st.held = false;
    if (stamp < int64_t(n)) {
      av_packet_unref(st.packet);
      continue;
    }
    take_frame_audio(st);
    int sent = avcodec_send_packet(st.codec, st.packet);
    av_packet_unref(st.packet);
    if (sent < 0) return;
    while (avcodec_receive_frame(st.codec, st.frame) == 0) {
      take_picture(s);
      av_frame_unref(st.frame);
    }
    return;
  }
}

// Back to the first frame, decoded; the clock makes it due at once. False when the decoder
// cannot be opened again.
bool rewind(Smack& s) {
  SmackState& st = *s.state;
  close_decoder(st);
  s.FrameNum = 0;
  s.NewPalette = 1;
  st.due_ns = clock_now_ns();
  st.shown = false;
  if (s.Frames == 0) return true;   // nothing to decode: the video draws nothing
  if (!open_decoder(st, s.Width, s.Height)) return false;
  decode_frame(s, 0);
  return true;
}

// SMK2 header: signature, width, height, frames, frame rate (ms when positive, 10 us units when
// negative, 100 ms when 0), flags (bit 0: a ring frame follows the last), ..., the size of the
// decoding trees at 52. Then a size (4 bytes, the low two bits flags) and a type (1 byte) per
// frame, the trees, and the frames back to back. Read through the DOS file layer, so that only a
// regular file is opened. Refused: a size of 0 or above kMaxSide, a period above 10 s, frame
// tables that do not fit in the file, and trees or a frame that reach past its end (the demuxer
// would allocate what they claim).
bool read_header(const char* dos_path, uint32_t& width, uint32_t& height, uint32_t& frames,
                 uint64_t& period_ns) {
  DosFile* f = dos_fopen(dos_path, "rb");
  if (!f) return false;
  uint8_t h[kHeaderSize];
  const long file_size = dos_filelength(f);
  bool ok = file_size >= 0 && dos_fread(h, 1, sizeof h, f) == sizeof h && std::memcmp(h, "SMK2", 4) == 0;
  if (ok) {
    width = get32(h + 4);
    height = get32(h + 8);
    frames = get32(h + 12);
    int64_t rate = int32_t(get32(h + 16));
    period_ns = rate > 0 ? uint64_t(rate) * kMs : rate < 0 ? uint64_t(-rate) * 10'000 : 100 * kMs;
    const uint64_t table_frames = uint64_t(frames) + (get32(h + 20) & 1);
    const uint64_t tables_end = kHeaderSize + table_frames * 5;
    ok = width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
         period_ns <= kMaxPeriodNs && tables_end <= uint64_t(file_size);
    // Where each frame ends: after the tables and the trees, the sizes added up in order.
    uint64_t end = tables_end + get32(h + 52);
    uint8_t size[4];
    for (uint64_t i = 0; ok && i < table_frames; ++i) {
      ok = dos_fread(size, 1, 4, f) == 4;
      end += get32(size) & ~3u;
    }
    ok = ok && end <= uint64_t(file_size);
  }
  dos_fclose(f);
  return ok;
}

bool sound_on() { return g_sound_driver != 0 && sound_driver_installed(); }

// The kit's volume (32768 = full, linear) and pan (0..0xFFFF, 0x8000 centre) on the mixer's
// 0..127 scales.
int32_t mixer_volume(uint32_t v) { return int32_t(std::min<uint64_t>(uint64_t(v) * 127 / 32768, 127)); }
int32_t mixer_pan(uint32_t p) { return int32_t((uint64_t(std::min(p, 0xFFFFu)) * 127 + 0x8000) >> 16); }

// Cuts what a video's tracks have queued and not yet played.
void cut_sound(SmackState& st) {
  for (SmackTrack& t : st.tracks)
    if (t.out) sound_stream_clear(t.out);
}

// The current frame's sound to the mixer, once per frame.
void queue_sound(SmackState& st) {
  if (st.sound_queued) return;
  st.sound_queued = true;
  if (!sound_on()) return;
  for (SmackTrack& t : st.tracks) {
    if (t.current.empty()) continue;
    if (!t.out) {
      t.out = sound_stream_open(t.rate, t.channels, 16);
      if (!t.out) continue;
      sound_stream_set_volume(t.out, mixer_volume(st.volume), mixer_pan(st.pan));
    }
    if (sound_stream_queued_ns(t.out) > kMaxQueuedNs) sound_stream_clear(t.out);
    sound_stream_queue(t.out, t.current.data(), t.current.size() * sizeof(int16_t));
  }
}

void destroy(Smack* s) {
  if (!s) return;
  if (SmackState* st = s->state) {
    for (SmackTrack& t : st->tracks)
      if (t.out) sound_stream_close(t.out);
    close_decoder(*st);
    if (st->picture) g_free(st->picture);
    st->~SmackState();
    g_free(st);
  }
  s->~Smack();
  g_free(s);
}

// Copies the picture to (left, top) of a target `pitch` bytes wide and `rows` rows high.
void blit(const Smack& s, uint8_t* dst, uint64_t left, uint64_t top, uint64_t pitch, uint64_t rows) {
  if (!dst || left >= pitch || top >= rows) return;
  uint64_t w = std::min<uint64_t>(s.Width, pitch - left);
  uint64_t h = std::min<uint64_t>(s.Height, rows - top);
  for (uint64_t y = 0; y < h; ++y)
    std::memcpy(dst + (top + y) * pitch + left, s.state->picture + y * s.Width, size_t(w));
}

// The display layer's state.
struct ModeChoice {
  uint16_t number;
  uint32_t width, height;
  bool vesa;
};
constexpr ModeChoice kChoices[] = {
    {0x13, 320, 200, false},  {0x101, 640, 480, true},   {0x103, 800, 600, true},
    {0x105, 1024, 768, true}, {0x107, 1280, 1024, true},
};
bool g_vesa_listed = false;
const ModeChoice* g_chosen = nullptr;
const char g_window_table[1] = {0};   // opaque tokens handed to SMACKTOSCREEN
const char g_set_bank[1] = {0};

// When the next SMACKWAIT answers 0: the current frame's due time, or one period later once the
// frame has been drawn and not stepped past (the last frame of a player holds for its period).
uint64_t due_time(const SmackState& st) { return st.shown ? st.due_ns + st.period_ns : st.due_ns; }

// Every open handle, for the clock's scheduler.
std::vector<Smack*> g_open;
std::vector<VideoDraw>* g_draw_log = nullptr;

bool offered(const ModeChoice& m) {
  if (!m.vesa) return true;
  if (!g_vesa_listed || platform_config().fail_vesa) return false;
  return !(m.number == 0x101 && platform_config().fail_mode101);
}

}  // namespace

void SMACKSETMEMORY(SmackAllocFn alloc, SmackFreeFn free) {
  g_alloc = alloc && free ? alloc : default_alloc;
  g_free = alloc && free ? free : default_free;
}

Smack* SMACKOPEN(const char* dos_path, uint32_t, int32_t) {
  static const bool quiet = [] {
    av_log_set_level(AV_LOG_QUIET);
    return true;
  }();
  (void)quiet;
  std::string host;
  uint32_t width = 0, height = 0, frames = 0;
  uint64_t period = 0;
  if (!dos_path || !read_header(dos_path, width, height, frames, period) || !dosfs_resolve(dos_path, host))
    return nullptr;
  void* mem = g_alloc(sizeof(Smack));
  if (!mem) return nullptr;
  Smack* s = new (mem) Smack;
  void* st_mem = g_alloc(sizeof(SmackState));
  if (!st_mem) {
    destroy(s);
    return nullptr;
  }
  s->state = new (st_mem) SmackState;
  s->Width = width;
  s->Height = height;
  s->Frames = frames;
  s->MSPerFrame = uint32_t(std::min<uint64_t>(period / kMs, UINT32_MAX));
  s->state->host_path = host;
  s->state->period_ns = period;
  s->state->picture = static_cast<uint8_t*>(g_alloc(width * height));
  if (!s->state->picture) {
    destroy(s);
    return nullptr;
  }
  std::memset(s->state->picture, 0, size_t(width) * height);   // a first frame that does not decode
  if (!rewind(*s)) {
    destroy(s);
    return nullptr;
  }
  if (g_lite_starts > 0 && g_sound_driver == 0 && !s->state->tracks.empty()) {
    // The light start's first video with sound opens the default device.
    if (sound_install_default_device()) g_sound_driver = 1;
    else platform_log("no sound device was found: the video plays silent");
  }
  g_open.push_back(s);
  return s;
}

void SMACKCLOSE(Smack* s) {
  if (!s) return;
  g_open.erase(std::remove(g_open.begin(), g_open.end(), s), g_open.end());
  destroy(s);
}

void SMACKTOBUFFER(Smack* s, uint32_t left, uint32_t top, uint32_t pitch, uint32_t height,
                   void* buffer, uint32_t) {
  if (!s) return;
  SmackState& st = *s->state;
  cut_sound(st);
  st.target = buffer ? Target::Buffer : Target::None;
  st.buffer = static_cast<uint8_t*>(buffer);
  st.left = left;
  st.top = top;
  st.pitch = pitch;
  st.rows = height;
}

void SMACKTOSCREEN(Smack* s, uint32_t left, uint32_t top, uint32_t bytes_per_scan, const void*,
                   const void*) {
  if (!s) return;
  SmackState& st = *s->state;
  cut_sound(st);
  st.target = Target::Screen;
  st.buffer = nullptr;
  st.left = left;
  st.top = top;
  st.pitch = bytes_per_scan;
  st.rows = 0;
}

uint32_t SMACKDOFRAME(Smack* s) {
  if (!s) return 0;
  SmackState& st = *s->state;
  st.shown = true;
  if (s->Frames == 0) return 0;
  queue_sound(st);
  if (g_draw_log) g_draw_log->push_back({s->Width, s->FrameNum + 1});
  if (st.target == Target::Buffer) {
    blit(*s, st.buffer, st.left, st.top, st.pitch, st.rows);
  } else if (st.target == Target::Screen && st.pitch > 0) {
    uint64_t rows = kVramSize / st.pitch;
    if (display_is_graphics()) rows = std::min<uint64_t>(rows, uint64_t(display_height()));
    blit(*s, display_vram_mut(), st.left, st.top, st.pitch, rows);
    display_vram_changed();
  }
  st.rect_pending = st.target != Target::None;
  return 0;
}

void SMACKNEXTFRAME(Smack* s) {
  if (!s) return;
  SmackState& st = *s->state;
  uint64_t now = clock_now_ns();
  uint64_t due = st.due_ns + st.period_ns;
  st.due_ns = now >= due ? now + st.period_ns : due;   // late by a whole period: start afresh
  st.shown = false;
  s->NewPalette = 0;
  if (s->Frames <= 1) {   // a still (or nothing): its one frame is already decoded
    s->NewPalette = 1;
    st.sound_queued = false;   // and its sound plays again with it
    return;
  }
  if (s->FrameNum + 1 >= s->Frames) {
    uint64_t keep = st.due_ns;
    rewind(*s);
    st.due_ns = keep;
    return;
  }
  ++s->FrameNum;
  decode_frame(*s, s->FrameNum);
}

uint32_t SMACKWAIT(Smack* s) {
  if (!s) return 0;
  if (!clock_in_handler()) clock_poll();
  return clock_now_ns() >= due_time(*s->state) ? 0 : 1;
}

void SMACKGOTO(Smack* s, uint32_t frame) {
  if (!s) return;
  cut_sound(*s->state);
  rewind(*s);
  uint32_t target = s->Frames ? std::min(std::max(frame, 1u), s->Frames) - 1 : 0;
  while (s->FrameNum < target) {
    ++s->FrameNum;
    decode_frame(*s, s->FrameNum);
  }
  s->NewPalette = 1;
  s->state->due_ns = clock_now_ns();
}

void video_record_draws(std::vector<VideoDraw>* log) { g_draw_log = log; }

uint64_t video_next_due_ns() {
  uint64_t now = clock_now_ns(), next = UINT64_MAX;
  for (const Smack* s : g_open) {
    uint64_t due = due_time(*s->state);
    if (due > now) next = std::min(next, due);
  }
  return next;
}

void SMACKVOLUMEPAN(Smack* s, uint32_t, uint32_t volume, uint32_t pan) {
  if (!s) return;
  s->state->volume = volume;
  s->state->pan = pan;
  for (SmackTrack& t : s->state->tracks)
    if (t.out) sound_stream_set_volume(t.out, mixer_volume(volume), mixer_pan(pan));
}

uint32_t smack_volume(const Smack* s) { return s ? s->state->volume : 0; }
uint32_t smack_pan(const Smack* s) { return s ? s->state->pan : 0; }

void SMACKSOUNDUSEMSS(int32_t driver, uint32_t timer_rate) {
  g_sound_driver = driver;
  g_sound_timer_rate = timer_rate;
}

void MSSLiteStart() {
  if (g_lite_starts++ == 0) {
    AIL_startup();
    SMACKSOUNDUSEMSS(0, 0);
  }
}

void MSSLiteStop() {
  if (g_lite_starts == 0 || --g_lite_starts > 0) return;
  g_sound_driver = 0;
  AIL_shutdown();
}

uint32_t SMACKTOBUFFERRECT(Smack* s, uint32_t) {
  if (!s || !s->state->rect_pending) return 0;
  SmackState& st = *s->state;
  st.rect_pending = false;
  s->LastRectX = st.left;
  s->LastRectY = st.top;
  s->LastRectW = s->Width;
  s->LastRectH = s->Height;
  return 1;
}

uint32_t SVGADETECT(uint32_t vesa) {
  g_vesa_listed = vesa != 0;
  return 1;
}

uint32_t SVGASETUP(uint32_t width, uint32_t height) {
  g_chosen = nullptr;
  for (const ModeChoice& m : kChoices)
    if (offered(m) && m.width >= width && m.height >= height) {
      g_chosen = &m;
      return 1;
    }
  return 0;
}

void SVGASETGRAPH() {
  if (!g_chosen) return;
  RealModeRegs r{};
  if (g_chosen->vesa) {
    r.eax = 0x4F02;
    r.ebx = g_chosen->number;
  } else {
    r.eax = g_chosen->number;
  }
  display_int10(r);
}

void SVGASETTEXT() {
  RealModeRegs r{};
  r.eax = 0x0003;
  display_int10(r);
}

uint32_t SVGABYTESPS() { return g_chosen ? g_chosen->width : 0; }
const void* SVGAWINTBL() { return g_window_table; }
const void* SVGASETBANK() { return g_set_bank; }

void SVGASetPalette(const uint8_t* palette768) {
  if (!palette768) return;
  for (int i = 0; i < 256; ++i)
    display_dac_set(i, palette768[3 * i] >> 2, palette768[3 * i + 1] >> 2, palette768[3 * i + 2] >> 2);
}

void SVGACLEAR(uint32_t colour) {
  if (!display_is_graphics()) return;
  uint8_t* vram = display_vram_mut();
  size_t n = std::min<size_t>(size_t(display_pitch()) * size_t(display_height()), kVramSize);
  std::memset(vram, int(colour & 0xFF), n);
  display_vram_changed();
}

void SVGABlit(const uint8_t* src, uint32_t x, uint32_t y, uint32_t width, uint32_t height,
              uint32_t src_pitch, uint32_t dest_x, uint32_t dest_y) {
  if (!src || !display_is_graphics()) return;
  uint64_t pitch = uint64_t(display_pitch()), rows = uint64_t(display_height());
  if (dest_x >= pitch || dest_y >= rows) return;
  uint64_t w = std::min<uint64_t>(width, pitch - dest_x);
  uint64_t h = std::min<uint64_t>(height, rows - dest_y);
  uint8_t* vram = display_vram_mut();
  for (uint64_t r = 0; r < h; ++r)
    std::memcpy(vram + (dest_y + r) * pitch + dest_x, src + (y + r) * uint64_t(src_pitch) + x, size_t(w));
  display_vram_changed();
}
