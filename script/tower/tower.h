// The tower block: the apartment (105), the couch (106), the top-floor landing (107), behind the
// reception desk (108), the street with its taxi (109), the entrance (110), the corridor of floors
// 2 and 3 (111), the lift (112), the ground-floor lift lobby (113) and the lobby (114).
#pragma once
#include "script/dispatch.h"

extern const LocationRows Loc105Rows;
extern const LocationRows Loc106Rows;
extern const LocationRows Loc107Rows;
extern const LocationRows Loc108Rows;
extern const LocationRows Loc109Rows;
extern const LocationRows Loc110Rows;
extern const LocationRows Loc111Rows;
extern const LocationRows Loc112Rows;
extern const LocationRows Loc113Rows;
extern const LocationRows Loc114Rows;
