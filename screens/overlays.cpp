/*
 * Hands over a preset result once and otherwise leaves `result` untouched.
 */
#include "screens/overlays.h"

OverlayResults NextOverlayResults;

bool TakeOverlayResult(int32_t& scripted, int32_t& result) {
  if (scripted == kNoChoice) return false;
  result = scripted;
  scripted = kNoChoice;
  return true;
}
