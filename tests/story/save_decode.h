// A save file's (or, with `handoff`, the hand-off file's) bytes decoded the way the game reads
// them (a test failure when it would refuse them).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/savefile.h"

inline SaveImage DecodeSaveBytes(const std::string& bytes, bool handoff = false) {
  SaveImage image;
  std::string error;
  EXPECT_TRUE(DecodeSave(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), handoff, image, error))
      << error;
  return image;
}
