#include "screens/choosers.h"

int32_t pre_save(char* fname) {
  fname[0] = 0;
  return 0;
}

int32_t pre_load(char* fname) {
  fname[0] = 0;
  return 0;
}
