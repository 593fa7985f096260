// A test seam for the location scripts: a result given here is what the next run of that screen
// hands back at once, without drawing or reading input, so handler tests can run a scene
// through the screens the scripts open. The game never sets it.
#pragma once
#include <cstdint>

constexpr int32_t kNoChoice = -1000;   // no scripted result: the screen runs
struct OverlayResults {
  int32_t destination = kNoChoice;   // qelhits: qellocation (qelmoney is left as it is)
  int32_t phoned = kNoChoice;        // qelphone: qelphoned
  int32_t code = kNoChoice;          // qelconsole: qelcode
  int32_t floor = kNoChoice;         // lift
  int32_t dials = kNoChoice;
  int32_t bod = kNoChoice;
};
extern OverlayResults NextOverlayResults;

// Takes the scripted result of one screen: true (with the result, then cleared) when one is set.
bool TakeOverlayResult(int32_t& scripted, int32_t& result);
