// winpeek: what a window of the X server shows, for the window tests.
//   winpeek WINDOW            prints a hash of the window's whole picture
//   winpeek WINDOW X Y        prints the colour at (X, Y) of the window as RRGGBB
//   winpeek WINDOW RRGGBB     prints how many of the window's pixels have that colour
// WINDOW is an X window id (decimal or 0x hex). Exit 1 when the window cannot be read.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;
};

bool Grab(Display* d, Window w, Picture& p) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return false;
  XImage* img = XGetImage(d, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
  if (!img) return false;
  p.w = a.width;
  p.h = a.height;
  p.rgb.resize(size_t(p.w) * size_t(p.h) * 3);
  uint8_t* o = p.rgb.data();
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      unsigned long px = XGetPixel(img, x, y);
      *o++ = uint8_t(px >> 16);
      *o++ = uint8_t(px >> 8);
      *o++ = uint8_t(px);
    }
  XDestroyImage(img);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: winpeek WINDOW [X Y | RRGGBB]\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) return 1;
  Picture p;
  if (!Grab(d, Window(std::strtoul(argv[1], nullptr, 0)), p)) return 1;
  if (argc == 2) {
    uint64_t h = 1469598103934665603ull;   // FNV-1a
    for (uint8_t b : p.rgb) h = (h ^ b) * 1099511628211ull;
    std::printf("%016llx\n", (unsigned long long)h);
    return 0;
  }
  if (argc == 3) {
    const unsigned long want = std::strtoul(argv[2], nullptr, 16);
    size_t n = 0;
    for (size_t i = 0; i < p.rgb.size(); i += 3)
      n += (unsigned long)(p.rgb[i] << 16 | p.rgb[i + 1] << 8 | p.rgb[i + 2]) == want;
    std::printf("%zu\n", n);
    return 0;
  }
  const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
  if (x < 0 || y < 0 || x >= p.w || y >= p.h) return 1;
  const uint8_t* c = &p.rgb[(size_t(y) * size_t(p.w) + size_t(x)) * 3];
  std::printf("%02x%02x%02x\n", c[0], c[1], c[2]);
  return 0;
}
