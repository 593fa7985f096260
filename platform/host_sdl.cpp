// The sdl host: a resizable window that shows the current mode with the right aspect (every
// mode fills a 4:3 picture), the mouse in relative mode while the window has focus, and waits
// that sleep until the next due event.
#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "platform/display.h"
#include "platform/host.h"
#include "platform/lowmem.h"
#include "platform/platform.h"
#include "platform/scheduler.h"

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
    {SDL_SCANCODE_F10, 0x44, false}, {SDL_SCANCODE_F11, 0x57, false},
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

class SdlHost final : public Host {
 public:
  SdlHost() : start_(std::chrono::steady_clock::now()) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      platform_log("cannot start SDL: %s", SDL_GetError());
      platform_exit(1);
    }
    window_ = SDL_CreateWindow("Vorlix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
      platform_log("cannot open a window: %s", SDL_GetError());
      platform_exit(1);
    }
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      platform_log("cannot create a renderer: %s", SDL_GetError());
      platform_exit(1);
    }
    SDL_RenderSetLogicalSize(renderer_, 640, 480);   // every mode is shown 4:3
    SDL_SetRelativeMouseMode(SDL_TRUE);
    SDL_ShowCursor(SDL_DISABLE);
    rgb_.resize(size_t(1280) * 1024 * 3);
    shown_vram_.resize(size_t(1280) * 1024);
    start_ = std::chrono::steady_clock::now();   // time starts once the window is up
  }

  bool headless() const override { return false; }

  uint64_t now_ns() override {
    return uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now() - start_).count());
  }

  void pump(std::vector<InputEvent>& out) override {
    SDL_Event e;
    uint64_t t = now_ns();
    while (SDL_PollEvent(&e)) {
      InputEvent ev;
      ev.t_ns = t;
      switch (e.type) {
        case SDL_QUIT:
          sched_request_quit();
          break;
        case SDL_MOUSEMOTION:
          if (!focused_) break;
          ev.kind = InputEvent::Kind::MouseMove;
          ev.a = e.motion.xrel;
          ev.b = e.motion.yrel;
          out.push_back(ev);
          break;
        case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP:
          if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
          ev.kind = InputEvent::Kind::MouseButton;
          ev.a = e.button.button == SDL_BUTTON_LEFT ? 0 : 1;
          ev.b = e.type == SDL_MOUSEBUTTONDOWN;
          if (ev.b) buttons_ |= 1u << ev.a; else buttons_ &= ~(1u << ev.a);
          out.push_back(ev);
          break;
        case SDL_KEYDOWN: case SDL_KEYUP: {
          if (e.key.repeat) break;   // the virtual keyboard makes its own typematic repeat
          for (const KeyMap& k : kKeys) {
            if (k.sc != e.key.keysym.scancode) continue;
            ev.kind = InputEvent::Kind::Key;
            ev.a = k.code;
            ev.extended = k.ext;
            ev.b = e.type == SDL_KEYDOWN;
            int idx = k.code + (k.ext ? 128 : 0);
            held_[idx] = ev.b != 0;
            out.push_back(ev);
            break;
          }
          break;
        }
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            focused_ = false;
            SDL_SetRelativeMouseMode(SDL_FALSE);
            release_all(out, t);
          } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                     e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            must_present_ = true;
          } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            focused_ = true;
            SDL_SetRelativeMouseMode(SDL_TRUE);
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
    SDL_WaitEventTimeout(nullptr, int(std::min<uint64_t>(ms, 20)));
  }

  void refresh() override {
    // An unchanged picture (same mode, video memory and DAC) is not converted or shown again:
    // that work is what an idle program would otherwise spend its time on.
    size_t visible = size_t(display_pitch()) * display_height();
    if (display_mode() == 3) visible = 4000;
    const uint8_t* vram = display_mode() == 3 ? lowmem(0xB8000) : display_vram();
    std::array<uint8_t, 768> dac;
    for (int i = 0; i < 256; ++i) display_dac_get(i, &dac[3 * i], &dac[3 * i + 1], &dac[3 * i + 2]);
    bool same = !must_present_ && display_mode() == shown_mode_ && dac == shown_dac_ &&
                std::equal(vram, vram + visible, shown_vram_.begin());
    if (same) return;
    must_present_ = false;
    shown_mode_ = display_mode();
    shown_dac_ = dac;
    std::copy(vram, vram + visible, shown_vram_.begin());

    int w = 0, h = 0;
    display_snapshot_rgb(rgb_.data(), &w, &h);
    if (!texture_ || w != tex_w_ || h != tex_h_) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, w, h);
      tex_w_ = w;
      tex_h_ = h;
    }
    if (!texture_) return;
    SDL_UpdateTexture(texture_, nullptr, rgb_.data(), w * 3);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  void shutdown() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr; renderer_ = nullptr; window_ = nullptr;
    SDL_Quit();
  }

 private:
  // Focus lost: every held key and button is released, so nothing stays stuck.
  void release_all(std::vector<InputEvent>& out, uint64_t t) {
    for (int i = 0; i < 256; ++i) {
      if (!held_[i]) continue;
      held_[i] = false;
      InputEvent ev;
      ev.t_ns = t;
      ev.kind = InputEvent::Kind::Key;
      ev.a = i & 0x7F;
      ev.extended = i >= 128;
      ev.b = 0;
      out.push_back(ev);
    }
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
  }

  std::chrono::steady_clock::time_point start_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int tex_w_ = 0, tex_h_ = 0;
  std::vector<uint8_t> rgb_, shown_vram_;
  std::array<uint8_t, 768> shown_dac_{};
  int shown_mode_ = -1;
  bool must_present_ = true;
  bool focused_ = true;
  bool held_[256] = {};
  unsigned buttons_ = 0;
};

}  // namespace

Host* host_create_sdl() { return new SdlHost(); }
