/*
 * Clears the text, sends the scene one click or menu choice, runs it under the scene checks and
 * compares the voices it showed with the demo CD's list, so a test gets back lines already
 * checked.
 */
#include "tests/script/poolhall_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/text.h"
#include "tools/mkcd/sound_files.h"

void WritePoolhallLocations(Scene& scene) { WriteDemoLocations(scene, {13, 16, 17, 19, 20, 22, 23, 24}); }

void ExpectVoicesOnTheCd(const Watched& w) {
  // Fetched once and then kept; the binary search below needs it in ascending order.
  static const std::vector<int> voices = mkcd_voice_numbers();
  for (const std::string& l : w.lines) {
    int v = 0;
    if (std::sscanf(l.c_str(), "[voice %d]", &v) != 1) continue;
    EXPECT_TRUE(std::binary_search(voices.begin(), voices.end(), v)) << "voice " << v << " is not on the demo CD";
  }
}

Watched Do(Scene& scene, int32_t verb, int32_t object, int32_t item, bool hero_hidden_at_end) {
  StringsOff();
  scene.Click(verb, object, item);
  const Watched w = RunWatched(scene, hero_hidden_at_end, 8000);
  ExpectVoicesOnTheCd(w);
  return w;
}

Watched Pick(Scene& scene, int32_t k) {
  StringsOff();
  scene.Choose(k);
  const Watched w = RunWatched(scene);
  ExpectVoicesOnTheCd(w);
  return w;
}
