// The sdl host: a resizable window that shows the current mode as a 4:3 picture with black bars,
// scaled by the largest whole multiple and smoothed only over the remainder; the pointer captured
// in relative mode; waits that sleep until the next due event.
//
// The picture goes through an accelerated renderer where the machine has a graphics processor.
// Where the only accelerated renderer is a software rasterizer (a machine without one), that
// renderer costs far more than the picture: a thread per core and tens of megabytes. There the
// host writes the enlarged picture into the window's own surface itself, and only the rows that
// changed.
//
// The host keeps a few keys for itself, never passed to the programs (none of which reads them):
// Alt+F12 releases the captured pointer (a click in the window captures it again, and that click
// is not passed on either), Alt+Enter toggles desktop fullscreen. An Alt press is held back until
// the next key shows whether it begins one of these combinations.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(VORLIX_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#define VORLIX_X11_DIRECT 1
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/config.h"
#include "platform/display.h"
#include "platform/host.h"
#include "platform/lowmem.h"
#include "platform/platform.h"
#include "platform/scheduler.h"
#include "platform/window_picture.h"

namespace {

// SDL scancodes (USB usage ids) to set-1 make codes; extended keys carry the E0h prefix.
struct KeyMap { SDL_Scancode sc; uint8_t code; bool ext; };
constexpr KeyMap kKeys[] = {
    {SDL_SCANCODE_ESCAPE, 0x01, false}, {SDL_SCANCODE_1, 0x02, false}, {SDL_SCANCODE_2, 0x03, false},
    {SDL_SCANCODE_3, 0x04, false}, {SDL_SCANCODE_4, 0x05, false}, {SDL_SCANCODE_5, 0x06, false},
    {SDL_SCANCODE_6, 0x07, false}, {SDL_SCANCODE_7, 0x08, false}, {SDL_SCANCODE_8, 0x09, false},
    {SDL_SCANCODE_9, 0x0A, false}, {SDL_SCANCODE_0, 0x0B, false}, {SDL_SCANCODE_MINUS, 0x0C, false},
    {SDL_SCANCODE_EQUALS, 0x0D, false}, {SDL_SCANCODE_BACKSPACE, 0x0E, false},
    {SDL_SCANCODE_TAB, 0x0F, false}, {SDL_SCANCODE_Q, 0x10, false}, {SDL_SCANCODE_W, 0x11, false},
    {SDL_SCANCODE_E, 0x12, false}, {SDL_SCANCODE_R, 0x13, false}, {SDL_SCANCODE_T, 0x14, false},
    {SDL_SCANCODE_Y, 0x15, false}, {SDL_SCANCODE_U, 0x16, false}, {SDL_SCANCODE_I, 0x17, false},
    {SDL_SCANCODE_O, 0x18, false}, {SDL_SCANCODE_P, 0x19, false},
    {SDL_SCANCODE_LEFTBRACKET, 0x1A, false}, {SDL_SCANCODE_RIGHTBRACKET, 0x1B, false},
    {SDL_SCANCODE_RETURN, 0x1C, false}, {SDL_SCANCODE_LCTRL, 0x1D, false},
    {SDL_SCANCODE_A, 0x1E, false}, {SDL_SCANCODE_S, 0x1F, false}, {SDL_SCANCODE_D, 0x20, false},
    {SDL_SCANCODE_F, 0x21, false}, {SDL_SCANCODE_G, 0x22, false}, {SDL_SCANCODE_H, 0x23, false},
    {SDL_SCANCODE_J, 0x24, false}, {SDL_SCANCODE_K, 0x25, false}, {SDL_SCANCODE_L, 0x26, false},
    {SDL_SCANCODE_SEMICOLON, 0x27, false}, {SDL_SCANCODE_APOSTROPHE, 0x28, false},
    {SDL_SCANCODE_GRAVE, 0x29, false}, {SDL_SCANCODE_LSHIFT, 0x2A, false},
    {SDL_SCANCODE_BACKSLASH, 0x2B, false}, {SDL_SCANCODE_Z, 0x2C, false},
    {SDL_SCANCODE_X, 0x2D, false}, {SDL_SCANCODE_C, 0x2E, false}, {SDL_SCANCODE_V, 0x2F, false},
    {SDL_SCANCODE_B, 0x30, false}, {SDL_SCANCODE_N, 0x31, false}, {SDL_SCANCODE_M, 0x32, false},
    {SDL_SCANCODE_COMMA, 0x33, false}, {SDL_SCANCODE_PERIOD, 0x34, false},
    {SDL_SCANCODE_SLASH, 0x35, false}, {SDL_SCANCODE_RSHIFT, 0x36, false},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37, false}, {SDL_SCANCODE_LALT, 0x38, false},
    {SDL_SCANCODE_SPACE, 0x39, false}, {SDL_SCANCODE_CAPSLOCK, 0x3A, false},
    {SDL_SCANCODE_F1, 0x3B, false}, {SDL_SCANCODE_F2, 0x3C, false}, {SDL_SCANCODE_F3, 0x3D, false},
    {SDL_SCANCODE_F4, 0x3E, false}, {SDL_SCANCODE_F5, 0x3F, false}, {SDL_SCANCODE_F6, 0x40, false},
    {SDL_SCANCODE_F7, 0x41, false}, {SDL_SCANCODE_F8, 0x42, false}, {SDL_SCANCODE_F9, 0x43, false},
    {SDL_SCANCODE_F10, 0x44, false}, {SDL_SCANCODE_SCROLLLOCK, 0x46, false},
    {SDL_SCANCODE_F11, 0x57, false},
    {SDL_SCANCODE_F12, 0x58, false}, {SDL_SCANCODE_KP_7, 0x47, false},
    {SDL_SCANCODE_KP_8, 0x48, false}, {SDL_SCANCODE_KP_9, 0x49, false},
    {SDL_SCANCODE_KP_MINUS, 0x4A, false}, {SDL_SCANCODE_KP_4, 0x4B, false},
    {SDL_SCANCODE_KP_5, 0x4C, false}, {SDL_SCANCODE_KP_6, 0x4D, false},
    {SDL_SCANCODE_KP_PLUS, 0x4E, false}, {SDL_SCANCODE_KP_1, 0x4F, false},
    {SDL_SCANCODE_KP_2, 0x50, false}, {SDL_SCANCODE_KP_3, 0x51, false},
    {SDL_SCANCODE_KP_0, 0x52, false}, {SDL_SCANCODE_KP_PERIOD, 0x53, false},
    {SDL_SCANCODE_KP_ENTER, 0x1C, true}, {SDL_SCANCODE_RCTRL, 0x1D, true},
    {SDL_SCANCODE_KP_DIVIDE, 0x35, true}, {SDL_SCANCODE_RALT, 0x38, true},
    {SDL_SCANCODE_HOME, 0x47, true}, {SDL_SCANCODE_UP, 0x48, true},
    {SDL_SCANCODE_PAGEUP, 0x49, true}, {SDL_SCANCODE_LEFT, 0x4B, true},
    {SDL_SCANCODE_RIGHT, 0x4D, true}, {SDL_SCANCODE_END, 0x4F, true},
    {SDL_SCANCODE_DOWN, 0x50, true}, {SDL_SCANCODE_PAGEDOWN, 0x51, true},
    {SDL_SCANCODE_INSERT, 0x52, true}, {SDL_SCANCODE_DELETE, 0x53, true},
};

constexpr int kPictureW = 640, kPictureH = 480;   // every mode is shown as this 4:3 picture
constexpr uint64_t kPumpIntervalNs = 2'000'000;
constexpr uint64_t kPumpMaxNs = 50'000'000;   // events not tied to the window system still come
// How often an absolute pointer's place is read: 50 times a second while it moves (it moved in
// the last second), 10 times a second while it rests, since each reading waits for the server.
constexpr uint64_t kPointerQueryNs = 20'000'000;
constexpr uint64_t kPointerIdleQueryNs = 100'000'000;
constexpr uint64_t kPointerActiveNs = 1'000'000'000;
constexpr int kAltIdx = 0x38, kRightAltIdx = 0x38 + 128;

int key_index(const KeyMap& k) { return k.code + (k.ext ? 128 : 0); }

// SDL falls back to drivers that draw nowhere when there is no display; only a user who names
// one of them in SDL_VIDEODRIVER gets it.
bool invisible_driver_unasked(const char* driver) {
  if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0))
    return false;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return !asked || !std::strstr(asked, driver);
}

// Whether the accelerated renderer would be a software rasterizer. Asked in a child process,
// since a rasterizer once loaded keeps its threads and memory for the life of the process; a
// child that cannot tell counts as no graphics processor, as does one that takes too long.
bool gl_is_software() {
  int fds[2];
  if (::pipe(fds) != 0) return true;
  std::fflush(nullptr);
  pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return true;
  }
  if (pid == 0) {
    ::close(fds[0]);
    std::string name;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
      SDL_Window* w = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
      SDL_GLContext gl = w ? SDL_GL_CreateContext(w) : nullptr;
      using GetString = const unsigned char* (*)(unsigned);
      auto get = gl ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
      const unsigned char* r = get ? get(0x1F01 /* GL_RENDERER */) : nullptr;
      if (r) name = reinterpret_cast<const char*>(r);
    }
    if (!name.empty()) (void)!::write(fds[1], name.data(), name.size());
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string name;
  char buf[256];
  for (;;) {
    pollfd p{fds[0], POLLIN, 0};
    if (::poll(&p, 1, 10'000) <= 0) break;
    ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    name.append(buf, size_t(n));
  }
  ::close(fds[0]);
  ::kill(pid, SIGKILL);   // gone already, unless it hung
  while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
  std::string lower;
  for (char c : name) lower += char(std::tolower(static_cast<unsigned char>(c)));
  return name.empty() || lower.find("llvmpipe") != std::string::npos ||
         lower.find("softpipe") != std::string::npos || lower.find("software") != std::string::npos ||
         lower.find("swrast") != std::string::npos;
}

// Linear blend of two 32-bit pixels with 8-bit channels, `w` of 256 towards `b`.
inline uint32_t blend(uint32_t a, uint32_t b, uint32_t w) {
  uint32_t lo = (((a & 0x00FF00FFu) * (256 - w) + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
  uint32_t hi = (((a >> 8) & 0x00FF00FFu) * (256 - w) + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
  return lo | hi;
}

}  // namespace

// Where an output pixel of a sharp enlargement samples: the mode's pixels are repeated by the
// largest whole factor that fits, and that enlarged picture is sampled linearly at the output
// pixel's centre, so only the edges between pixels are blended.
std::vector<ScaleTap> sharp_scale_taps(int from, int to) {
  std::vector<ScaleTap> taps(size_t(std::max(to, 0)));
  if (from <= 0 || to <= 0) return taps;
  const int64_t factor = std::max(1, to / from), enlarged = factor * from;
  for (int x = 0; x < to; ++x) {
    // The centre of output pixel x in enlarged pixels, less half a pixel, in 256ths.
    int64_t pos = (int64_t(2 * x + 1) * enlarged * 256) / (2 * int64_t(to)) - 128;
    int64_t i = pos >= 0 ? pos / 256 : -((-pos + 255) / 256);
    int64_t frac = pos - i * 256;
    if (i < 0) { i = 0; frac = 0; }
    if (i >= enlarged - 1) { i = enlarged - 1; frac = 0; }
    ScaleTap& t = taps[size_t(x)];
    t.a = int32_t(i / factor);
    t.b = int32_t(std::min<int64_t>(i + 1, enlarged - 1) / factor);
    t.w = t.a == t.b ? 0 : int32_t(frac);
    if (t.w == 0) t.b = t.a;
  }
  return taps;
}

namespace {

[[noreturn]] void refuse_no_display() {
  platform_log("no display: start the game from a desktop session, or use VORLIX_HOST=headless");
  SDL_Quit();
  platform_exit(2);
}

class SdlHost final : public Host {
 public:
  SdlHost() : start_(std::chrono::steady_clock::now()) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    bool no_display = !(display && *display) && !(wayland && *wayland);
    // A renderer the user names through SDL_RENDER_DRIVER is used as it is; otherwise, under
    // X11, the window's own surface (an image shared with the server) stands in for a software
    // rasterizer. The question is asked before this process opens its own connection.
    const char* asked = std::getenv("SDL_RENDER_DRIVER");
    const bool software_gl = !(asked && *asked) && display && *display && gl_is_software();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      if (no_display) refuse_no_display();
      platform_log("cannot start SDL: %s", SDL_GetError());
      platform_exit(1);
    }
    if (invisible_driver_unasked(SDL_GetCurrentVideoDriver())) refuse_no_display();
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool use_surface = software_gl && driver && std::strcmp(driver, "x11") == 0;

    // The largest whole multiple of the picture that fits the desktop (less a title bar).
    int scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
      scale = std::max(1, std::min(usable.w / kPictureW, (usable.h - 40) / kPictureH));
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (platform_config().fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Vorlix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kPictureW * scale, kPictureH * scale, flags);
    if (!window_) {
      platform_log("cannot open a window: %s", SDL_GetError());
      platform_exit(1);
    }
    SDL_SetWindowMinimumSize(window_, kPictureW / 2, kPictureH / 2);
    if (use_surface && SDL_BITSPERPIXEL(SDL_GetWindowPixelFormat(window_)) >= 24 &&
        SDL_BYTESPERPIXEL(SDL_GetWindowPixelFormat(window_)) == 4) {
      // The window system's own image of the window, not one SDL would draw through a renderer.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      surface_mode_ = SDL_GetWindowSurface(window_) != nullptr;
    }
    if (!surface_mode_) {
      // An accelerated renderer where there is one; SDL's software renderer otherwise.
      if (!use_surface) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
      if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
      if (!renderer_) {
        platform_log("cannot create a renderer: %s", SDL_GetError());
        platform_exit(1);
      }
      SDL_RendererInfo info;
      // OpenGL counts rows from the bottom of the window as the window system really has it.
      gl_rows_from_bottom_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
                             std::strncmp(info.name, "opengl", 6) == 0;
    }
#ifdef VORLIX_X11_DIRECT
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (SDL_GetWindowWMInfo(window_, &wm) && wm.subsystem == SDL_SYSWM_X11) {
      x_display_ = wm.info.x11.display;
      x_window_ = wm.info.x11.window;
    }
#endif
    capture(true);
    start_ = std::chrono::steady_clock::now();   // time starts once the window is up
  }

  bool headless() const override { return false; }

  uint64_t now_ns() override {
    return uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now() - start_).count());
  }

  void pump(std::vector<InputEvent>& out) override {
    // Programs reach an interrupt point hundreds of times a second; asking the window system
    // each time is most of what an idle program costs. It is asked after a wait that input
    // ended, and otherwise at most every 2 ms, not counting a wait that simply ran out.
    uint64_t t = now_ns();
    absolute_motion(out, t);
    if (!input_woke_ && t - last_pump_ns_ < kPumpIntervalNs && t - last_real_pump_ns_ < kPumpMaxNs)
      return;
    input_woke_ = false;
    last_pump_ns_ = last_real_pump_ns_ = t;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          sched_request_quit();
          break;
        case SDL_MOUSEMOTION:
          if (!captured_ || e.motion.which == SDL_TOUCH_MOUSEID) break;
          if (e.motion.xrel || e.motion.yrel) relative_seen_ = true;
          motion(out, t, e.motion.xrel, e.motion.yrel);
          break;
        case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP:
          button(out, t, e.button);
          break;
        case SDL_KEYDOWN: case SDL_KEYUP:
          if (e.key.repeat) break;   // the virtual keyboard makes its own typematic repeat
          for (const KeyMap& k : kKeys)
            if (k.sc == e.key.keysym.scancode) {
              key(out, t, k, e.type == SDL_KEYDOWN);
              break;
            }
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            focused_ = false;
            recapture_on_focus_ = captured_;
            capture(false);
            release_all(out, t);
          } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            focused_ = true;
            if (recapture_on_focus_) capture(true);
          } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                     e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                     e.window.event == SDL_WINDOWEVENT_RESIZED) {
            picture_.show_all();
            size_known_ = false;
          }
          break;
        default:
          break;
      }
    }
  }

  void wait_until(uint64_t t) override {
    uint64_t now = now_ns();
    if (t <= now) return;
    // Sleep, waking early when input arrives. Rounding up keeps an idle program from spinning;
    // a wake-up up to a millisecond late is invisible at these rates.
    uint64_t ms = (t - now + 999'999) / 1'000'000;
    int timeout = int(std::min<uint64_t>(ms, 20));
    uint64_t before = now_ns();
    bool woke = false;
#ifdef VORLIX_X11_DIRECT
    // Under X11 the wait is a poll of the connection alone: SDL's own wait asks the server for
    // events twice on every wake-up, which is most of an idle program's cost at a few hundred
    // wake-ups a second. Anything already queued ends the wait at once.
    if (x_display_) {
      if (XEventsQueued(x_display_, QueuedAlready) > 0 || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
        woke = true;
      } else {
        XFlush(x_display_);
        pollfd p{ConnectionNumber(x_display_), POLLIN, 0};
        woke = poll(&p, 1, timeout) > 0;
      }
    } else
#endif
    woke = SDL_WaitEventTimeout(nullptr, timeout) != 0;
    if (woke) input_woke_ = true;
    else last_pump_ns_ += now_ns() - before;   // nothing arrived while waiting
  }

  void refresh() override {
    // An unchanged picture (same mode, video memory or text screen, DAC) is not converted or
    // shown again: that work is what an idle program would otherwise spend its time on.
    // Otherwise only the band of rows that changed is converted and shown again.
    Pixel32 px;   // the renderer's texture format, or the window surface's
    if (surface_mode_) {
      SDL_Surface* surface = SDL_GetWindowSurface(window_);
      if (!surface) return;
      px = Pixel32{surface->format->Rshift, surface->format->Gshift, surface->format->Bshift};
    }
    picture_.refresh(px, [&](const PictureRows& rows) {
      const int w = picture_.width(), h = picture_.height();
      const bool resized = w != tex_w_ || h != tex_h_;
      tex_w_ = w;
      tex_h_ = h;
      if (surface_mode_) return present_surface(rows.full || resized, rows.first, rows.last);
      if (!texture_ || resized) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     w, h);
        if (texture_) SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
      }
      if (!texture_) return false;
      SDL_Rect band{0, rows.first, w, rows.last - rows.first};
      if (SDL_UpdateTexture(texture_, &band, picture_.pixels() + size_t(rows.first) * w, w * 4) != 0)
        return false;
      present();
      return true;
    });
  }

  void shutdown() override {
    if (sharp_) SDL_DestroyTexture(sharp_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    sharp_ = nullptr; texture_ = nullptr; renderer_ = nullptr; window_ = nullptr;
    SDL_Quit();
  }

 private:
  // The size the window really has, in pixels. Without a window manager a switch to fullscreen
  // changes nothing but SDL's idea of the size, so under X11 the window system is asked (once
  // after each change).
  void output_size(int& ow, int& oh) {
    ow = kPictureW;
    oh = kPictureH;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    else SDL_GetWindowSizeInPixels(window_, &ow, &oh);
#ifdef VORLIX_X11_DIRECT
    if (x_display_) {
      if (!size_known_) {
        XWindowAttributes a;
        if (XGetWindowAttributes(x_display_, x_window_, &a)) {
          real_w_ = a.width;
          real_h_ = a.height;
        } else {
          real_w_ = real_h_ = 0;
        }
        size_known_ = true;
      }
      // On a high-density screen SDL counts in pixels of its own; only a plain window is mended.
      int pw = 0, ph = 0;
      SDL_GetWindowSize(window_, &pw, &ph);
      if (real_w_ > 0 && real_h_ > 0 && pw == ow && ph == oh) {
        ow = real_w_;
        oh = real_h_;
      }
    }
#endif
  }

  // The picture's place in the window: the largest 4:3 rectangle, centred.
  SDL_Rect picture_rect() {
    int ow = 0, oh = 0;
    output_size(ow, oh);
    SDL_Rect r;
    if (int64_t(ow) * 3 >= int64_t(oh) * 4) { r.h = oh; r.w = oh * 4 / 3; }
    else { r.w = ow; r.h = ow * 3 / 4; }
    r.x = (ow - r.w) / 2;
    r.y = (oh - r.h) / 2;
    return r;
  }

  // Sharp scaling: the mode's pixels are first repeated by the largest whole factors that fit
  // the picture rectangle, and only that enlarged picture is smoothed to the rectangle's size,
  // so every pixel comes out the same size and only their edges are blended.
  void present() {
    SDL_Rect dst = picture_rect();
    if (gl_rows_from_bottom_) {
      // SDL places rows from the bottom of the size it believes the window has.
      int ow = 0, oh = 0, rw = 0, rh = 0;
      SDL_GetRendererOutputSize(renderer_, &ow, &oh);
      output_size(rw, rh);
      dst.y += oh - rh;
    }
    int fx = std::max(1, dst.w / tex_w_), fy = std::max(1, dst.h / tex_h_);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    bool whole = fx * tex_w_ == dst.w && fy * tex_h_ == dst.h;
    if (!whole && (fx > 1 || fy > 1)) {
      if (!sharp_ || fx * tex_w_ != sharp_w_ || fy * tex_h_ != sharp_h_) {
        if (sharp_) SDL_DestroyTexture(sharp_);
        sharp_w_ = fx * tex_w_;
        sharp_h_ = fy * tex_h_;
        sharp_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   sharp_w_, sharp_h_);
        if (sharp_) SDL_SetTextureScaleMode(sharp_, SDL_ScaleModeLinear);
      }
      if (sharp_ && SDL_SetRenderTarget(renderer_, sharp_) == 0) {
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, sharp_, nullptr, &dst);
        SDL_RenderPresent(renderer_);
        return;
      }
    }
    SDL_SetTextureScaleMode(texture_, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    SDL_RenderPresent(renderer_);
  }

  // The enlarged picture written into the window's surface: the rows of output that show the
  // picture's rows first..last (all of it, with the black bars, when `full`). Returns whether the
  // window shows them.
  bool present_surface(bool full, int first, int last) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || tex_w_ <= 0 || tex_h_ <= 0) return false;
    SDL_Rect dst = picture_rect();
    // The surface may be smaller or larger than the window really is; draw within both.
    dst.w = std::min(dst.w, surface->w - dst.x);
    dst.h = std::min(dst.h, surface->h - dst.y);
    if (dst.w <= 0 || dst.h <= 0) return false;
    if (dst.w != layout_.w || dst.h != layout_.h || dst.x != layout_.x || dst.y != layout_.y ||
        tex_w_ != layout_src_w_ || tex_h_ != layout_src_h_) {
      layout_ = dst;
      layout_src_w_ = tex_w_;
      layout_src_h_ = tex_h_;
      cols_ = sharp_scale_taps(tex_w_, dst.w);
      cols_factor_ = dst.w % tex_w_ == 0 ? dst.w / tex_w_ : 0;
      rows_ = sharp_scale_taps(tex_h_, dst.h);
      line_a_.resize(size_t(dst.w));
      line_b_.resize(size_t(dst.w));
      full = true;
    }
    if (full) {
      SDL_FillRect(surface, nullptr, 0);
      first = 0;
      last = tex_h_;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    auto scale_row = [&](int y, uint32_t* out) {
      const uint32_t* in = picture_.pixels() + size_t(y) * tex_w_;
      if (cols_factor_ == 2) {   // the usual window: every pixel twice
        for (int x = 0; x < tex_w_; ++x) out[2 * x] = out[2 * x + 1] = in[x];
        return;
      }
      for (size_t x = 0; x < cols_.size(); ++x) {
        const ScaleTap& t = cols_[x];
        out[x] = t.w ? blend(in[t.a], in[t.b], uint32_t(t.w)) : in[t.a];
      }
    };
    int top = -1, bottom = -1;
    const uint32_t* previous = nullptr;
    const ScaleTap* previous_tap = nullptr;
    for (int y = 0; y < dst.h; ++y) {
      const ScaleTap& t = rows_[size_t(y)];
      if (t.b < first || t.a >= last) continue;   // rows outside the change stay as they are
      auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                              size_t(dst.y + y) * surface->pitch) + dst.x;
      if (previous && previous_tap->a == t.a && previous_tap->b == t.b && previous_tap->w == t.w) {
        std::copy(previous, previous + dst.w, out);
      } else if (t.w == 0) {
        scale_row(t.a, out);
      } else {
        scale_row(t.a, line_a_.data());
        scale_row(t.b, line_b_.data());
        for (int x = 0; x < dst.w; ++x) out[x] = blend(line_a_[size_t(x)], line_b_[size_t(x)], uint32_t(t.w));
      }
      previous = out;
      previous_tap = &t;
      if (top < 0) top = y;
      bottom = y + 1;
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (full) return SDL_UpdateWindowSurface(window_) == 0;
    if (top < 0) return true;
    SDL_Rect band{dst.x, dst.y + top, dst.w, bottom - top};
    return SDL_UpdateWindowSurfaceRects(window_, &band, 1) == 0;
  }

  // The title shows the host's keys while the pointer is captured (and what Alt+Enter would do),
  // and how to capture it while it is not.
  void update_title() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    std::string title = "Vorlix";
    if (!captured_) title += " (click in the picture to capture the pointer)";
    else title += full ? " (Alt+F12 releases the pointer, Alt+Enter leaves fullscreen)"
                       : " (Alt+F12 releases the pointer, Alt+Enter: fullscreen)";
    SDL_SetWindowTitle(window_, title.c_str());
  }

  void capture(bool on) {
    captured_ = on;
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(on ? SDL_DISABLE : SDL_ENABLE);
    have_absolute_ = false;   // the pointer's place before a capture is no motion
    abs_dx_ = abs_dy_ = 0;
    update_title();
  }

  // Motion in window pixels becomes motion in picture pixels, the remainder carried over.
  void motion(std::vector<InputEvent>& out, uint64_t t, int dx, int dy) {
    SDL_Rect r = picture_rect();
    int pw = 0, ph = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &pw, &ph);
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    else SDL_GetWindowSizeInPixels(window_, &ow, &oh);
    // Window coordinates to output pixels (they differ on high-density screens).
    int64_t wx = pw > 0 ? int64_t(r.w) * pw / std::max(ow, 1) : r.w;
    int64_t wy = ph > 0 ? int64_t(r.h) * ph / std::max(oh, 1) : r.h;
    frac_x_ += int64_t(dx) * kPictureW;
    frac_y_ += int64_t(dy) * kPictureH;
    int64_t mx = frac_x_ / std::max<int64_t>(wx, 1), my = frac_y_ / std::max<int64_t>(wy, 1);
    frac_x_ -= mx * std::max<int64_t>(wx, 1);
    frac_y_ -= my * std::max<int64_t>(wy, 1);
    if (!mx && !my) return;
    InputEvent ev;
    ev.t_ns = t;
    ev.kind = InputEvent::Kind::MouseMove;
    ev.a = int32_t(std::clamp<int64_t>(mx, -32768, 32767));
    ev.b = int32_t(std::clamp<int64_t>(my, -32768, 32767));
    out.push_back(ev);
  }

  // An absolute pointer (a remote desktop, some virtual machines) gives no relative motion while
  // captured. Until relative motion has been seen, the change of the pointer's place in the
  // window, read from the window system, stands in for it. A change is passed on at the next
  // reading, and dropped when relative motion came meanwhile: a mouse that moves the pointer
  // also reports the move as relative motion, a little after.
  void absolute_motion(std::vector<InputEvent>& out, uint64_t t) {
#ifdef VORLIX_X11_DIRECT
    if (!captured_ || relative_seen_ || !x_display_) return;
    uint64_t every = t - abs_moved_t_ < kPointerActiveNs ? kPointerQueryNs : kPointerIdleQueryNs;
    if (have_absolute_ && t - abs_t_ < every) return;
    abs_t_ = t;
    if (abs_dx_ || abs_dy_) motion(out, t, abs_dx_, abs_dy_);
    abs_dx_ = abs_dy_ = 0;
    Window root, child;
    int rx = 0, ry = 0, x = 0, y = 0;
    unsigned mask = 0;
    if (!XQueryPointer(x_display_, x_window_, &root, &child, &rx, &ry, &x, &y, &mask)) return;
    if (have_absolute_) {
      abs_dx_ = x - abs_x_;
      abs_dy_ = y - abs_y_;
      if (abs_dx_ || abs_dy_) abs_moved_t_ = t;
    }
    abs_x_ = x;
    abs_y_ = y;
    have_absolute_ = true;
#else
    (void)out; (void)t;
#endif
  }

  void button(std::vector<InputEvent>& out, uint64_t t, const SDL_MouseButtonEvent& b) {
    if (b.button != SDL_BUTTON_LEFT && b.button != SDL_BUTTON_RIGHT) return;
    int n = b.button == SDL_BUTTON_LEFT ? 0 : 1;
    unsigned bit = 1u << n;
    bool down = b.state == SDL_PRESSED;
    if (!captured_) {   // a click in the window captures the pointer and goes no further
      if (down && focused_) {
        capture(true);
        swallow_buttons_ |= bit;
      }
      return;
    }
    if (!down && (swallow_buttons_ & bit)) {
      swallow_buttons_ &= ~bit;
      return;
    }
    if (down == bool(buttons_ & bit)) return;
    if (down) buttons_ |= bit; else buttons_ &= ~bit;
    InputEvent ev;
    ev.t_ns = t;
    ev.kind = InputEvent::Kind::MouseButton;
    ev.a = n;
    ev.b = down;
    out.push_back(ev);
  }

  void send_key(std::vector<InputEvent>& out, uint64_t t, int idx, bool down) {
    if (held_[idx] == down) return;   // nothing the program saw go down is released twice
    held_[idx] = down;
    InputEvent ev;
    ev.t_ns = t;
    ev.kind = InputEvent::Kind::Key;
    ev.a = idx & 0x7F;
    ev.extended = idx >= 128;
    ev.b = down;
    out.push_back(ev);
  }

  void flush_alt(std::vector<InputEvent>& out) {
    if (pending_alt_ < 0) return;
    send_key(out, pending_alt_t_, pending_alt_, true);
    pending_alt_ = -1;
  }

  void key(std::vector<InputEvent>& out, uint64_t t, const KeyMap& k, bool down) {
    int idx = key_index(k);
    bool alt = idx == kAltIdx || idx == kRightAltIdx;
    if (!down) {
      if (alt) alt_down_[idx == kRightAltIdx] = false;
      if (swallowed_[idx]) {
        swallowed_[idx] = false;
        if (pending_alt_ == idx) pending_alt_ = -1;
        return;
      }
      if (pending_alt_ == idx) flush_alt(out);
      send_key(out, t, idx, false);
      return;
    }
    if (alt) {
      flush_alt(out);   // the other Alt, if it was waiting
      alt_down_[idx == kRightAltIdx] = true;
      pending_alt_ = idx;
      pending_alt_t_ = t;
      return;
    }
    bool combination = (alt_down_[0] || alt_down_[1]) &&
                       (k.sc == SDL_SCANCODE_F12 || k.sc == SDL_SCANCODE_RETURN);
    if (combination) {
      swallowed_[idx] = true;
      if (pending_alt_ >= 0) {   // the Alt that began it never reaches the program either
        swallowed_[pending_alt_] = true;
        pending_alt_ = -1;
      }
      if (k.sc == SDL_SCANCODE_F12) {
        if (captured_) {
          capture(false);
          recapture_on_focus_ = false;
          release_buttons(out, t);
        }
      } else {
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        picture_.show_all();
        size_known_ = false;   // the window may or may not have followed
        update_title();
      }
      return;
    }
    flush_alt(out);
    send_key(out, t, idx, true);
  }

  void release_buttons(std::vector<InputEvent>& out, uint64_t t) {
    for (int b = 0; b < 2; ++b) {
      if (!(buttons_ & (1u << b))) continue;
      InputEvent ev;
      ev.t_ns = t;
      ev.kind = InputEvent::Kind::MouseButton;
      ev.a = b;
      ev.b = 0;
      out.push_back(ev);
    }
    buttons_ = 0;
    swallow_buttons_ = 0;
  }

  // Focus lost: every held key and button is released, so nothing stays stuck.
  void release_all(std::vector<InputEvent>& out, uint64_t t) {
    pending_alt_ = -1;
    alt_down_[0] = alt_down_[1] = false;
    for (int i = 0; i < 256; ++i) {
      swallowed_[i] = false;
      send_key(out, t, i, false);
    }
    release_buttons(out, t);
  }

  std::chrono::steady_clock::time_point start_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;   // the mode's pixels
  SDL_Texture* sharp_ = nullptr;     // the same, enlarged by whole factors
  int tex_w_ = 0, tex_h_ = 0, sharp_w_ = 0, sharp_h_ = 0;
  WindowPicture picture_;             // the mode's picture in 32-bit pixels, and what was shown
  bool surface_mode_ = false;         // drawn into the window's surface, no renderer
  bool gl_rows_from_bottom_ = false;
  bool size_known_ = false;           // real_w_, real_h_ are current
  int real_w_ = 0, real_h_ = 0;
  SDL_Rect layout_{};                 // the surface's picture rectangle the taps were made for
  int layout_src_w_ = 0, layout_src_h_ = 0;
  std::vector<ScaleTap> cols_, rows_;
  int cols_factor_ = 0;               // the whole factor of the columns, 0 when not whole
  std::vector<uint32_t> line_a_, line_b_;
  bool focused_ = true;
  bool captured_ = false;
  bool recapture_on_focus_ = true;
  bool relative_seen_ = false;
  bool have_absolute_ = false;
  int abs_x_ = 0, abs_y_ = 0, abs_dx_ = 0, abs_dy_ = 0;
  uint64_t abs_t_ = 0, abs_moved_t_ = 0;
  uint64_t last_pump_ns_ = 0, last_real_pump_ns_ = 0;
  bool input_woke_ = true;
#ifdef VORLIX_X11_DIRECT
  Display* x_display_ = nullptr;
  Window x_window_ = 0;
#endif
  int64_t frac_x_ = 0, frac_y_ = 0;
  bool held_[256] = {};         // keys the program has seen go down
  bool swallowed_[256] = {};    // keys of a host combination: their release is dropped too
  bool alt_down_[2] = {};       // left, right Alt physically down
  int pending_alt_ = -1;        // an Alt press held back, by key index
  uint64_t pending_alt_t_ = 0;
  unsigned buttons_ = 0;
  unsigned swallow_buttons_ = 0;   // the capturing click's release
};

}  // namespace

Host* host_create_sdl() { return new SdlHost(); }

bool host_sdl_sends_key(uint8_t code, bool extended) {
  for (const KeyMap& k : kKeys)
    if (k.code == code && k.ext == extended) return true;
  return false;
}
