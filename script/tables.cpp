// The location lists of both dispatchers: for each location, its rows in table order. A location
// whose handlers are not written yet holds its set-up row without a body and, for its other rows,
// keys that match no event, so that every location has its row count from the start.
#include <array>

#include "script/clubstreet/clubstreet.h"
#include "script/corner/corner.h"
#include "script/dispatch.h"
#include "script/downtown/downtown.h"
#include "script/gallery/gallery.h"
#include "script/hall/hall.h"
#include "script/lab/lab.h"
#include "script/nutbar/nutbar.h"
#include "script/placeholders.h"
#include "script/tower/tower.h"
#include "script/poolhall/poolhall.h"
#include "script/warehouse/warehouse.h"

namespace {

constexpr int32_t kMostRows = 101;

constexpr std::array<HandlerRow, kMostRows> UnwrittenRows() {
  std::array<HandlerRow, kMostRows> rows{};
  rows[0] = {11, 0, 0, nullptr};
  for (size_t i = 1; i < rows.size(); ++i) rows[i] = {kUnwrittenKey, kUnwrittenKey, kUnwrittenKey, nullptr};
  return rows;
}
constexpr std::array<HandlerRow, kMostRows> kUnwritten = UnwrittenRows();

constexpr LocationRows Unwritten(size_t count) { return LocationRows(kUnwritten.data(), count); }

}  // namespace

const std::array<LocationRows, kFirstHalfLocations> FirstHalfRows = {
    Loc000Rows,     Loc001Rows,     Loc002Rows,     Loc003Rows,     Loc004Rows,     // 0-4
    PlaceholderRowsNoKick, Loc006Rows,  Loc007Rows,     Loc008Rows,     Loc009Rows,     // 5-9
    Loc010Rows,     PlaceholderRows, Loc012Rows,    Loc013Rows,     Loc014Rows,     // 10-14
    Loc015Rows,      Loc016Rows,     Loc017Rows,     PlaceholderRows, Loc019Rows,     // 15-19
    Loc020Rows,     PlaceholderRows, Loc022Rows,    Loc023Rows,     Loc024Rows,     // 20-24
    Loc025Rows,     Loc026Rows,     Loc027Rows,     PlaceholderRows, PlaceholderRows,   // 25-29
    PlaceholderRows, PlaceholderRows, PlaceholderRows, PlaceholderRows, PlaceholderRows,  // 30-34
    Loc035Rows,     PlaceholderRows, Loc037Rows,    PlaceholderRows91, Loc039Rows,  // 35-39
    Loc040Rows,     Loc041Rows,     Loc042Rows,     PlaceholderRows, Unwritten(85),  // 40-44
    Unwritten(53),  Unwritten(16),  Unwritten(42),  Unwritten(48),  Loc049Rows,     // 45-49
    OneObjectRows,  Loc051Rows,     OneObjectRows,  Loc053Rows,     Loc054Rows,     // 50-54
    OneObjectRows,  Loc056Rows,     Loc057Rows,     Loc058Rows,                     // 55-58
};

// Locations 60-130 by location - 60. The counts of the locations not written yet are counted
// from their descriptions; a location's own file replaces its entry when it is written.
const std::array<LocationRows, kSecondHalfLocations> SecondHalfRows = {
    Loc060Rows,     PlaceholderRows, PlaceholderRows, Loc063Rows,    PlaceholderRows,   // 60-64
    Loc065Rows,     PlaceholderRows, PlaceholderRows, PlaceholderRows, Loc069Rows,     // 65-69
    PlaceholderRows, Loc071Rows,    PlaceholderRows, PlaceholderRows, PlaceholderRows,  // 70-74
    Loc075Rows,     PlaceholderRows, Loc077Rows,    PlaceholderRows, Loc079Rows,        // 75-79
    Loc080Rows,     PlaceholderRowsNoKick, Loc082Rows,  PlaceholderRows, Loc084Rows,     // 80-84
    Loc085Rows,     Loc086Rows,     Loc087Rows,     PlaceholderRows, Loc089Rows,       // 85-89
    Loc090Rows,     PlaceholderRows91, Loc092Rows,    PlaceholderRows, Loc094Rows,     // 90-94
    Loc095Rows,     PlaceholderRows, Loc097Rows,    Loc098Rows,     PlaceholderRows,    // 95-99
    PlaceholderRows, Loc101Rows,    PlaceholderRows, PlaceholderRows, PlaceholderRows,  // 100-104
    Loc105Rows,     Loc106Rows,     Loc107Rows,     Loc108Rows,     Loc109Rows,         // 105-109
    Loc110Rows,     Loc111Rows,     Loc112Rows,     Loc113Rows,     Loc114Rows,         // 110-114
    PlaceholderRows, Loc116Rows,     Loc117Rows,     Loc118Rows,     Loc119Rows,         // 115-119
    Loc120Rows,     PlaceholderRows, PlaceholderRows, Unwritten(15), PlaceholderRows,   // 120-124
    PlaceholderRows, PlaceholderRows, PlaceholderRows, PlaceholderRows, PlaceholderRowsNoKick,  // 125-129
    PlaceholderRows130,                                                                 // 130
};
