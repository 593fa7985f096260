// The day cycle, the money and the trips: the story's three days end when their items have been
// received; the HIT trip through the travel map; the taxi's random destination.
#pragma once
#include <cstdint>

extern int32_t zebmoney;
extern int32_t dowarp;
extern int32_t scriptsnewday;   // 0 nothing new, 1 a day item counted, 2 a new day has begun
extern int32_t dayhits;         // day items counted on the current day
extern int32_t switchy;
// Day-1 pick-ups of item 37 and item 6 still to be counted on day 2.
extern int32_t CodeManual_Taken, Code1_Taken;
extern int32_t jugglecount;     // which money video comes next when the hero is broke: 0 juggle, 1 chainsaw

// Counts NewObject when it is an item of the current day. Each day item counts once: an item
// received again (or handed over twice by a script) is not counted a second time.
void do_day_check();
// Forgets which day items were counted (a new game).
void ForgetCountedDayItems();
// The day items counted on day 1 or 2 (bit n = item n), as the save files keep them.
uint64_t CountedDayItems(int32_t day);
void SetCountedDayItems(int32_t day, uint64_t bits);
// The location change's check: when the day's items are complete, the day videos play, `day`
// advances and scriptsnewday becomes 2 (the change then goes to the morning location).
void a_new_dawn();
// The paid trip from HIT stand `h`: money videos when broke, the coin, the travel map, the ride
// and the location change to the chosen destination.
void hits_module(int32_t h);
// A random taxi destination index 0..n-1 (n by the day) that is neither `currloc` nor
// `dest_chosen`; 0 outside days 1..3. Re-seeds the random generator from TaxiSeedSource.
int32_t TaxiRandDest(int32_t currloc, int32_t dest_chosen);
// Where TaxiRandDest takes its seed: the clock's seconds unless a test sets another source.
extern uint32_t (*TaxiSeedSource)();
