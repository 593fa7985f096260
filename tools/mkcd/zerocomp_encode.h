// Writer side of the frame-strip container: codes pictures into zero-run frames and packs them
// with the strip's header and size table.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Codes a w x h picture (row by row, 0 = transparent) for a destination of the given pitch: the
// pitch - w positions after each row are coded as skips. With full_area the skips up to the end
// of the last row are coded too (a decoder that writes skips then clears the whole picture).
std::vector<uint8_t> zerocomp_code_frame(const std::vector<uint8_t>& pixels, int w, int h, int pitch,
                                         bool full_area);
// The strip: frame count, x, y, width field, height field, the coded sizes, a spare word, frames.
std::vector<uint8_t> zerocomp_strip_bytes(int32_t x, int32_t y, uint32_t width_field,
                                          uint32_t height_field,
                                          const std::vector<std::vector<uint8_t>>& frames);
