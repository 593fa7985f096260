// Location 54: the skip yard where the hero lands when the club's staff throw him out. A poster,
// the skip, two dustbins and, once the upright bin is kicked over, a heap of litter that hides the
// crowbar (item 29). Floor area 0 leads to the front street (51).
#include <array>

#include "engine/calllib.h"
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/runtime.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/clubstreet/clubstreet.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 54;

// The location's animation calls, P1..P4 (index k is Pk).
constexpr AnimCall P[] = {
    {},
    {1, 1, 0, 45, 1, 320, 440, 65, 0, 100, 416, 260},     // P1: the hero lands in the yard
    {1, 2, 1, 102, 1, 389, 461, 91, 300, 204, 220, 256},  // P2: ... and gets up
    {1, 3, 0, 47, 1, 360, 479, 65, 328, 220, 296, 244},   // P3: the dustbin falls
    {1, 4, 1, 25, 1, 542, 382, 78, 508, 196, 112, 188},   // P4: the hero takes the crowbar
};

constexpr const char* kKnockedOver = "smack\\NC_SKIP\\skip6.smk";
constexpr const char* kLitterSearched = "smack\\NC_SKIP\\skip7.smk";

// The litter's name: the crowbar shows only while it has been seen and not taken.
const char* LitterName() { return PRE_JUNK == 1 ? "Crowbar" : "Litter"; }

// Using the skip (or the fallen bin, which is named the skip then): the replies by how often.
void UseSkip() {
  if (BIN_UPRIGHT == 1) {
    say(814, 0, 1);
  } else if (PRE_SKIP == 0) {
    say(806, 0, 1, 1);
  } else if (PRE_SKIP == 1) {
    say(807, 0, 2, 1);
    PRE_SKIP = 2;
  } else if (PRE_SKIP == 2) {
    say(808, 0, 1);
  }
}

constexpr std::array<HandlerRow, 27> kRows = {{
    // 1: set-up
    {11, 0, 0, [] {
       RenameObject(1, "Poster");
       RenameObject(2, "Skip");
       RenameObject(3, "Dustbin");
       RenameObject(4, "Dustbin");
       RenameObject(5, LitterName());
       open_videos({{1, "smack\\NC_SKIP\\skip1.smk", 0, 100},
                    {2, "smack\\NC_SKIP\\skip2.smk", 300, 204, 220, 256},
                    {3, "smack\\NC_SKIP\\skip3.smk", 328, 220},
                    {4, "smack\\NC_SKIP\\skip4.smk", 508, 196, 112, 188}});
       if (BIN_UPRIGHT == 1) {
         stamp("smack\\NC_SKIP\\skip5.smk", 412, 308);
         objectoff(5, 1);
       } else {
         objectoff(4, 1);
         objectoff(5, 0);
         RenameObject(3, "Skip");
         if (PRE_JUNK == 0 || PRE_JUNK == 1) stamp(kKnockedOver, 420, 300);
         if (PRE_JUNK == 2) {
           stamp(kKnockedOver, 420, 300);
           stamp(kLitterSearched, 568, 340);
         }
       }
       if (PRE_SKIPPED == 1) {
         zeb_gfx_off = 1;
         anim(P[1]);
         after_slot(L, 1, 1, 2);
         PRE_SKIP = 1;
         PRE_SKIPPED = 0;
       }
       set_exit_points(0, 65535, 65535, 65535, 65535);
     }},
    // 2: step 1 of sequence 2: the next of the seven landing lines
    {13, 1, 2, [] {
       if (PRE_SKIPTALK >= 0 && PRE_SKIPTALK <= 4) say(798 + PRE_SKIPTALK, 0, 0);
       else if (PRE_SKIPTALK == 5) say(803, 0, 1, 0);
       else if (PRE_SKIPTALK == 6) say(804, 0, 1, 0);
       PRE_SKIPTALK = PRE_SKIPTALK == 6 ? 0 : PRE_SKIPTALK + 1;
       after_voice(L, 2, 2);
     }},
    // 3: step 2 of sequence 2: the hero gets up
    {13, 2, 2, [] {
       zeb_gfx_off = 0;
       anim(P[2]);
     }},
    // 4: look 1
    {1, 0, 1, [] {
       if (!at(1)) return;
       face(39);
       say(820, 0, 0);
     }},
    // 5: look 2
    {1, 0, 2, [] {
       if (!at(2)) return;
       face(39);
       say(805, 0, 3, 1);
     }},
    // 6: use (no item) on 2
    {4, 0, 2, [] {
       if (!at(2)) return;
       face(39);
       UseSkip();
     }},
    // 7: attack 2; 8: talk 2; 9: pick up 2
    {2, 0, 2, [] { say(809, 0, 1); }},
    {5, 0, 2, [] { say(810, 0, 1, 1); }},
    {3, 0, 2, [] { say(811, 0, 1, 1); }},
    // 10: look 3
    {1, 0, 3, [] {
       if (!at(2)) return;
       face(39);
       if (BIN_UPRIGHT == 1) say(812, 0, 1);
       else say(805, 0, 3, 1);
     }},
    // 11: use (no item) on 3
    {4, 0, 3, [] {
       if (!at(2)) return;
       UseSkip();
     }},
    // 12: attack 3: the upright bin is kicked over from where it stands
    {2, 0, 3, [] {
       if (BIN_UPRIGHT == 1) {
         if (!at(4)) return;
         anim(P[3]);
         objectoff(4, 1);
         objectoff(5, 0);
         RenameObject(3, "Skip");
         BIN_UPRIGHT = 0;
       } else {
         say(809, 0, 1);
       }
     }},
    // 13: talk 3
    {5, 0, 3, [] {
       if (!at(2)) return;
       if (BIN_UPRIGHT == 1) say(813, 0, 1);
       else say(810, 0, 1, 1);
     }},
    // 14: pick up 3
    {3, 0, 3, [] {
       if (BIN_UPRIGHT == 1) say(815, 0, 1);
       else say(811, 0, 1, 1);
     }},
    // 15: look 4
    {1, 0, 4, [] {
       if (!at(4)) return;
       say(812, 0, 1);
     }},
    // 16: talk 4
    {5, 0, 4, [] { say(813, 0, 1); }},
    // 17: attack 4: the bin falls
    {2, 0, 4, [] {
       if (!at(4)) return;
       anim(P[3]);
       objectoff(5, 0);
       RenameObject(3, "Skip");
       after_slot(L, 1, 4, 4);
     }},
    // 18: step 4 of sequence 4
    {13, 4, 4, [] {
       BIN_UPRIGHT = 0;
       objectoff(4, 1);
     }},
    // 19: use (no item) on 4; 20: pick up 4
    {4, 0, 4, [] { say(814, 0, 1); }},
    {3, 0, 4, [] { say(815, 0, 1); }},
    // 21: talk 5
    {5, 0, 5, [] {
       if (PRE_JUNK == 1) say(817, 0, 1);
       else randomresponse();
     }},
    // 22: pick up 5: the crowbar, item 29, once it has been seen
    {3, 0, 5, [] {
       if (PRE_JUNK == 0) {
         say(823, 0, 1);
       } else if (PRE_JUNK == 1) {
         if (!at(5)) return;
         face(65);
         NewObject = 29;
         object_took(5, 29, 0, 0);
         anim(P[4]);
         after_slot(L, 1, 3, 5);
       } else if (PRE_JUNK == 2) {
         say(822, 0, 1);
       }
     }},
    // 23: step 3 of sequence 5
    {13, 3, 5, [] {
       RenameObject(5, "Litter");
       PRE_JUNK = 2;
       stamp(kLitterSearched, 568, 340);
     }},
    // 24: look 5: the first look is the close-up that shows the crowbar
    {1, 0, 5, [] {
       if (!at(5)) return;
       face(65);
       if (PRE_JUNK == 0) {
         PlayFlickVid(CD("smack\\NC_LIT\\nc_lit1.smk"), 65);
         RenameObject(5, "Crowbar");
         PRE_JUNK = 1;
       } else if (PRE_JUNK == 1) {
         say(816, 0, 1);
       } else if (PRE_JUNK == 2) {
         say(821, 0, 1);
       }
     }},
    // 25: use (no item) on 5
    {4, 0, 5, [] {
       if (!at(5)) return;
       face(65);
       if (PRE_JUNK == 0 || PRE_JUNK == 2) say(822, 0, 1);
       else if (PRE_JUNK == 1) say(818, 0, 1);
     }},
    // 26: attack 5
    {2, 0, 5, [] {
       if (PRE_JUNK == 1) say(819, 0, 1);
       else randomresponse();
     }},
    // 27: walk to area 0: to the front street
    {6, 0, 0, [] { exit_to(L, 51, 6, 13, 8); }},
}};

}  // namespace

const LocationRows Loc054Rows{kRows};
