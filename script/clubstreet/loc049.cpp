// Location 49: the alley beside the night club, with a poster, crates, the nutcracker hammer
// (item 46) and a Disco Biscuit on a stool that talks in turns and, kicked, falls off for good.
// Floor area 2 leads to the front street (51).
#include <array>

#include "engine/calllib.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/clubstreet/clubstreet.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 49;

// The location's animation calls, P1..P8 (index k is Pk).
constexpr AnimCall P[] = {
    {},
    {1, 1, 1, 70, 1, 490, 469, 26, 300, 200, 204, 264},   // P1: the hero greets the biscuit
    {2, 5, 1, 80000, 0, 0, 0, 0, 300, 260, 96, 204},      // P2: the biscuit talks
    {2, 2, 0, 35, 0, 0, 0, 0, 300, 260, 96, 204},         // P3
    {1, 3, 1, 60, 1, 490, 469, 26, 296, 200, 228, 260},   // P4
    {2, 4, 0, 60, 0, 0, 0, 0, 300, 260, 96, 204},         // P5
    {2, 5, 1, 1, 0, 0, 0, 0, 300, 260, 96, 204},          // P6: the biscuit at rest
    {1, 6, 1, 39, 1, 469, 467, 26, 180, 200, 338, 280},   // P7: the kick
    {1, 7, 1, 20, 1, 483, 477, 52, 436, 200, 88, 256},    // P8: the hero takes the hammer
};

constexpr const char* kStanding = "smack\\NC_LHP\\standing.smk";
constexpr const char* kStoolDown = "smack\\NC_LHP\\LHPSTLDN.smk";

constexpr std::array<HandlerRow, 16> kRows = {{
    // 1: set-up
    {11, 0, 0, [] {
       RenameObject(1, "Poster");
       RenameObject(2, "Crates");
       RenameObject(3, "Nutcracker Hammer");
       RenameObject(4, "Disco Biscuit");
       open_videos({{1, "smack\\NC_LHP\\lhp1.smk", 300, 200, 204, 264},
                    {2, "smack\\NC_LHP\\lhp2.smk", 300, 260},
                    {3, "smack\\NC_LHP\\lhp3.smk", 296, 200, 228, 260},
                    {4, "smack\\NC_LHP\\lhp4.smk", 300, 260},
                    {5, "smack\\NC_LHP\\lhp5.smk", 300, 260, 96, 204},
                    {6, "smack\\NC_LHP\\lhp06.smk", 180, 200, 332, 280},
                    {7, "smack\\NC_LHP\\lhp7.smk", 436, 200, 88, 256}});
       if (NUTHAMMER == 1) PlayANM(3, 1, 1, 0, 46);
       else objectoff(3, 1);
       if (ATTACK_BIC == 0) {
         stamp("smack\\NC_LHP\\lhpstlup.smk", 308, 264);
       } else {
         stamp(kStoolDown, 200, 356);
         objectoff(4, 1);
       }
       set_exit_points(2, 65535, 65535, 65535, 65535);
     }},
    // 2: look 4
    {1, 0, 4, [] {
       if (!at(4)) return;
       face(26);
       say(714, 0, 1);
     }},
    // 3: talk 4: the first talk plays the biscuit's scene, later talks cycle through five replies
    {5, 0, 4, [] {
       if (!at(4)) return;
       face(26);
       if (TALK_BISCO == 0) {
         ani();
         caption("loc49row3", 0, 0);
         anim(P[1]);
         TALK_BISCO = 1;
         after_slot(L, 1, 1, 4);
       } else if (TALK_BISCO >= 1 && TALK_BISCO <= 5) {
         say(718 + TALK_BISCO, 0, 2);
         ani();
         anim(P[2]);
         after_voice(L, 20, 4);
         TALK_BISCO = TALK_BISCO == 5 ? 1 : TALK_BISCO + 1;
       }
     }},
    // 4: step 1 of sequence 4
    {13, 1, 4, [] {
       ani();
       caption("loc49row4", 1, 2);
       anim(P[3]);
       after_slot(L, 2, 2, 4);
     }},
    // 5: step 2 of sequence 4
    {13, 2, 4, [] {
       stamp(kStanding, 308, 264);
       ani();
       caption("loc49row5", 0, 0);
       anim(P[4]);
       after_slot(L, 1, 3, 4);
     }},
    // 6: step 3 of sequence 4
    {13, 3, 4, [] {
       ani();
       caption("loc49row6", 1, 2);
       anim(P[5]);
     }},
    // 7: step 20 of sequence 4: the biscuit stops talking
    {13, 20, 4, [] { anim(P[6]); }},
    // 8: attack 4: the biscuit is kicked off its stool
    {2, 0, 4, [] {
       if (!at(4)) return;
       face(26);
       objectoff(4, 1);
       stamp(kStanding, 308, 264);
       now(L, 10, 4);
     }},
    // 9: step 10 of sequence 4
    {13, 10, 4, [] {
       anim(P[7]);
       after_slot(L, 1, 15, 4);
     }},
    // 10: step 15 of sequence 4
    {13, 15, 4, [] {
       stamp(kStoolDown, 200, 356);
       caption("loc49row10", 0, 1);
       ATTACK_BIC = 1;
     }},
    // 11: look 1
    {1, 0, 1, [] {
       if (!at(1)) return;
       face(39);
       say(724, 0, 1);
     }},
    // 12: look 2
    {1, 0, 2, [] {
       if (!at(2)) return;
       say(725, 0, 1);
     }},
    // 13: pick up 2
    {3, 0, 2, [] { say(726, 0, 1); }},
    // 14: look 3
    {1, 0, 3, [] {
       if (!at(3)) return;
       face(52);
       say(727, 0, 1);
     }},
    // 15: pick up 3: the hammer, item 46
    {3, 0, 3, [] {
       if (!at(3)) return;
       face(52);
       NewObject = 46;
       anim(P[8]);
       object_took(3, 46, 0, 0);
       objectoff(3, 1);
       NUTHAMMER = 0;
     }},
    // 16: walk to area 2: to the front street
    {6, 0, 2, [] { exit_to(L, 51, 0, 78, 5); }},
}};

}  // namespace

const LocationRows Loc049Rows{kRows};
