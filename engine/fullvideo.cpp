/*
 * Plays videos and stills over the full display, then hands the screen back to the location, a new
 * room or the inventory. StdPlaySmackVid is the shared loop. The wrappers around it differ in
 * whether sound is stopped, whether a click may skip, and how the picture returns. playswirl and
 * playinfo open smk1 themselves and leave smk1flag alone. Pal1 has to be put back before a
 * location or the inventory fades on again, either from a copy or from a file.
 */
#include "engine/fullvideo.h"

#include <array>

#include "engine/anims.h"
#include "engine/daycycle.h"
#include "engine/frameloop.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/palette.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/smack.h"
#include "engine/sound.h"
#include "engine/sprites.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "platform/clock.h"
#include "platform/dosfs.h"
#include "platform/mouse.h"
#include "platform/video.h"

int32_t smk1flag = 0;
int32_t mouse_click = 0;

namespace {

constexpr uint32_t kPlayerFlags = 0xFE460;
// Whether the last StdPlaySmackVid found nothing to play (its file could not be opened).
bool played_nothing = false;

// Waits, at interrupt points, until the video's next frame is due.
void WaitFrame(Smack* s) {
  while (SMACKWAIT(s)) platform_yield();
}

// The button variables keep their value after a press, so code that acts on one sets both back to
// 0; otherwise the same click would also count for whatever runs next.
bool ButtonPressed() { return l_button == 1 || r_button == 1; }

// The video's palette into the display when the frame brought one; colour 0 black.
void FramePalette(const Smack* s) {
  if (s->NewPalette) SVGASetPalette(s->Palette);
  Paletteborder();
}

// The fade starts from the colours the video left on the display, which PaletteGet picks up first.
// playvid and intro hold a copy of Pal1 across this call, and PlayFlickVid reads it again from the
// file.
void FadeOutAfterVideo() {
  PaletteGet();
  PaletteFadeOff();
}

// The current location's palette, read again from its file.
void ReadLocationPaletteAgain() {
  char name[32];
  LocationFileName(Loc, name, sizeof name);
  DosFile* f = dos_fopen(CD(name), "rb");
  // With no file, Pal1 stays as it was and the caller goes on.
  if (!f) return;
  // The palette lies behind the picture data: BackBuffer is its byte offset in the location file.
  dos_fseek(f, long(BackBuffer), 0);
  dos_fread(Pal1.data(), 1, Pal1.size(), f);
  dos_fclose(f);
}

}  // namespace

int32_t StdPlaySmackVid(const char* fname, int32_t framecount, int32_t x, int32_t y,
                        int32_t click_out) {
  mouse_click = 0;
  played_nothing = false;
  // The timer's game work stays suspended, so that a click meant to skip is not taken as a walk
  // or a verb by the pointer logic underneath; the mouse is still read.
  const int32_t kept_transfer = transfer;
  // With smk1flag already 1, the handle in smk1 is played and fname is not opened. It is closed at
  // the end in either case.
  if (smk1flag == 0) {
    smk1flag = 1;
    smk1 = SMACKOPEN(fname, kPlayerFlags, -1);
    if (!smk1) {
      smk1flag = 0;
      played_nothing = true;
      // This return comes before transfer is changed, so there is nothing to restore.
      return 0;
    }
  }
  transfer = 2;
  SMACKTOSCREEN(smk1, uint32_t(x), uint32_t(y), SVGABYTESPS(), SVGAWINTBL(), SVGASETBANK());
  // Frames count from 1. A click sets mouse_click, and the loop test then ends playback before the
  // next frame is decoded.
  for (int32_t i = 1; i <= framecount && mouse_click == 0; ++i) {
    SMACKDOFRAME(smk1);
    FramePalette(smk1);
    // The file's last frame has no successor, so it is neither advanced nor waited for, and a
    // click is not looked for. With framecount and Frames both 56, the loop decodes 56 frames and
    // waits 55 times.
    if (uint32_t(i) != smk1->Frames) {
      SMACKNEXTFRAME(smk1);
      WaitFrame(smk1);
      if (click_out != 0 && ButtonPressed()) mouse_click = 1;
    }
  }
  // A press left standing would reach the pointer logic once transfer is restored.
  l_button = r_button = 0;
  SMACKCLOSE(smk1);
  smk1 = nullptr;
  smk1flag = 0;
  // The value found on entry is put back, not 0: called from PlayFlickVid it is 2, and the timer's
  // game work stays suspended there.
  transfer = kept_transfer;
  return mouse_click;
}

void playvid(const char* fname, int32_t framecount) {
  const std::array<uint8_t, 768> kept = Pal1;
  stopallsound();
  gameloopplay();
  PaletteFadeOff();
  PalFadeOff = 0;
  StdPlaySmackVid(fname, framecount, 0, 0, 0);
  FadeOutAfterVideo();
  // The work screen goes to the display while it is still dark, so that the fade on reveals the
  // location and not the video's last frame.
  buf2vesascn();
  Pal1 = kept;
  Pal1[0] = Pal1[1] = Pal1[2] = 0;
  PaletteFadeOn();
  if (qelrep == 4) qelrepgo = 1;
}

void PlayFlickVid(const char* fname, int32_t framecount) {
  stopallsound();
  gameloopplay();
  transfer = 2;
  // A complete frame is composed and shown first, so the fade off starts from the current state of
  // the location.
  ComposeOneFrame();
  putblox();
  CursorType = 0;
  ScriptMode = 0;
  PaletteFadeOff();
  PalFadeOff = 0;
  StdPlaySmackVid(fname, framecount, 0, 0, 0);
  if (qelrep == 4) qelrepgo = 1;
  FadeOutAfterVideo();
  buf2vesascn();
  // This has to follow FadeOutAfterVideo, which works with the video's colours; the fade on below
  // needs the location's own.
  ReadLocationPaletteAgain();
  // The timer's step, run by hand while its game work is suspended.
  DoMouse();
  IntDoAnimations();
  InterruptMoveStuff();
  InterruptTransStuff();
  IntDoTableTransfer();
  SetSmackerAddress();
  StringsOff();
  sprtinvent.x = -1;
  BackReplace();
  PrintAnimations();
  SpritePrint();
  PrintAnim();
  // The redrawn frame reaches the display before the palette comes up.
  buf2vesascn();
  SetZebPal();
  PaletteFadeOn();
  ScriptOff();
  UpdateVidScreen();
}

void Playvid_to_room(const char* fname, int32_t framecount, int32_t room, int32_t hotsp,
                     int32_t direction, int32_t speed) {
  stopallsound();
  gameloopplay();
  PaletteFadeOff();
  PalFadeOff = 0;
  StdPlaySmackVid(fname, framecount, 0, 0, 0);
  // There is no fade here: the video's colours are picked up from the display and GotoRoom takes
  // over from the last frame.
  PaletteGet();
  noanimprint = 1;
  GotoRoom(room, hotsp, direction, speed);
}

void playvids(const char* fname, int32_t framecount) {
  gameloopplay();
  PaletteFadeOff();
  PalFadeOff = 0;
  // Sound already playing goes on under the video and is cut only when a click ends it. A video
  // that runs to its end leaves the sound alone.
  if (StdPlaySmackVid(fname, framecount, 0, 0, 1) != 0) {
    stopvoice(1);
    stopallsound();
    clearallsamples();
  }
  FadeOutAfterVideo();
}

// It has its own loop because the frames are decoded into Screen1 and only the changed rectangles
// are copied to the display. The length comes from the file, not from the caller. If the file does
// not open, the cleared screen is simply faded out.
void playswirl(const char* fname) {
  set_cross();
  ClearScreen();
  buf2vesascn();
  smk1 = SMACKOPEN(fname, kPlayerFlags, -1);
  if (smk1) {
    const int32_t kept_transfer = transfer;
    transfer = 2;
    PalFadeOff = 0;
    SMACKTOBUFFER(smk1, 0, 0, kScreenWidth, kScreenHeight, Screen1, 0);
    bool clicked = false;
    for (uint32_t i = 1; i <= smk1->Frames && !clicked; ++i) {
      SMACKDOFRAME(smk1);
      FramePalette(smk1);
      // The changed rectangles, from the work screen (rows 640 bytes apart) to the display.
      while (SMACKTOBUFFERRECT(smk1, 0))
        SVGABlit(Screen1, smk1->LastRectX, smk1->LastRectY, smk1->LastRectW, smk1->LastRectH,
                 kScreenWidth, smk1->LastRectX, smk1->LastRectY);
      if (i != smk1->Frames) {
        SMACKNEXTFRAME(smk1);
        WaitFrame(smk1);
        if (ButtonPressed()) {
          clicked = true;
          // Setting clicked ends the loop at its test; the buttons are cleared at once so that the
          // click is used up here.
          l_button = r_button = 0;
        }
      }
    }
    SMACKCLOSE(smk1);
    smk1 = nullptr;
    transfer = kept_transfer;
  }
  FadeOutAfterVideo();
}

int32_t intro() {
  struct Part {
    const char* name;
    int32_t frames;
  };
  static constexpr Part kParts[] = {
      {"smack\\intro\\B1.smk", 56},     {"smack\\intro\\B2.smk", 56},  {"smack\\intro\\B3.smk", 56},
      {"smack\\intro\\B4.smk", 56},     {"smack\\intro\\B5.smk", 56},  {"smack\\intro\\B6.smk", 112},
      {"smack\\intro\\intro2.smk", 650}, {"smack\\intro\\l1.smk", 319}, {"smack\\intro\\l2.smk", 153},
      {"smack\\intro\\l3.smk", 224},    {"smack\\intro\\l4.smk", 238}, {"smack\\intro\\l5.smk", 110},
  };
  const std::array<uint8_t, 768> kept = Pal1;
  // One sound runs under all the parts, so it is stopped only after the loop.
  PlaySnd(CD("wavs\\h4.wav"), 1, 1, 150);
  gameloopplay();
  SVGACLEAR(0);
  PalFadeOff = 0;
  int32_t skipped = 0;
  for (const Part& p : kParts) {
    skipped = StdPlaySmackVid(CD(p.name), p.frames, 0, 0, 1);
    if (played_nothing) continue;   // a missing part is skipped, with no fade of a dark screen
    FadeOutAfterVideo();
    // The display is cleared while dark, so nothing of this part shows when the next one brings
    // its palette.
    SVGACLEAR(0);
    PalFadeOff = 0;
    if (skipped) break;
  }
  Pal1 = kept;
  stopallsound();
  clearallsamples();
  // This is the result of the last part tried; one that could not be opened gives 0.
  return skipped;
}

void playinfo(const char* fname, int32_t moneyon, const char* sname) {
  frominfo = 1;
  PaletteFadeOff();
  smk1 = SMACKOPEN(fname, kPlayerFlags, -1);
  if (smk1) {
    PalFadeOff = 0;
    SMACKTOSCREEN(smk1, 0, 0, SVGABYTESPS(), SVGAWINTBL(), SVGASETBANK());
    SMACKDOFRAME(smk1);
    SMACKNEXTFRAME(smk1);
    // The wait lets the first frame's time pass before the digits are drawn over it.
    WaitFrame(smk1);
    if (moneyon == 1) print_money(zebmoney);
    // The palette is set last: picture and digits are drawn in the dark and appear together.
    SVGASetPalette(smk1->Palette);
    PaletteGet();
    // The picture stays on the display without the handle, so the video can be closed before the
    // wait for a click.
    SMACKCLOSE(smk1);
    smk1 = nullptr;
  }
  // Without the money the picture comes with a sound (a slot that could not be loaded plays
  // nothing).
  int32_t slot = kNoSample;
  if (moneyon == 0) {
    slot = loadsample(CD(sname));
    if (slot != kNoSample) playfx(slot, 200, 64);
    gameloopplay();
  }
  // The mouse is read by hand on each turn. outopt 1 ends the wait without a click, and both fades
  // below are then left out.
  while (!ButtonPressed() && outopt != 1) {
    mouseread();
    ReadMouse();
    platform_yield();
  }
  l_button = r_button = 0;
  if (outopt != 1) PaletteFadeOff();
  // Pal1 now holds the still's colours, so the inventory palette is read again before the screen
  // comes back. A missing file ends the game.
  DosFile* pal = dos_fopen(CD("gfx\\palette\\invent.pal"), "rb");
  if (!pal) end("\nCannot open file invent.pal\n");
  dos_fread(Pal1.data(), 1, Pal1.size(), pal);
  dos_fclose(pal);
  buf2vesascn();
  if (outopt != 1) PaletteFadeOn();
  outopt = 0;
  frominfo = 0;
  PointerToInventCursor();
  if (moneyon == 0 && slot != kNoSample) killsample(slot);
  stopallsound();
}
