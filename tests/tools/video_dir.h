// A fixture for tests of the video kit: a fresh virtual PC whose drive C: is a temporary folder,
// into which a test writes the files it opens.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/config.h"
#include "platform/display.h"
#include "platform/dosfs.h"
#include "platform/video.h"

struct VideoDir : ::testing::Test {
  std::string dir;
  void SetUp() override {
    platform_config_mut() = PlatformConfig{};
    clock_reset();
    SMACKSETMEMORY(nullptr, nullptr);
    char tmpl[] = "/tmp/smk_test_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir = tmpl;
    std::string err;
    ASSERT_TRUE(dosfs_init("C=" + dir, dir, err)) << err;
    SVGASETTEXT();
  }
  void TearDown() override {
    std::string err;
    dosfs_init("C=/", "/", err);
    std::filesystem::remove_all(dir);
  }
  // Writes `bytes` as C:\<name>.
  void write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(dir + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
};
