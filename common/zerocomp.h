// The frame-strip container shared by the programs: a frame count, the frames' position and
// size, the byte size of each frame, then the zero-run coded frames one after another.
//
// Frame coding: a byte b other than 0 is a pixel of colour b and the destination advances by
// one; 0 followed by n other than 0 skips n destination positions; 0 followed by 0 ends the
// frame. The destination pitch is the caller's, and skips run on from one row into the next.
#pragma once
#include <cstddef>
#include <cstdint>

struct ZerocompHeader {
  uint32_t frameCount;
  int32_t x, y;
  uint32_t width, height;   // as stored (some users store width - 1 and height - 1)
};

// Reads the header; false when the data is too short for it or for its size table.
bool ZerocompReadHeader(const uint8_t* data, size_t size, ZerocompHeader& header);

// Locates frame f's coded bytes: start offset and length within data. False when f is not a
// frame of the strip or the sizes point past the end of the data.
bool ZerocompFrame(const uint8_t* data, size_t size, uint32_t f, size_t& start, size_t& length);

// Decodes coded bytes onto dest (dest_size bytes) from position pos, which may lie outside the
// destination: pixels outside [0, dest_size) are not written. Decoding stops at the end mark or
// at the end of the coded bytes. With zero_skips, skipped positions are written as 0.
void ZerocompDecode(const uint8_t* code, size_t code_length, uint8_t* dest, size_t dest_size,
                    int64_t pos, bool zero_skips);
