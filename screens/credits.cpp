#include "screens/credits.h"

void credits(int32_t) {}
