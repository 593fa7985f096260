#include "screens/overlays.h"

int32_t qellocation = 0, qelmoney = 0;
int32_t qelcango1 = 0, qelcango2 = 0, qelcango3 = 0, qelcango4 = 0, qelcango5 = 0, qelcango6 = 0,
        qelcango7 = 0;
int32_t qelcds = 0;
int32_t qelphoned = 0;
int32_t qelcode = 0;
OverlayResults NextOverlayResults;

namespace {

// The scripted result once, or the no-choice value.
int32_t Take(int32_t& scripted, int32_t none) {
  const int32_t r = scripted == kNoChoice ? none : scripted;
  scripted = kNoChoice;
  return r;
}

}  // namespace

void qelhits() { qellocation = Take(NextOverlayResults.destination, 0); }
void qelphone() { qelphoned = Take(NextOverlayResults.phoned, 0); }
void qelconsole() { qelcode = Take(NextOverlayResults.code, 0); }
int32_t lift(int32_t) { return Take(NextOverlayResults.floor, 0); }
int32_t dials() { return Take(NextOverlayResults.dials, 0); }
int32_t bod(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { return Take(NextOverlayResults.bod, 0); }
