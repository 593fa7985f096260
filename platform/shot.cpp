/*
 * Saves the display's current picture as an 8-bit RGB PNG, from a snapshot taken before the file
 * is opened.
 */
#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/display.h"
#include "platform/host.h"

bool host_write_shot(const std::string& path) {
  std::vector<uint8_t> rgb(size_t(1280) * 1024 * 3);
  int w = 0, h = 0;
  display_snapshot_rgb(rgb.data(), &w, &h);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A libpng error in a later call jumps back here, so this branch cleans up for those too; the
  // partial file stays on disk.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, uint32_t(w), uint32_t(h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) png_write_row(png, rgb.data() + size_t(y) * w * 3);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes the last buffered bytes, so a full disk may show only here.
  return std::fclose(f) == 0;
}
