/*
 * Room videos get their decode target when they are opened: the background plane, or a frame
 * buffer of their own that a sprite descriptor points to. PlaySmackSlot then ties a handle to a
 * slot, and each PrintAnim pass decodes at most one due frame per slot and runs the end actions at
 * the last one. Scripts may close a video while a slot still plays it, so closing goes through a
 * waiting list, which is emptied whenever slots stop or change handle. Stamps bypass the slots and
 * open, draw and close their video in one call.
 */
#include "engine/smack.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "platform/video.h"

std::array<Smack*, kRoomVideos + 1> smkR{};
std::array<int32_t, kRoomVideos + 1> RoomVideoOpen{};
std::array<int32_t, kBufferedRoomVideos + 1> RoomVideoBuffered{};
std::array<uint8_t*, kBufferedRoomVideos + 1> smkbuffer{};
std::array<SpriteDesc, kBufferedRoomVideos + 1> sprtsmack{};
std::array<SpriteDesc*, kBufferedRoomVideos + 1> sptsmack = {
    nullptr,      &sprtsmack[1], &sprtsmack[2],  &sprtsmack[3],  &sprtsmack[4],
    &sprtsmack[5], &sprtsmack[6], &sprtsmack[7], &sprtsmack[8],  &sprtsmack[9],
    &sprtsmack[10], &sprtsmack[11], &sprtsmack[12]};

std::array<int32_t, kAnimSlots + 1> onNa{};
std::array<int32_t, kAnimSlots + 1> onNb{};
std::array<int32_t, kAnimSlots + 1> frameNa{};
std::array<int32_t, kAnimSlots + 1> frameNb{};
std::array<Smack*, kAnimSlots + 1> SlotHandle{};
std::array<AnimRecord, kAnimSlots + 1> SMACKAMIM{};
// By default slot K draws video sprite K; SetSmackSprt replaces single entries.
std::array<SpriteDesc*, kAnimSlots> SMACKERSPRTLIST = {&sprtsmack[1], &sprtsmack[2], &sprtsmack[3],
                                                       &sprtsmack[4], &sprtsmack[5], &sprtsmack[6],
                                                       &sprtsmack[7]};
Smack* smk1 = nullptr;
uint32_t smackvol = 21700;

namespace {

void (*g_open_hook)(const VideoOpenCall& call) = nullptr;

constexpr uint32_t kRoomVideoFlags = 0xFE460;
constexpr uint32_t kStampFlags = 0xFE400;
constexpr uint32_t kAllTracks = 0xFE000;
constexpr uint32_t kCentre = 0x8000;

// Handles (and frame buffers) the scripts have closed while a slot still played them. A slot
// plays one handle, so at most seven wait at a time.
struct Retired {
  Smack* handle = nullptr;
  uint8_t* buffer = nullptr;
};
std::array<Retired, kAnimSlots + 1> retired{};

// A stopped slot keeps its pointer in SlotHandle, so only slots with a nonzero onNa count. A null
// handle is never playing, which lets Retire and ReleaseRetired pass it straight on to Release.
bool SlotPlays(const Smack* h) {
  if (!h) return false;
  for (int32_t k = 1; k <= kAnimSlots; ++k)
    if (onNa[size_t(k)] != 0 && SlotHandle[size_t(k)] == h) return true;
  return false;
}

// Closes a handle and frees a frame buffer for good: no slot and no video sprite keeps them.
void Release(Smack* h, uint8_t* buffer) {
  if (h) {
    // smk2 to smk8 are references to these entries, so clearing them also keeps the scripts' names
    // from reaching a closed handle.
    for (Smack*& s : SlotHandle)
      if (s == h) s = nullptr;
    SMACKCLOSE(h);
  }
  if (buffer) {
    // Matched by address, because the sprite number may differ from the video number and the
    // descriptor may already show a newer video's buffer, which must stay.
    for (SpriteDesc& d : sprtsmack)
      if (d.graphics == buffer) d.graphics = nullptr;
    mem_free_game(buffer);
  }
}

// Frees the retired handles no slot plays any more.
void ReleaseRetired() {
  for (Retired& r : retired) {
    if (!r.handle && !r.buffer) continue;
    if (SlotPlays(r.handle)) continue;
    Retired done = r;
    r = Retired{};
    Release(done.handle, done.buffer);
  }
}

// Frees a closed room video's handle and buffer now, or once no slot plays the handle.
void Retire(Smack* h, uint8_t* buffer) {
  // The buffer waits together with its handle, since the playing slot goes on decoding into it.
  if (SlotPlays(h)) {
    for (Retired& r : retired)
      if (!r.handle && !r.buffer) {
        r = {h, buffer};
        return;
      }
  }
  Release(h, buffer);
}

// Slot 5 is the exception for AniString: its end leaves the strings and the flag as they are.
void SlotEndActions(int32_t k) {
  if (k == 1) HeroAnimationEnd();
  if (qelrep == 3 && qelrepn == k) qelrepgo = 1;
  if (k != 5 && AniString == 1) {
    StringsOff();
    AniString = 0;
  }
}

}  // namespace

void smack_set_open_hook(void (*hook)(const VideoOpenCall& call)) { g_open_hook = hook; }

void smack_note_open(const VideoOpenCall& call) {
  if (g_open_hook) g_open_hook(call);
}

void OpenSmack(int32_t n, const char* fname, int32_t x, int32_t y) {
  smack_note_open({VideoOpenCall::Kind::kRoom, fname, x, y, 0, 0});
  if (n < 1 || n > kRoomVideos) return;
  if (RoomVideoOpen[size_t(n)] == 1) {
    if (n > kBufferedRoomVideos) {
      char message[48];
      std::snprintf(message, sizeof message, n == 19 ? "Smacker %d is already open!!!"
                                                     : "Smacker %d is allready open!!!", int(n));
      end(message);
    }
    closesmk(n);
  }
  Smack* h = SMACKOPEN(fname, kRoomVideoFlags, -1);
  smkR[size_t(n)] = h;
  // After a failed open the flag stays 0, so closesmk ignores this number and the next open starts
  // afresh.
  if (!h) return;
  SMACKVOLUMEPAN(h, kAllTracks, smackvol, kCentre);
  // Decodes straight into the background at (x, y), so these videos need no sprite or buffer.
  SMACKTOBUFFER(h, uint32_t(x), uint32_t(y), kScreenWidth, kScreenHeight, Screen2, 0);
  RoomVideoOpen[size_t(n)] = 1;
}

// Video n decodes at (0, 0) of its own buffer, while x and y go only to the descriptor of sprite
// smacknum, which may be a different number from n.
void OpenSmackBuf(int32_t n, const char* fname, int32_t x, int32_t y, int32_t width,
                  int32_t height, int32_t smacknum) {
  smack_note_open({VideoOpenCall::Kind::kBuffered, fname, x, y, width, height});
  if (n < 1 || n > kBufferedRoomVideos || smacknum < 1 || smacknum > kBufferedRoomVideos) return;
  if (RoomVideoOpen[size_t(n)] == 1) closesmk(n);
  Smack* h = SMACKOPEN(fname, kRoomVideoFlags, -1);
  smkR[size_t(n)] = h;
  if (!h) return;
  SMACKVOLUMEPAN(h, kAllTracks, smackvol, kCentre);
  // Multiplied in 64 bits so that a huge size is refused instead of wrapping: 65536 x 65536 would
  // be 0 in 32 bits. A zero or negative side gives 0 bytes and is refused too.
  uint64_t bytes = width > 0 && height > 0 ? uint64_t(width) * uint64_t(height) : 0;
  auto* buffer = bytes && bytes <= UINT32_MAX ? static_cast<uint8_t*>(mem_alloc_game(uint32_t(bytes)))
                                              : nullptr;
  if (!buffer) {   // no frame buffer: the open is refused
    SMACKCLOSE(h);
    smkR[size_t(n)] = nullptr;
    return;
  }
  // Until the first frame is decoded, the sprite reads zeros and not leftover memory.
  std::memset(buffer, 0, size_t(bytes));
  SMACKTOBUFFER(h, 0, 0, uint32_t(width), uint32_t(height), buffer, 0);
  RoomVideoOpen[size_t(n)] = 1;
  RoomVideoBuffered[size_t(n)] = 1;
  smkbuffer[size_t(n)] = buffer;
  SpriteDesc& d = sprtsmack[size_t(smacknum)];
  d.x = x;
  d.y = y;
  d.graphics = buffer;
  d.width = width;
  d.height = height;
  // Step from the end of one sprite row to the start of the next on screen: a width of 200 gives
  // 440.
  d.screen_skip = kScreenWidth - width;
  d.source_row_skip = 0;
}

// The tables are cleared before the handle is retired, so a second close of the same number does
// nothing.
void closesmk(int32_t n) {
  if (n < 1 || n > kRoomVideos || RoomVideoOpen[size_t(n)] != 1) return;
  Smack* h = smkR[size_t(n)];
  uint8_t* buffer = nullptr;
  smkR[size_t(n)] = nullptr;
  RoomVideoOpen[size_t(n)] = 0;
  // Videos 1 to 12 can also be opened by OpenSmack without a buffer, so the flag decides, not the
  // number alone.
  if (n <= kBufferedRoomVideos && RoomVideoBuffered[size_t(n)] == 1) {
    buffer = smkbuffer[size_t(n)];
    smkbuffer[size_t(n)] = nullptr;
    RoomVideoBuffered[size_t(n)] = 0;
  }
  Retire(h, buffer);
}

// Slots are not stopped here: a video that one still plays is only retired, and is freed at a
// later ReleaseRetired once that slot has stopped or changed handle.
void CloseSmacks() {
  clearallsamples();
  closeit1();
  static constexpr int32_t kOrder[kRoomVideos] = {20, 19, 18, 17, 16, 15, 13, 14, 12, 11,
                                                  10, 9,  8,  7,  6,  5,  4,  3,  2,  1};
  for (int32_t n : kOrder) closesmk(n);
  ReleaseRetired();
}

void PlaySmackSlot(int32_t slot, Smack* Ha, int32_t aspeed, int32_t frames, int32_t nozebstuff,
                   int32_t endx, int32_t endy, int32_t enddir) {
  if (slot < 1 || slot > kAnimSlots) return;
  if (slot == 1 && NoSetForInvent != 0) return;
  // Slot 1 takes a new handle: the hero animation's own one is closed first.
  if (slot == 1 && Ha != smk2) closeit1();
  // An aspeed of 1 selects the sprite state, any other value the background state. onNb keeps its
  // old value until PrintAnim decodes the first new frame.
  onNa[size_t(slot)] = aspeed == 1 ? 2 : 1;
  if (slot == 1 && nozebstuff == 1) HeroOptions(endx, endy, enddir);
  frameNa[size_t(slot)] = 0;
  frameNb[size_t(slot)] = frames;
  SlotHandle[size_t(slot)] = Ha;
  // Must follow the SlotHandle assignment: only then does the handle this slot played before count
  // as unused.
  ReleaseRetired();
  ScriptOff();
}

void SetSmallFrames(int32_t i, int32_t x, int32_t y, int32_t width, int32_t height) {
  if (i >= 1 && i <= kAnimSlots) {
    AnimRecord& r = SMACKAMIM[size_t(i)];
    r.x = r.draw_x = x;
    r.y = r.draw_y = y;
    r.width = width;
    r.height = height + 1;   // the slot refreshes one row more than given (clipped when drawn)
    r.screen_skip = kScreenWidth - width;
    // Only a placeholder: SetSmackerAddress below computes the real address for all slots.
    r.screen_address = -1;
    r.current_frame = 0;
    r.state = -1;
  }
  SetSmackerAddress();
  doscript = 0;
  ScriptOff();
}

void SetSmackSprt(int32_t sprtnum, SpriteDesc* a) {
  if (sprtnum < 1 || sprtnum > kAnimSlots) return;
  SMACKERSPRTLIST[size_t(sprtnum - 1)] = a;
}

void SetSmackerAddress() {
  for (int32_t k = 1; k <= kAnimSlots; ++k) {
    AnimRecord& r = SMACKAMIM[size_t(k)];
    // Offset in a 640-byte-wide plane: x = 100, y = 50 gives 50 * 640 + 100 = 32,100. The unsigned
    // arithmetic avoids signed overflow on extreme coordinates.
    r.screen_address = int32_t(uint32_t(r.y) * uint32_t(kScreenWidth) + uint32_t(r.x));
  }
  sprtpointprint.x = sprtpoint.x;
  sprtpointprint.y = sprtpoint.y;
  sprtpointprint.graphics = sprtpoint.graphics;
}

// With a limit of 3, the pass that decodes frame 3 also runs the end actions, and the next pass
// switches the slot off, so they run once. A limit of 0 switches the slot off without them. onNb
// is left set when a slot runs out.
void PrintAnim() {
  for (int32_t k = 1; k <= kAnimSlots; ++k) {
    // While Spin is set, slot 1 is frozen: it neither decodes nor ends.
    if (k == 1 && Spin != 0) continue;
    const size_t s = size_t(k);
    if (onNa[s] != 0 && frameNa[s] < frameNb[s]) {
      Smack* h = SlotHandle[s];
      if (!h) {   // nothing to play: the slot ends now, with its end actions
        frameNa[s] = frameNb[s];
        SlotEndActions(k);
        onNa[s] = 0;
        ReleaseRetired();
        continue;
      }
      if (SMACKWAIT(h) == 0) {
        // The count is put back to 1 and then raised to 2 at each frame, so it never reaches the
        // limit, yet is nonzero for CheckFirstFrame.
        if (frameNb[s] == kEndlessFrames) frameNa[s] = 1;
        ++frameNa[s];
        // The drawing state follows only when a frame is decoded, so a slot is not drawn in its
        // new state before it has a picture.
        onNb[s] = onNa[s];
        SMACKDOFRAME(h);
        SMACKNEXTFRAME(h);
      }
      if (frameNa[s] == frameNb[s]) SlotEndActions(k);
    } else if (onNa[s] != 0) {
      onNa[s] = 0;
      ReleaseRetired();
    }
  }
}

// Cuts the slot off without its end actions; the handle itself stays open unless it was already
// retired.
void StopSmack(int32_t channel_num) {
  if (channel_num < 1 || channel_num > kAnimSlots) return;
  const size_t s = size_t(channel_num);
  onNa[s] = onNb[s] = 0;
  frameNa[s] = frameNb[s] = 0;
  if (channel_num == 1) ZebOff = 0;
  ReleaseRetired();
}

// Unlike StopSmack, this leaves onNb, the frame counts and ZebOff untouched.
void CloseSmack() {
  for (int32_t k = 1; k <= kAnimSlots; ++k) onNa[size_t(k)] = 0;
  ReleaseRetired();
}

int32_t CheckFirstFrame() {
  for (int32_t k = 1; k <= kAnimSlots; ++k) {
    // PrintAnim skips slot 1 in this state, so waiting for its first frame would not end.
    if (k == 1 && Spin != 0) continue;
    const size_t s = size_t(k);
    if (onNa[s] != 0 && frameNa[s] == 0 && SlotHandle[s]) return 0;
  }
  return 1;
}

// The same first frame is decoded three times: to the display, to the clean background and to the
// work screen, so that neither later restoring nor presenting loses the stamp.
void SetBackground(const char* fname, int32_t x, int32_t y) {
  smack_note_open({VideoOpenCall::Kind::kStamp, fname, x, y, 0, 0});
  smk1 = SMACKOPEN(fname, kStampFlags, 0);
  if (smk1) {
    SMACKVOLUMEPAN(smk1, kAllTracks, 0, kCentre);   // a stamp is silent
    SMACKTOSCREEN(smk1, uint32_t(x), uint32_t(y), SVGABYTESPS(), SVGAWINTBL(), SVGASETBANK());
    SMACKDOFRAME(smk1);
    SMACKNEXTFRAME(smk1);
    // SMACKNEXTFRAME has moved on, so the video is rewound before the next target gets the same
    // frame.
    SMACKGOTO(smk1, 1);
    SMACKTOBUFFER(smk1, uint32_t(x), uint32_t(y), kScreenWidth, kScreenHeight, Screen2, 0);
    SMACKDOFRAME(smk1);
    SMACKNEXTFRAME(smk1);
    SMACKGOTO(smk1, 1);
    SMACKTOBUFFER(smk1, uint32_t(x), uint32_t(y), kScreenWidth, kScreenHeight, Screen1, 0);
    SMACKDOFRAME(smk1);
    SMACKNEXTFRAME(smk1);
    SMACKCLOSE(smk1);
    smk1 = nullptr;
  }
  ScriptOff();
}

void SetBackgroundSprite(const char* fname, int32_t x, int32_t y, int32_t width, int32_t height) {
  smack_note_open({VideoOpenCall::Kind::kSpriteStamp, fname, x, y, width, height});
  uint64_t bytes = width > 0 && height > 0 ? uint64_t(width) * uint64_t(height) : 0;
  auto* buffer = bytes && bytes <= UINT32_MAX ? static_cast<uint8_t*>(mem_alloc_game(uint32_t(bytes)))
                                              : nullptr;
  if (buffer) {
    std::memset(buffer, 0, size_t(bytes));
    smk1 = SMACKOPEN(fname, kStampFlags, 0);
    if (smk1) {
      SMACKVOLUMEPAN(smk1, kAllTracks, 0, kCentre);
      SMACKTOBUFFER(smk1, 0, 0, uint32_t(width), uint32_t(height), buffer, 0);
      SMACKDOFRAME(smk1);
      SMACKNEXTFRAME(smk1);
      // Set before print_it_on, which is handed only the buffer and no position or size.
      back_x = x;
      back_y = y;
      back_width = width;
      back_height = height;
      print_it_on(buffer);
      SMACKCLOSE(smk1);
      smk1 = nullptr;
    }
    // Reached when the video fails to open as well, so the temporary buffer is freed on both
    // paths.
    mem_free_game(buffer);
  }
  ScriptOff();
}

void ResetSmack() {
  Func = 11;
  Object = 0;
  Ewes = 0;
}
