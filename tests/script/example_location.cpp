// Example location 59: a speaker (object 1) who talks, a box (object 2) that takes and gives
// items, an exit (floor area 1) to location 18. Written like every real location file.
#include "tests/script/example_location.h"

#include <array>

#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/script.h"

namespace {

constexpr int32_t L = 59;

// The location's animation calls: P1, the speaker shrugging in slot 2 (room video 1).
constexpr AnimCall P[] = {
    {2, 1, 0, 12, 0, 0, 0, 0, 90, 180, 112, 140},
};

constexpr std::array<HandlerRow, 18> kRows = {{
    // 1: set-up
    {11, 0, 0, [] {
       RenameObject(1, "Speaker");
       RenameObject(2, "Box");
       open_videos({{1, "smack\\EXAMPLE\\shrug.smk", 90, 180}});
       set_exit_points(1, 65535, 65535, 65535, 65535);
     }},
    // 2: look at the speaker: a two-line speech, then step 1 of sequence 1 after the voice
    {1, 0, 1, [] {
       say(1900, 0, 1, 1);
       after_voice(L, 1, 1);
     }},
    // 3: the reply
    {13, 1, 1, [] { say(1901, 2, 0); }},
    // 4: talk to the speaker: at object 1, face him, then the menu
    {5, 0, 1, [] {
       if (!at(1)) return;
       face(26);
       menu(0, {1902, 1903});
     }},
    // 5: choice 1 of menu 0: ask; the conversation goes on
    {9, 0, 1, [] {
       close_menu(2);
       say(1902, 0, 0);
       after_voice(L, 1, 2);
     }},
    // 6: choice 2 of menu 0: leave the conversation
    {9, 0, 2, [] {
       close_menu(2);
       say(1903, 0, 0);
     }},
    // 7: step 1 of sequence 2: the menu again
    {13, 1, 2, [] { menu(0, {1902, 1903}); }},
    // 8: pick up the box: item 40 into a pocket (no scene video), once
    {3, 0, 2, [] {
       if (!at(2)) return;
       if (!has(40)) give(40);
     }},
    // 9: use item 31 on the box: one use of it, and the box takes item 40 back
    {4, 31, 2, [] {
       use_up();
       take_away(40);
     }},
    // 10: use anything else (or nothing) on the box: a refusal of the verb
    {4, kAnyKey, 2, [] { randomresponse(); }},
    // 11: kick the box: a chain of three steps at once
    {2, 0, 2, [] { now(L, 1, 3); }},
    // 12-14: the chain
    {13, 1, 3, [] { now(L, 2, 3); }},
    {13, 2, 3, [] { now(L, 3, 3); }},
    {13, 3, 3, [] { caption(1901, 0, 1); }},
    // 15: the exit, floor area 1
    {6, 0, 1, [] { exit_to(L, 18, 0, 78, 5); }},
    // 16: use the speaker: P1, then step 1 of sequence 4 after slot 2
    {4, 0, 1, [] {
       anim(P[0]);
       after_slot(L, 2, 1, 4);
     }},
    // 17: his remark after the shrug
    {13, 1, 4, [] { caption(1901, 0, 3); }},
    // 18: talk to the box: out through a video to location 18
    {5, 0, 2, [] { exit_via(L, "smack\\EXAMPLE\\out.smk", 20, 18, 0, 78, 5); }},
}};

}  // namespace

const LocationRows ExampleLocationRows{kRows};
