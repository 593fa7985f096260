// Location 1: the gallery door, where the hero comes back from the 3D section. Its set-up reads
// the hand-off file back on every entry, gives three items and plays a short scene at the door,
// which always ends in location 92.
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/savefile.h"
#include "engine/startup.h"
#include "script/blocks.h"
#include "script/gallery/courtyard.h"
#include "script/gallery/gallery.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 1;
const auto& P = kCourtyardP;

constexpr std::array<HandlerRow, 8> kRows = {{
    // 1: set-up: the story comes back from the hand-off file first
    {11, 0, 0, [] {
       doomload();
       open_videos({{1, "smack\\CG_ENT\\cgent1.smk", 336, 228},
                    {2, "smack\\CG_ENT\\cgent2.smk", 208, 180},
                    {3, "smack\\CG_ENT\\cgent3.smk", 336, 236},
                    {4, "smack\\CG_ENT\\cgent4.smk", 196, 180},
                    {5, "smack\\CG_ENT\\cgent5.smk", 336, 224}});
       stamp("smack\\CG_ENT\\cgentpst.smk", 208, 180);
       zeb_gfx_off = 1;
       RenameObject(1, "The Door");
       give(24);
       give(25);
       give(9);
       NUM_OF_CDS = 2;
       cutaway("smack\\ze_volts\\zebvolfz.smk", 173);
       now(L, 1, 200);
     }},
    // 2: step 1 of sequence 200
    {13, 1, 200, [] {
       ani();
       anim(P[13]);
       say(19, 0, 2, 3);
       after_voice(L, 1, 1);
     }},
    // 3: step 1 of sequence 1: a caption without a voice
    {13, 1, 1, [] {
       anim_in_place(P[14]);
       ani();
       anim(P[15]);
       caption(20, 0, 0);
       after_slot(L, 1, 2, 1);
     }},
    // 4: step 2 of sequence 1
    {13, 2, 1, [] {
       ani();
       anim(P[13]);
       say(21, 0, 4, 3);
       after_voice(L, 3, 1);
     }},
    // 5: step 3 of sequence 1: a caption without a voice
    {13, 3, 1, [] {
       anim_in_place(P[14]);
       ani();
       anim(P[16]);
       caption(22, 0, 0);
       after_slot(L, 1, 4, 1);
     }},
    // 6: step 4 of sequence 1
    {13, 4, 1, [] {
       ani();
       anim(P[13]);
       say(23, 0, 5, 3);
       after_voice(L, 6, 1);
     }},
    // 7: step 5 of sequence 1: nothing (no row schedules it)
    {13, 5, 1, nullptr},
    // 8: step 6 of sequence 1: exit to location 92
    {13, 6, 1, [] { exit_to(L, 92, 3, 0, 5); }},
}};

}  // namespace

const LocationRows Loc001Rows{kRows};
