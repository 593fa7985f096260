// Loads a location written by the location writer into the engine's planes and tables, as the
// location change does, for the floor, walk, perspective and drawing tests.
#pragma once
#include <string>
#include <vector>

#include "engine/locfile.h"
#include "engine/depthscale.h"
#include "engine/walk.h"
#include "tools/mkcd/location_files.h"

inline std::string LoadLocationForTest(const LocationSpec& spec, int speed = 5) {
  const std::vector<uint8_t> bytes = location_file_bytes(spec);
  LocationFile file;
  std::string error;
  if (!ParseLocationFile(bytes.data(), bytes.size(), file, error)) return error;
  LoadLocationPlanes(bytes.data(), bytes.size(), file);
  ResetWalk(0, speed);
  MakeZTable();
  DoMaskTable();
  CalcScaleHieght();
  DoLocScaleTable();
  CalcScaleWidth();
  return "";
}

// Two rooms joined only through a corridor, waypoints on the corridor's centre line:
// area 0 = left room, 1 = corridor, 2 = right room.
inline LocationSpec CorridorLocation() {
  LocationSpec s;
  s.number = 7;
  s.areas.push_back(loc_rect_area(40, 300, 240, 460));
  s.areas.push_back(loc_rect_area(240, 370, 400, 390));
  s.areas.push_back(loc_rect_area(400, 300, 600, 460));
  s.areas[0].waypoint_x = 140;
  s.areas[0].waypoint_y = 380;
  s.areas[1].waypoint_y = 380;
  s.areas[2].waypoint_x = 500;
  s.areas[2].waypoint_y = 380;
  s.object_records = 1;
  return s;
}
