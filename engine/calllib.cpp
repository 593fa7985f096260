/*
 * Turns script requests into changes of shared engine state. Two kinds of request can be parked in
 * globals: a PlayANM made during a turn, until Object_off_delay replays it, and object_took's
 * animation change, until remove_pickup applies it. PlayANM sets AniThere before SetAnimation
 * reads it to decide whether the animation may run; SetZebAnimation reads the same value, along
 * with the end point that ZebANM stores first.
 */
#include "engine/calllib.h"

#include <cstring>

#include "engine/anims.h"
#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/palette.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "engine/walk.h"

int32_t ObjectDelay = 0;
int32_t animnum = 0, animspeed = 0, animtypes = 0, start_frame = 0, obj = 0;
int32_t pickremove = 0;
int32_t as = 0, bs = 0, cs = 0;
int32_t AniThere = 0;
int32_t ZebXs = 0, ZebYs = 0;
int32_t ZEBONOFFSWITCH = 0;
int32_t IsItThere = 0;

namespace {

constexpr int32_t kNameBytes = 32;

// Whether item `item` has been received from the scene; item 0 owns nothing and counts as not
// received, so its animation may run.
bool ItemTaken(int32_t item) {
  // Items are numbered from 1 and the tracker from 0, so item 1 is looked up at entry 0.
  return item >= 1 && item <= kItemEntries && InventTracker[size_t(item - 1)] != 0;
}

}  // namespace

void SpinZeb(int32_t spins) {
  Spin = 1;
  Whichspins = spins;
  ScriptOff();
  SpinDirection = 0;
  SpinDelay = 0;
}

void TextDisplayer(int32_t textx, int32_t texty, int32_t delay, int32_t stringnum, const char* addrs,
                   int32_t col) {
  if (text_on == 1) {
    TextX = textx;
    TextY = texty;
    Delay = delay;
    StringNum = stringnum;
    SetText(addrs != nullptr ? addrs : " ", col);
  } else {
    // Without subtitles the slot work still happens: slot 0 clears the other speech slots.
    TextX = TextY = Delay = 0;
    StringNum = stringnum;
    SetText(" ", col);
  }
  // With TextWithAni at 1 the event stays live, so another call can still answer it in the same
  // pass.
  if (TextWithAni != 1) ScriptOff();
}

void init_dialog(int32_t a) {
  set_attack();
  TalkNum = a;
  Dialog = 1;
  ChoiceCount = 0;
  ScriptOff();
  doscript = 0;
}

void list_insert(int32_t d, const char* addr) { SetList(d, addr != nullptr ? addr : " "); }
void list_add(int32_t d, const char* addr) { AddList(d, addr != nullptr ? addr : " "); }

void remove_selection(int32_t d) {
  RemoveList(d);
  Dialog = 1;
}

void finish_dialog() {
  set_cross();
  Dialog = 0;
  ScriptOff();
}

// Overwrites the name inside the loaded location data, where it starts one byte into the object's
// record. Object d is 1-based; a null text leaves an empty name.
void RenameObject(int32_t d, const char* addr) {
  if (d < 1 || d > CurrentLocation.objects || d > kMaxObjects || locbuffer == nullptr) return;
  char* name = reinterpret_cast<char*>(locbuffer + CurrentLocation.object[size_t(d - 1)].record + 1);
  // A name holds at most 31 characters and its terminating zero; a longer text is cut.
  const size_t n = addr != nullptr ? strnlen(addr, kNameBytes - 1) : 0;
  if (n > 0) std::memcpy(name, addr, n);
  name[n] = '\0';
}

void objectoff(int32_t object, int32_t onoff) {
  if (object >= 0 && object < int32_t(CANCELOBJECTLIST.size()))
    CANCELOBJECTLIST[size_t(object)] = uint8_t(onoff);
  ScriptOff();
}

// Switches the object off at once but only notes its animation change. There is one set of notes,
// so a second call before remove_pickup replaces the first.
void object_took(int32_t clickarea, int32_t AnimNum, int32_t anitype, int32_t startframe) {
  objectoff(clickarea, 1);
  as = clickarea;
  bs = anitype;
  cs = startframe;
  pickremove = 1;
}

void remove_pickup() {
  if (pickremove != 1) return;
  ChangeANMType(as, bs, cs);
  pickremove = 0;
}

void floor_area_offon(int32_t floornum, int32_t floorswitch) {
  if (floornum >= 0 && floornum < int32_t(FloorAreaOff.size()))
    FloorAreaOff[size_t(floornum)] = uint8_t(floorswitch);
}

void PlayANM(int32_t AnimNum, int32_t AnimSpeed, int32_t anitype, int32_t startframe, int32_t objectnum) {
  // While the hero turns, the request is stored and ScriptOff is left to the replay. Only the
  // latest request is kept.
  if (Spin == 1) {
    ObjectDelay = 1;
    animnum = AnimNum;
    animspeed = AnimSpeed;
    animtypes = anitype;
    start_frame = startframe;
    obj = objectnum;
    return;
  }
  AniThere = objectnum;
  SetAnimation(AnimNum, AnimSpeed, anitype, startframe);
  ScriptOff();
}

void SetAnimation(int32_t object, int32_t speed, int32_t mode, int32_t frame) {
  if (!ItemTaken(AniThere)) {
    if (AnimRecord* r = AnimRecordForObject(object)) {
      r->frame_delay = speed;
      r->mode = mode;
      r->current_frame = frame;
      r->state = mode;
      r->tick_counter = 0;   // a count left from before must not stall a smaller delay
    }
  }
  ZEBONOFFSWITCH = 1;
}

void Object_off_delay() {
  if (Spin != 0 || ObjectDelay != 1) return;
  ObjectDelay = 0;
  PlayANM(animnum, animspeed, animtypes, start_frame, obj);
}

void ChangeANMType(int32_t clickarea, int32_t anitype, int32_t startframe) {
  ChangeAnimation(clickarea, anitype, startframe);
}

void ChangeAnimation(int32_t clickarea, int32_t anitype, int32_t startframe) {
  if (AnimRecord* r = AnimRecordForObject(clickarea)) {
    r->current_frame = startframe;
    r->mode = anitype;
    // Mode 1 runs from state 0; any other mode switches the record off, with startframe left as
    // its current frame.
    r->state = anitype == 1 ? 0 : -1;
  }
  // The regular hand-over takes only running records, so a record just switched off has to reach
  // the drawing copies by this whole copy.
  AMIM_1I = AMIM_1;
}

void ZebANM(int32_t AnimNum, int32_t AnimSpeed, int32_t endx, int32_t endy, int32_t enddir,
            int32_t anitype, int32_t startframe) {
  ZebXs = endx;
  ZebYs = endy;
  SetZebAnimation(AnimNum, AnimSpeed, anitype, startframe);
  TurnFrame = enddir;
  ScriptOff();
}

void SetZebAnimation(int32_t object, int32_t speed, int32_t mode, int32_t frame) {
  AnimRecord* r = AnimRecordForObject(object);
  // Unless the item was taken, ZebOff makes the timer skip the hero's scaling and walking once no
  // turn is running, and the end point is handed over. If it was taken, the record is switched off
  // and ZebOff is left alone.
  if (!ItemTaken(AniThere)) {
    if (r) {
      r->frame_delay = speed;
      r->mode = mode;
      r->current_frame = frame;
      r->state = 0;
      r->tick_counter = 0;
    }
    ZebOff = 1;
    ZebyX = ZebXs;
    ZebyY = ZebYs;
    ZEBONOFFSWITCH = 0;
  } else {
    if (r) {
      r->mode = 0;
      r->state = -1;
    }
    ZEBONOFFSWITCH = 1;
  }
}

void poke_inventory(int32_t object) { insert_object(object); }

int32_t object_in_inventory(int32_t objnum) {
  IsItThere = 0;
  if (InTheInventory(objnum) == 1) IsItThere = 1;
  return IsItThere == 1 ? 1 : 0;
}

void CheckObject() {
  ClearPointerMode();
  // Nothing carried: there is no use to count and no pocket to empty.
  if (TheObject >= 1 && TheObject <= kItemEntries) {
    int32_t& life = InventLife[size_t(TheObject - 1)];
    // The count is tested before it is lowered: a life of 2 drops to 1, then to 0, and the third
    // call empties the pocket.
    if (life == 0) {
      if (InventPocketTaken >= 0 && InventPocketTaken < kPockets)
        InventPockets[size_t(InventPocketTaken)] = 0;
    } else {
      --life;
    }
  }
  ScriptOff();
}

void DiscoOn() {
  discotime = 15;
  ScriptOff();
}

void DiscoOff() {
  discotime = -1;
  ScriptOff();
}
