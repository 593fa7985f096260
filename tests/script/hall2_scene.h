// A scene in the hall's upper floor, first floor or street: the location test seam with the
// location files of these locations (and of the locations their exits lead to) on the scene's
// CD, each click run to the end under the scene checks (tests/script/invariants.h), with the
// subtitle lines shown on the way recorded.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/script/invariants.h"
#include "tests/script/seam.h"

struct HallScene {
  // The location files written: the hall's and those its exits lead to (the demo CD's file, or a
  // plain one where the demo has none).
  explicit HallScene(std::initializer_list<int32_t> locations = {60, 63, 65, 75, 77, 79, 3, 7, 22, 56, 92, 94,
                                                                 98, 101, 109});
  // Enters `location` as coming from `from` (oldroom) at entry point `hotspot`; the story flags,
  // items and money set before stay as they are.
  void Enter(int32_t location, int32_t from, int32_t hotspot = 0);
  // A verb click (with the carried item), a menu choice; each runs to the end.
  void Click(int32_t verb, int32_t object, int32_t item = 0);
  void Choose(int32_t k);
  // Runs frame-loop passes until nothing is pending or a menu waits, then checks the scene.
  void Play();

  // The subtitle lines shown since the scene was entered, in order of appearance.
  bool Shown(const std::string& text) const;
  bool Said(int32_t voice) const { return Shown("[voice " + std::to_string(voice) + "]"); }
  // Whether event (func, ewes, object) of `loc` was dispatched since the scene was entered.
  bool Dispatched(int32_t loc, int32_t func, int32_t ewes, int32_t object) const;
  // What the checks allow (the taxi keeps the hero hidden; a parked animation waits).
  SceneChecks checks;

  Scene scene;
  std::vector<std::string> shown;
  std::array<std::string, 9> on_screen;   // what each speech slot showed after the last pass
};

// Removes location `missing`'s file from the scene's CD and checks that the click (verb, object),
// which leads there, ends the program with the location change's message.
void ExpectMissingLocationFileEnds(HallScene& h, int32_t missing, int32_t verb, int32_t object);
// Whether an item is in a pocket; an item into a pocket as the pocket it is carried from.
bool Holds(int32_t item);
void Carry(int32_t item);
// Whether object `object` of the location on screen can be clicked.
bool Clickable(int32_t object);
