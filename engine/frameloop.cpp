/*
 * Runs the game by passing the flag transfer between the frame loop and the timer tick. At 0
 * FrameLoopPass composes a frame and then sets 1; the next TIMERINT copies live values into the
 * drawing copies and sets 0 again. At 2 the tick only counts and reads the mouse, which is how
 * module_in halts the game for another screen. module_out reloads the scene's data and, when the
 * scene itself is to continue, starts the exchange again.
 */
#include "engine/frameloop.h"

#include <cstddef>
#include <cstring>

#include "engine/anims.h"
#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/palette.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/savefile.h"
#include "engine/screen.h"
#include "engine/smack.h"
#include "engine/sound.h"
#include "engine/sprites.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "platform/clock.h"
#include "platform/dosfs.h"
#include "platform/mouse.h"
#include "screens/screens.h"
#include "script/script.h"

volatile int32_t transfer = 2;
uint8_t MOUSETOG = 0;

namespace {

constexpr int32_t kObjectPictureSize = 2200;

// The fields the hand-over copies: position, picture and size (and the screen skip).
void CopyPrint(const SpriteDesc& live, SpriteDesc& print, bool skip) {
  print.x = live.x;
  print.y = live.y;
  print.graphics = live.graphics;
  print.width = live.width;
  print.height = live.height;
  // The hand-over passes false for the hero, whose drawing copy keeps its own screen_skip.
  if (skip) print.screen_skip = live.screen_skip;
}

// Reads `size` bytes at `offset` of an asset; false when the file cannot be opened.
bool ReadAsset(const char* name, int64_t offset, void* buffer, int32_t size) {
  DosFile* f = dos_fopen(CD(name), "rb");
  if (!f) return false;
  if (offset > 0) dos_fseek(f, long(offset), 0);
  dos_fread(buffer, 1, size_t(size), f);
  dos_fclose(f);
  return true;
}

}  // namespace

void InterruptMoveStuff() {
  // A hidden hero is left alone unless a turn is still running. Depth comes last below, so that it
  // follows the position reached by this step.
  if (Spin == 0 && ZebOff == 1) return;
  HeroScaleLookup(sprthero);
  WalkStep(sprthero);
  HeroDepth(sprthero);
}

void InterruptTransStuff() {
  // With the panel up only its four sprites are handed over; the hero, pointer and label copies
  // stay as they were.
  if (PanOn != 0) {
    CopyPrint(sprtpart1, sprtpart1print, true);
    CopyPrint(sprtpart2, sprtpart2print, true);
    CopyPrint(sprtpart3, sprtpart3print, true);
    CopyPrint(sprtpanel, sprtpanelprint, true);
    return;
  }
  TextSlot& label = TextSlots[kLabelSlot];
  label.text = LabelText;
  label.x = LabelX;
  label.y = LabelY;
  label.timer = MouseMessage;
  CopyPrint(sprthero, sprtheroprint, false);
  CopyPrint(sprtpoint, sprtpointprint, true);
}

void TIMERINT() {
  DelayTimer = DelayTimer + 1;
  if (roomdelaytimer != 0) --roomdelaytimer;
  if (transfer != 2) {
    hotkeys_mouse_pointer();
    IntDoAnimations();
    InterruptMoveStuff();
    DoStringInts();
    // Counts 1 and 2 pass and 3 starts over, so DoMouse runs on every third tick that gets here.
    if (++MOUSETOG > 2) {
      MOUSETOG = 0;
      DoMouse();
    }
    if (transfer == 1) {
      transfer = 0;
      InterruptTransStuff();
      IntDoTableTransfer();
      DoStringTransfer();
    }
  }
  mouseread();
  ReadMouse();
}

void RestartGame() {
  WorkoutCharOffsets();
  zebmoney = 2;
  transfer = 0;
  dowarp = 0;
  qelrep = 0;
  InventOn = 0;
  Loc = 92;
  day = 1;
  jumperroom = 92;
  scriptsnewday = 0;
  dayhits = 0;
  switchy = 0;
  oldroom = 92;
  // Cleared here because FrameLoopPass does not clear the value 2 itself and would restart again
  // on its next pass.
  gameset = 0;
  Init();
}

void FrameLoopPass() {
  if (PanOn != 0) {
    if (transfer == 0) {
      PanelUpdate();
      buf2vesascn();
      transfer = 1;
    } else {
      platform_yield();
    }
    return;
  }
  if (transfer != 0) {
    platform_yield();
    return;
  }
  gameloopplay();
  CalcZebPixils();
  putblox();
  BackReplace();
  PrintAnimations();
  SpritePrint();
  UpdateVidScreen();
  CheckWaitingItem();
  if (InventOn == 1) InventoryScreen();
  DoMouse();
  // Scripts run after the screen update, so what they move or start is drawn in a later pass.
  // Object_off_delay follows them and can release a parked animation within this pass.
  DoScript();
  aminwithsound();
  Object_off_delay();
  DoScriptRept();
  ZebGoSmack();
  PrintAnim();
  theroomdelay();
  check_sample_repeat();
  if (voiceoff == 1) stopthevoice();
  do_option();
  if (gameset == 1) {
    // Cleared before the change, so that a value set during GotoRoom is kept.
    gameset = 0;
    GotoRoom(Room, Hspot, Dir, Speedok);
  } else if (gameset == 2) {
    RestartGame();
  } else if (gameset == 3) {
    gameset = 0;
  }
  transfer = 1;
}

void FrameLoop() {
  for (;;) FrameLoopPass();
}

void ComposeOneFrame() {
  // Does the timer's share by hand, since module_in has set transfer to 2 and no tick will hand
  // over.
  InterruptMoveStuff();
  InterruptTransStuff();
  IntDoTableTransfer();
  SetSmackerAddress();
  BackReplace();
  PrintAnimations();
  SpritePrint();
  PrintAnim();
  UpdateVidScreen();
}

void module_in() {
  transfer = 2;
  if (loopsoundset == 1) haltas(0);
  if (InventOn == 0) {
    ComposeOneFrame();
    putblox();
    copyscrn();
  } else {
    copyscrnin();
  }
}

void module_out() {
  PaletteFadeOff();
  if (!ReadAsset("gfx\\invent\\object.bin", IconOffset, ObjectGFX.data(), kObjectPictureSize))
    end("\nCannot open file object.bin\n");

  char name[32];
  LocationFileName(Loc, name, sizeof name);
  DosFile* f = dos_fopen(CD(name), "rb");
  if (!f) end("\nCannot open location file\n");
  // The mask is the second plane and the click map follows it. The first plane, 772 bytes after
  // the palette's offset, is not read here.
  dos_fseek(f, long(int64_t(BackBuffer) + 772 + kPlaneSize), 0);
  dos_fread(MaskScreen, 1, size_t(kPlaneSize), f);
  dos_fseek(f, long(int64_t(BackBuffer) + 772 + 2 * int64_t(kPlaneSize)), 0);
  dos_fread(ClickScreen.data(), 1, ClickScreen.size(), f);
  if (InventOn == 0) {
    dos_fseek(f, long(BackBuffer), 0);
    dos_fread(Pal1.data(), 1, Pal1.size(), f);
  }
  dos_fclose(f);

  if (InventOn == 0) restorescrn();
  else restorescrnin();
  ResetClickAreaScreen();
  sprtinvent.x = -1;
  StringsOff();
  if (InventOn != 0 && !ReadAsset("gfx\\palette\\invent.pal", 0, Pal1.data(), int32_t(Pal1.size())))
    end("\nCannot open file invent.pal\n");

  ReadHeroFile();
  UnpackJTable();

  if (gameset == 0 && InventOn == 0) {
    // A button press left from the other screen must not act on the scene.
    l_button = r_button = 0;
    DoMouse();
    InterruptMoveStuff();
    InterruptTransStuff();
    SetSmackerAddress();
    PrintAnim();
    BlitScreen();
    PrintAnimations();
    SpritePrint();
    buf2vesascn();
    SetZebPal();
    PaletteFadeOn();
    UpdateVidScreen();
    ScriptOff();
    doscript = 0;
    // Set last: the next tick makes the hand-over and lowers it to 0, which lets FrameLoopPass go
    // on.
    transfer = 1;
  }
  if (InventOn == 1) {
    PointerToInventCursor();
    InterruptMoveStuff();
    buf2vesascn();
    PaletteFadeOn();
    if (frominfo == 1) outopt = 1;
    frominfo = 0;
  }
  if (loopsoundset == 1) continueas(0);
}
