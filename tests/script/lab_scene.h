// Scenes in the hall's laboratory wing and lower ground: the hall's scene (hall2_scene.h) with
// the files of these locations and of those their exits and the lift lead to on its CD.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/walk.h"
#include "tests/script/hall2_scene.h"
#include "tools/mkcd/lab_locations.h"
#include "tools/mkcd/mkcd.h"

struct LabScene : HallScene {
  LabScene() : HallScene({60, 69, 71, 80, 82, 84, 85, 86, 87, 89, 90, 101, 118, 120}) {
    // The location comes back after the console, the locks and the dials with its item pictures.
    std::string error;
    EXPECT_TRUE(mkcd_write_file(scene.cd.dir.path, "gfx/invent/object.bin", invent_object_bin_bytes(), error)) << error;
  }
};

// The walk-to point of object `object` of lab location `location` in the demo CD's file.
inline std::array<int32_t, 2> WalkTo(int32_t location, int32_t object) {
  for (const LocationSpec& s : lab_location_specs())
    if (s.number == location) {
      const LocObject& o = s.objects[size_t(object - 1)];
      return {o.walkto_x, o.walkto_y};
    }
  return {-1, -1};
}

// A plain remark of a location row: the verb and object clicked (with the carried item), the voice
// spoken, and the object whose walk-to point the hero walks to first (0: he stays where he is).
struct Remark {
  int32_t verb, object, item, voice, walk_to;   // walk_to: the object whose point he walks to
};

// Each plain remark of a location, entered afresh for each: the line, spoken from the point the
// row walks to.
inline void ExpectRemarks(int32_t location, int32_t from, int32_t entry, std::initializer_list<Remark> remarks) {
  LabScene h;
  for (const Remark& r : remarks) {
    if (r.item != 0) Carry(r.item);
    h.Enter(location, from, entry);
    const int32_t x = ZebX, y = ZebY;
    h.Click(r.verb, r.object, r.item);
    EXPECT_TRUE(h.Said(r.voice)) << location << ": " << r.verb << " on " << r.object;
    EXPECT_EQ(Loc, location);
    const auto p = r.walk_to > 0 ? WalkTo(location, r.walk_to) : std::array<int32_t, 2>{x, y};
    EXPECT_EQ(ZebX, p[0]) << location << ": " << r.verb << " on " << r.object;
    EXPECT_EQ(ZebY, p[1]) << location << ": " << r.verb << " on " << r.object;
  }
}

