// The location video slots: room videos decoding into the background plane or into their own
// frame buffers, the seven animation slots that play them with their end actions, the slots'
// screen rectangles, and the stamps that write a video's first frame into the picture.
#pragma once
#include <array>
#include <cstdint>

#include "engine/anims.h"
#include "engine/sprites.h"

struct Smack;

constexpr int32_t kAnimSlots = 7;
constexpr int32_t kRoomVideos = 20;
constexpr int32_t kBufferedRoomVideos = 12;
constexpr int32_t kEndlessFrames = 80000;   // a slot frame limit that never ends

// Room video N = 1..20 at entry N (entry 0 unused): the kit's handle (null when none), the open
// flag and, for 1..12, the buffer flag and the frame buffer.
extern std::array<Smack*, kRoomVideos + 1> smkR;
extern std::array<int32_t, kRoomVideos + 1> RoomVideoOpen;
extern std::array<int32_t, kBufferedRoomVideos + 1> RoomVideoBuffered;
extern std::array<uint8_t*, kBufferedRoomVideos + 1> smkbuffer;
// The video sprites of buffered room videos 1..12 (entry 0 unused) and the scripts' pointers to
// them.
extern std::array<SpriteDesc, kBufferedRoomVideos + 1> sprtsmack;
extern std::array<SpriteDesc*, kBufferedRoomVideos + 1> sptsmack;

// Animation slot K = 1..7 at entry K (entry 0 unused): slot state and drawing state (0 off,
// 1 decoded into the background, 2 drawn as a sprite), frames decoded, frame limit, handle.
extern std::array<int32_t, kAnimSlots + 1> onNa;
extern std::array<int32_t, kAnimSlots + 1> onNb;
extern std::array<int32_t, kAnimSlots + 1> frameNa;
extern std::array<int32_t, kAnimSlots + 1> frameNb;
extern std::array<Smack*, kAnimSlots + 1> SlotHandle;
// Slot 1 plays smk2, ..., slot 7 plays smk8.
inline Smack*& smk2 = SlotHandle[1];
inline Smack*& smk3 = SlotHandle[2];
inline Smack*& smk4 = SlotHandle[3];
inline Smack*& smk5 = SlotHandle[4];
inline Smack*& smk6 = SlotHandle[5];
inline Smack*& smk7 = SlotHandle[6];
inline Smack*& smk8 = SlotHandle[7];
// The slot rectangles, slot K at entry K (entry 0 unused).
extern std::array<AnimRecord, kAnimSlots + 1> SMACKAMIM;
// What slot K draws in the sprite state: entry K - 1.
extern std::array<SpriteDesc*, kAnimSlots> SMACKERSPRTLIST;
// The handle of the stamps and of the full-screen players.
extern Smack* smk1;
extern uint32_t smackvol;

// Room videos. Opening 1..12 again replaces the open one; opening an open 13..20 ends the game.
// Closing takes the video away from the scripts at once; a slot that still plays it goes on, and
// the handle and frame buffer are freed once no slot plays them.
void OpenSmack(int32_t n, const char* fname, int32_t x, int32_t y);
void OpenSmackBuf(int32_t n, const char* fname, int32_t x, int32_t y, int32_t width,
                  int32_t height, int32_t smacknum);
void closesmk(int32_t n);
void CloseSmacks();

// Animation slots. A slot started on a null handle ends in its next pass with its end actions.
void PlaySmackSlot(int32_t slot, Smack* Ha, int32_t aspeed, int32_t frames, int32_t nozebstuff,
                   int32_t endx, int32_t endy, int32_t enddir);
void SetSmallFrames(int32_t i, int32_t x, int32_t y, int32_t width, int32_t height);
void SetSmackSprt(int32_t sprtnum, SpriteDesc* a);
void SetSmackerAddress();
void PrintAnim();
void StopSmack(int32_t channel_num);
void CloseSmack();
// 1 when every started slot with a handle has decoded its first frame.
int32_t CheckFirstFrame();

// Stamps: a video's first frame written into the picture for good.
void SetBackground(const char* fname, int32_t x, int32_t y);
void SetBackgroundSprite(const char* fname, int32_t x, int32_t y, int32_t width, int32_t height);
// The location set-up event in the event words.
void ResetSmack();

// A handler's call that opens a video at a place in the location: a room video (OpenSmack,
// OpenSmackBuf), a hero animation when SetSmack parks it, a stamp (SetBackground,
// SetBackgroundSprite). Width and height are 0 where the call takes none.
struct VideoOpenCall {
  enum class Kind { kRoom, kBuffered, kHero, kStamp, kSpriteStamp } kind;
  const char* fname;
  int32_t x, y, width, height;
};
// For tests: `hook` is called at the start of each of those calls, before anything is checked
// or opened (nullptr: none), so that a test can note what the handlers open and where.
void smack_set_open_hook(void (*hook)(const VideoOpenCall& call));
// Hands `call` to the hook, where one is set; each of those calls makes it first.
void smack_note_open(const VideoOpenCall& call);

// The scripts' numbered names.
#define VORLIX_ROOM_VIDEO(N)                                                                     \
  inline Smack*& smkR##N = smkR[N];                                                              \
  inline void OpenSmack##N(const char* f, int32_t x, int32_t y) { OpenSmack(N, f, x, y); }      \
  inline void closesmk##N() { closesmk(N); }
#define VORLIX_BUFFERED_ROOM_VIDEO(N)                                                            \
  inline SpriteDesc*& sptsmack##N = sptsmack[N];                                                 \
  inline void OpenSmackBuf##N(const char* f, int32_t x, int32_t y, int32_t w, int32_t h,        \
                              int32_t smacknum) {                                                \
    OpenSmackBuf(N, f, x, y, w, h, smacknum);                                                    \
  }
#define VORLIX_SLOT(K)                                                                           \
  inline void PlaySmack##K(Smack* Ha, int32_t aspeed, int32_t frames, int32_t nozebstuff,       \
                           int32_t endx, int32_t endy, int32_t enddir) {                         \
    PlaySmackSlot(K, Ha, aspeed, frames, nozebstuff, endx, endy, enddir);                        \
  }
VORLIX_ROOM_VIDEO(1) VORLIX_ROOM_VIDEO(2) VORLIX_ROOM_VIDEO(3) VORLIX_ROOM_VIDEO(4)
VORLIX_ROOM_VIDEO(5) VORLIX_ROOM_VIDEO(6) VORLIX_ROOM_VIDEO(7) VORLIX_ROOM_VIDEO(8)
VORLIX_ROOM_VIDEO(9) VORLIX_ROOM_VIDEO(10) VORLIX_ROOM_VIDEO(11) VORLIX_ROOM_VIDEO(12)
VORLIX_ROOM_VIDEO(13) VORLIX_ROOM_VIDEO(14) VORLIX_ROOM_VIDEO(15) VORLIX_ROOM_VIDEO(16)
VORLIX_ROOM_VIDEO(17) VORLIX_ROOM_VIDEO(18) VORLIX_ROOM_VIDEO(19) VORLIX_ROOM_VIDEO(20)
VORLIX_BUFFERED_ROOM_VIDEO(1) VORLIX_BUFFERED_ROOM_VIDEO(2) VORLIX_BUFFERED_ROOM_VIDEO(3)
VORLIX_BUFFERED_ROOM_VIDEO(4) VORLIX_BUFFERED_ROOM_VIDEO(5) VORLIX_BUFFERED_ROOM_VIDEO(6)
VORLIX_BUFFERED_ROOM_VIDEO(7) VORLIX_BUFFERED_ROOM_VIDEO(8) VORLIX_BUFFERED_ROOM_VIDEO(9)
VORLIX_BUFFERED_ROOM_VIDEO(10) VORLIX_BUFFERED_ROOM_VIDEO(11) VORLIX_BUFFERED_ROOM_VIDEO(12)
VORLIX_SLOT(1) VORLIX_SLOT(2) VORLIX_SLOT(3) VORLIX_SLOT(4) VORLIX_SLOT(5) VORLIX_SLOT(6)
VORLIX_SLOT(7)
#undef VORLIX_ROOM_VIDEO
#undef VORLIX_BUFFERED_ROOM_VIDEO
#undef VORLIX_SLOT
