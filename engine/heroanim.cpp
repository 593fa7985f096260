/*
 * Runs the videos in animation slot 1 that replace the hero. A video starts at once through
 * PlaySmack, or SetSmack parks it and ZebGoSmack starts it in a frame-loop pass once AniZebOff is
 * 2. HeroAnimationEnd closes the handle, releases the held voices and frees the hero. S1s records
 * that smk2 belongs to this code, so closeit1 closes no other handle.
 */
#include "engine/heroanim.h"

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/smack.h"
#include "engine/text.h"
#include "platform/video.h"
#include "script/script.h"

int32_t AniZebOff = 0;
int32_t soundqon = 0;
int32_t TextWithAni = 0;
int32_t AnimDelayOff = 0;
int32_t S1s = 0;
HeroAnimationRequest HeroRequest;

void HeroOptions(int32_t endx, int32_t endy, int32_t enddir) {
  ZebOff = 1;
  ZebXs = ZebyX = endx;
  ZebYs = ZebyY = endy;
  // A hero who is turning or has just ended a turn keeps his facing.
  if (Spin == 0) TurnFrame = enddir;
  TravOn = -1;
  // TextWithAni counts for one animation only: it lets the voices go on during this one and is
  // then cleared.
  if (TextWithAni == 0) soundqon = 1;
  TextWithAni = 0;
}

void PlaySmack(const char* fname, int32_t x, int32_t y, int32_t, int32_t, int32_t,
               int32_t frames, int32_t nozebstuff, int32_t endx, int32_t endy, int32_t enddir) {
  StringsOff();
  SaveID = 0;
  // InventoryScreen raises this flag around remove_pickup; a call made then leaves the running
  // video and the hero untouched.
  if (NoSetForInvent != 0) return;
  closeit1();   // slot 1 takes a new handle
  onNa[1] = onNb[1] = 1;
  if (nozebstuff == 1) HeroOptions(endx, endy, enddir);
  frameNa[1] = 0;
  frameNb[1] = frames;
  // The hero's own videos get no volume call: they play at the kit's default volume.
  smk2 = SMACKOPEN(fname, 0xFE460, -1);
  if (smk2) SMACKTOBUFFER(smk2, uint32_t(x), uint32_t(y), kScreenWidth, kScreenHeight, Screen2, 0);
  S1s = 1;
  ScriptOff();
}

void SetSmack(const char* fname, int32_t x, int32_t y, int32_t width, int32_t height,
              int32_t aspeed, int32_t frames, int32_t nozebstuff, int32_t endx, int32_t endy,
              int32_t enddir) {
  smack_note_open({VideoOpenCall::Kind::kHero, fname, x, y, width, height});
  HeroRequest = {fname ? fname : "", x, y, width, height, aspeed, frames, nozebstuff,
                 endx, endy, enddir};
  RoomChange = 0;
  setsmackflag = 1;
  doscript = 0;
}

void ZebSmack() {
  // Working from a copy keeps the name and rectangle valid even if a new request is parked while
  // this one starts.
  const HeroAnimationRequest r = HeroRequest;
  PlaySmack(r.fname.c_str(), r.xs, r.ys, r.width, r.height, r.aspeed, r.frames, r.nozebstuff,
            r.endx, r.endy, r.enddir);
  SetSmallFrames(1, r.xs, r.ys, r.width, r.height);
}

void ZebGoSmack() {
  // The request starts before the event 10 call, so the script finds the video already in slot 1.
  if (AnimDelayOff == 0 && AniZebOff == 2) {
    ZebSmack();
    Func = 10;
    Object = 0;
    Ewes = 0;
    CallFunc(Loc, 10, 0, 0);
    AniZebOff = 0;
  }
  // A delay cancels a waiting 2 without starting the request, and clears itself so that it lasts
  // one pass.
  if (AnimDelayOff == 1) {
    AniZebOff = 0;
    AnimDelayOff = 0;
  }
}

void closeit1() {
  if (S1s != 1) return;
  SMACKCLOSE(smk2);
  smk2 = nullptr;
  S1s = 0;
}

void HeroAnimationEnd() {
  closeit1();
  soundqon = 0;
  // An item handed over during the animation is taken in now, which can ask for the inventory
  // screen.
  if (NewObject != 0) {
    TheObectExistance();
    FlipCursPos = 1;
    ScriptOff();
  }
  // A pending room change moves from 2 to 3 and the hero stays busy; otherwise he is free again.
  if (RoomChange == 2) RoomChange = 3;
  else ZebOff = 0;
}
