// Wall and billboard slices, floor and ceiling spans: queued by the cast, drawn by two loops.
#pragma once
#include <array>
#include <cstdint>

#include "ray/level.h"
#include "ray/raycast.h"

constexpr int kMaxColumns = 65536;
// Room for every floor and ceiling run a frame can make: a run that touches its row's last one
// widens that record, so a row holds at most 160 records apart from one another (167 x 160
// below this), and a run left out would leave the pixels of an earlier frame in its row.
constexpr int kMaxSpans = 65536;
constexpr int kViewRows = 167;

// 24 bytes: the texels and the colours are named by the texture slot and the light level, which
// stay as they are from the cast to the column pass.
struct ColumnRecord {
  uint16_t x, top, count, texColumn;
  int32_t v, vStep;
  uint16_t vMask;
  uint8_t shift;
  uint8_t slot;   // the texture slot
  uint8_t level;  // the light level
  const uint8_t* Texels() const { return textureData[slot]; }
  const uint8_t* Colours() const { return lightTable.data() + 256 * level; }
};
static_assert(sizeof(ColumnRecord) == 24);

struct SpanRecord {
  const uint8_t* texels;
  const uint8_t* colours;
  uint16_t x, y, count;
  int32_t uStep, vStep, u, v;
};

extern std::array<ColumnRecord, kMaxColumns> columnRecords;
extern int32_t columnCount;
extern std::array<SpanRecord, kMaxSpans> spanRecords;
extern int32_t spanCount;
extern std::array<int32_t, 320> columnTop, columnBottom;
extern std::array<int32_t, kViewRows> rowStart;
extern int32_t floorLevel, ceilingLevel;
extern int32_t ceilingTexture, floorTexture;
extern int32_t lightBase;

// Clears the queues, the column bounds and the bands for a new frame.
void ResetFrameQueues();
// A wall that ends a view column: solid and no door (a door line never does).
inline bool EndsColumn(int32_t lineFlags) {
  return (lineFlags & kLineSolid) != 0 && (lineFlags & (kLineDoorBits | kLineMoving)) == 0;
}
// True when neither a column record nor a span can be queued any more this frame.
inline bool FrameQueuesFull() { return columnCount >= kMaxColumns && spanCount >= kMaxSpans; }
// Closes the rows of both bands still open at column 0. False when the frame's floor and ceiling
// rows may have met, which the gathered moves do not follow: the frame is to be cast again with
// CastRowByRow(true).
[[nodiscard]] bool CloseOpenRuns();
// Makes every band move open and close its rows at once (slower; exact however the bands lie).
void CastRowByRow(bool on);
// Projects and queues every slice, also those that lie behind an opaque nearer slice of their
// column and draw nothing (slower; the picture is the same).
void CastEverySlice(bool on);
// The billboard slice of hitId (its slot) met at hitDistance, texture position hitU.
void DrawSpriteSlice();
// A hit's id with this bit set names a billboard (the rest its slot), else a line.
constexpr int32_t kBillboardHitId = 0x8000;
// Draws a cell's hits (at most 8) near to far in column castColumn: a line's wall slice
// or a billboard's slice each; true when a wall ended the column.
bool DrawCellHits(const RayHit* hits, int n);
void SetupFlatSpan(int x0, int row, int x1);
// Ends the cast of column castColumn (after its ray's last hit): a band move held back is made.
void EndColumnCast();
void DrawColumns();
void DrawFlatSpans();
