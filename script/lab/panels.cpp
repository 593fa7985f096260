// The entry panels of the lower ground's two number-lock doors (85, 86): the lock run over the
// location, and the replies to a wrong combination, counted over both doors.
#include "engine/frameloop.h"
#include "screens/bod.h"
#include "script/blocks.h"
#include "script/lab/lab.h"
#include "script/storyflags.h"

int32_t RunLock(const LockCombination& lock) {
  module_in();
  const int32_t* w = lock.wheel;
  const int32_t r = bod(w[0], w[1], w[2], w[3], w[4], w[5]);
  module_out();
  return r;
}

void WrongCombination(int32_t set) {
  switch (PAN_RES) {
    case 0: say(1367, 0, set); PAN_RES = 1; break;
    case 1: say(1368, 0, set); PAN_RES = 2; break;
    case 2: say(1369, 0, set); PAN_RES = 3; break;
    case 3: say(1370, 0, set); PAN_RES = 4; break;
    case 4: say(1371, 0, 1, set); PAN_RES = 5; break;
    default: say(1372, 0, set); break;
  }
}
