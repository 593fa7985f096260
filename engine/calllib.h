// The operations the location scripts call on the location: turning the hero, subtitle lines and
// dialogue menus, object names and on/off, the objects' background animations, floor areas and
// the inventory queries. Most end with ScriptOff, so that a second dispatch of the same event in
// the same pass matches nothing.
#pragma once
#include <cstdint>

extern int32_t ObjectDelay;   // 1 = a PlayANM waits for the hero's turn to end
extern int32_t animnum, animspeed, animtypes, start_frame, obj;   // its arguments
extern int32_t pickremove;    // 1 = object_took's animation change waits for the inventory
extern int32_t as, bs, cs;    // its object, mode and frame
extern int32_t AniThere;      // item owning the background animation being started
extern int32_t ZebXs, ZebYs;
extern int32_t ZEBONOFFSWITCH;
extern int32_t IsItThere;

void SpinZeb(int32_t spins);

void TextDisplayer(int32_t textx, int32_t texty, int32_t delay, int32_t stringnum, const char* addrs,
                   int32_t col);
void init_dialog(int32_t a);
void list_insert(int32_t d, const char* addr);
void list_add(int32_t d, const char* addr);
void remove_selection(int32_t d);
void finish_dialog();

void RenameObject(int32_t d, const char* addr);
void objectoff(int32_t object, int32_t onoff);
void object_took(int32_t clickarea, int32_t AnimNum, int32_t anitype, int32_t startframe);
void remove_pickup();
void floor_area_offon(int32_t floornum, int32_t floorswitch);

void PlayANM(int32_t AnimNum, int32_t AnimSpeed, int32_t anitype, int32_t startframe, int32_t objectnum);
void SetAnimation(int32_t object, int32_t speed, int32_t mode, int32_t frame);
void ChangeANMType(int32_t clickarea, int32_t anitype, int32_t startframe);
void ChangeAnimation(int32_t clickarea, int32_t anitype, int32_t startframe);
void ZebANM(int32_t AnimNum, int32_t AnimSpeed, int32_t endx, int32_t endy, int32_t enddir,
            int32_t anitype, int32_t startframe);
void SetZebAnimation(int32_t object, int32_t speed, int32_t mode, int32_t frame);
// The parked PlayANM, once the hero has finished turning (frame loop, every pass).
void Object_off_delay();

void poke_inventory(int32_t object);
int32_t object_in_inventory(int32_t objnum);
void CheckObject();

void DiscoOn();
void DiscoOff();
