// The location file reader, then the tables and a walk over whatever floor it accepted: no crash,
// no hang. A first byte of 0 takes the rest as a whole file; any other first byte takes the rest
// as patches (region, offset, value) over a well-formed file, which reaches the deep checks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/hero.h"
#include "engine/locfile.h"
#include "engine/depthscale.h"
#include "engine/walk.h"
#include "tools/mkcd/location_files.h"

namespace {

const std::vector<uint8_t>& Base() {
  static const std::vector<uint8_t> base = [] {
    LocationSpec s;
    s.areas.push_back(loc_rect_area(40, 300, 240, 460));
    s.areas.push_back(loc_rect_area(240, 370, 400, 390));
    s.areas.push_back(loc_rect_area(400, 300, 600, 460));
    s.objects.push_back({"crate", 40, 100, 120, 200, 80, 320, 0, {}});
    s.object_records = 3;
    return location_file_bytes(s);
  }();
  return base;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::vector<uint8_t> bytes;
  if (data[0] == 0) {
    bytes.assign(data + 1, data + size);
  } else {
    bytes = Base();
    static constexpr size_t kRegion[6][2] = {{0, 17},         {17, 38},   {17 + 38, 76798},
                                             {768849, 1058},  {76853 + 691972, 24}, {769907, 400}};
    for (size_t i = 1; i + 3 < size; i += 4) {
      const auto& r = kRegion[data[i] % 6];
      const size_t at = r[0] + (size_t(data[i + 1]) | size_t(data[i + 2]) << 8) % r[1];
      if (at < bytes.size()) bytes[at] = data[i + 3];
    }
    if (data[0] == 0xFF && size >= 3) bytes.resize(bytes.size() * data[1] / 256 + data[2]);
  }
  LocationFile f;
  std::string error;
  if (!ParseLocationFile(bytes.data(), bytes.size(), f, error)) return 0;
  LoadLocationPlanes(bytes.data(), bytes.size(), f);
  ResetWalk(0, 1 + data[0] % 9);
  MakeZTable();
  DoMaskTable();
  CalcScaleHieght();
  DoLocScaleTable();
  CalcScaleWidth();
  int32_t x = WaypointX(0), y = WaypointY(0), frame = 0;
  BeginWalk(WaypointX(f.areas - 1) + data[size - 1] % 7, WaypointY(f.areas - 1), f.areas - 1);
  for (int tick = 0; tick < 300 && TravOn == 0; ++tick) {
    WalkTick(x, y, frame);
    HeroDepthAt(y);
    ZebPixilsUpdate();
  }
  return 0;
}
