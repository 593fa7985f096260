// Location 53: the phone box near the night club, with the telephone, which opens the phone
// screen, an invitation card (item 20) and a coin in the return box (2 in money). Floor area 1
// leads to the taxi stand (56), area 2 back to the front street (51).
#include <array>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "screens/qelbert2.h"
#include "engine/frameloop.h"
#include "script/blocks.h"
#include "script/clubstreet/clubstreet.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 53;

// The location's animation calls, P1..P4 (index k is Pk).
constexpr AnimCall P[] = {
    {},
    {1, 3, 1, 19, 1, 400, 399, 39, 304, 28, 136, 344},   // P1: the hero lifts the receiver
    {1, 1, 1, 24, 1, 400, 399, 0, 304, 24, 136, 348},    // P2: the hero takes the coin
    {1, 2, 1, 22, 1, 400, 399, 52, 316, 24, 136, 348},   // P3: the hero takes the card
    {1, 2, 1, 1, 1, 400, 399, 52, 316, 24, 136, 348},    // P4
};

constexpr const char* kCard = "smack\\NC_TBC\\NC_TBC.smk";

constexpr std::array<HandlerRow, 14> kRows = {{
    // 1: set-up
    {11, 0, 0, [] {
       RenameObject(1, "Telephone");
       RenameObject(3, "Return box");
       RenameObject(2, "Invitation");
       RenameObject(4, " ");
       if (QEL_PHONE_CARD == 1) PlayANM(2, 1, 1, 0, 20);
       else objectoff(2, 1);
       if (QEL_PHONE_COIN == 1) PlayANM(4, 1, 1, 0, 28);
       else objectoff(4, 1);
       open_videos({{1, "smack\\NC_PHONE\\PHONE1.smk", 304, 24, 136, 348},
                    {2, "smack\\NC_PHONE\\PHONE2.smk", 316, 24, 136, 348},
                    {3, "smack\\NC_PHONE\\PHONE3.smk", 304, 28, 136, 344}});
       stamp("smack\\NC_PHONE\\PHONE4.smk", 316, 92);
       set_exit_points(1, 2, 65535, 65535, 65535);
     }},
    // 2: walk to area 1: to the taxi stand; 3: walk to area 2: to the front street
    {6, 0, 1, [] { exit_to(L, 56, 7, 91, 8); }},
    {6, 0, 2, [] { exit_to(L, 51, 8, 26, 8); }},
    // 4: look 1
    {1, 0, 1, [] {
       if (!at(1)) return;
       face(39);
       say(797, 0, 1);
     }},
    // 5: use (no item) on 1: the hero lifts the receiver
    {4, 0, 1, [] {
       if (!at(1)) return;
       face(39);
       zeb_gfx_off = 1;
       anim(P[1]);
       after_slot(L, 1, 1, 1);
     }},
    // 6: step 1 of sequence 1: the phone screen, with the card and the coin while they are still
    // in the box; the fifth number reached is the club's
    {13, 1, 1, [] {
       module_in();
       qelcango1 = QEL_PHONE_CARD;
       qelcds = QEL_PHONE_COIN;
       qelphone();
       module_out();
       zeb_gfx_off = 0;
       // The Suite answered: the hero's line, cut in only where no voice plays.
       if (qelphoned == kSuiteCall) {
         lines(792, 0, 0, 1);
         PlaySnd(CD("wavs\\792.wav"), 1, 2, 200);
         PHONED_NCS = 1;
       }
     }},
    // 7: look 3
    {1, 0, 3, [] {
       if (!at(1)) return;
       face(39);
       if (QEL_PHONE_COIN == 1) say(796, 0, 1);
     }},
    // 8: pick up 3: the coin, once
    {3, 0, 3, [] {
       if (!at(1)) return;
       face(39);
       if (QEL_PHONE_COIN == 1) {
         zebmoney += 2;
         QEL_PHONE_COIN = 0;
         zeb_gfx_off = 1;
         anim(P[2]);
         after_slot(L, 1, 1, 3);
       }
     }},
    // 9: step 1 of sequence 3
    {13, 1, 3, [] {
       blank(1);
       voice("coinpick");
       ChangeAnimation(3, 0, 0);
       objectoff(3, 1);
       next_pass(L, 2, 3);
     }},
    // 10: step 2 of sequence 3
    {13, 2, 3, [] { zeb_gfx_off = 0; }},
    // 11: look 2: the card close up
    {1, 0, 2, [] { PlayFlickVid(CD(kCard), 165); }},
    // 12: pick up 2: the card, item 20
    {3, 0, 2, [] {
       if (!at(1)) return;
       face(39);
       QEL_PHONE_CARD = 0;
       objectoff(2, 1);
       zeb_gfx_off = 1;
       anim(P[3]);
       after_slot(L, 1, 1, 2);
     }},
    // 13: step 1 of sequence 2: the same close-up, which a click skips
    {13, 1, 2, [] {
       playvids(CD(kCard), 165);
       now(L, 2, 2);
     }},
    // 14: step 2 of sequence 2
    {13, 2, 2, [] {
       NewObject = 20;
       anim(P[4]);
       zeb_gfx_off = 0;
       object_took(2, 20, 0, 0);
     }},
}};

}  // namespace

const LocationRows Loc053Rows{kRows};
