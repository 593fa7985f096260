// A scene in the tower block (locations 105-114): the hall's scene (tests/script/hall2_scene.h)
// with the tower block's location files and those of the places its exits, its taxi and its
// couch lead to on the scene's CD.
#pragma once
#include "tests/script/hall2_scene.h"

struct TowerScene : HallScene {
  TowerScene();
  // Enters `location` on `day` as coming from `from` (oldroom) at entry point `hotspot`; the
  // story flags, items and money set before stay as they are.
  void EnterOn(int32_t on_day, int32_t location, int32_t from, int32_t hotspot = 0);
};
