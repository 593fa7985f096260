// The story flags: the whole state of the story, as named 32-bit integers that the location
// handlers read and write directly, with their new-game values; and the order in which the save
// file and the hand-off file store the saved ones.
#pragma once
#include <array>
#include <cstdint>

// Reset and saving are two separate choices, and three of the four pairings occur in the list:
// most flags are kReset with kSaved, scratch values such as DB_TEMP are kReset with kRunOnly, and
// AM_SOUND alone is kKept with kRunOnly. The rows write the bare words kReset and kKept, so an
// expansion that uses this argument has to put FlagReset:: in front of it, since a scoped enum
// does not resolve bare names.
enum class FlagReset { kReset, kKept };   // what a new game (Init) does with the flag
// A kRunOnly flag has no record in the save order, so a saved game cannot bring its value back.
// Use it only for a value that can be lost between runs: pizza_hot decides which ending Toni gives
// and is kSaved, while the TS_SMAK1_OPEN to TS_SMAK14_OPEN group is kRunOnly.
enum class FlagSave { kSaved, kRunOnly };  // whether the save files carry it

// The one list of the flags, in declaration order: X(name, new-game value, reset, saved).
// E marks a flag whose storage the engine holds (AM_SOUND, the ambient loop's sample slot, lives
// with the sound module). Every flag is reset by a new game except AM_SOUND: the location change
// frees that slot, and a new game must not inherit story progress from the game before it.
#define VORLIX_STORY_FLAGS(X, E) \
  X(GEN_POWER, 0, kReset, kSaved) \
  X(QELBERT_IN_GS, 0, kReset, kSaved) \
  X(USED_WH_DOOR, 0, kReset, kSaved) \
  X(TANJOU_TEST, 0, kReset, kSaved) \
  X(QEL_PHONE_CARD, 1, kReset, kSaved) \
  X(ATTACKED_WH_DOOR, 0, kReset, kSaved) \
  X(AMP_TURNED_ON, 0, kReset, kSaved) \
  X(QEL_MEHHS, 1, kReset, kSaved) \
  X(QELBERT_GLASS, 0, kReset, kSaved) \
  X(QELBERT_T_NUT, 0, kReset, kSaved) \
  X(CARROTTYPING, 1, kReset, kSaved) \
  X(QELBERT_TILL, 0, kReset, kSaved) \
  X(QEL_PHONE_COIN, 1, kReset, kSaved) \
  X(FIRST_TIME_AT_AWNB, 1, kReset, kSaved) \
  X(TALKED_TO_GENERAL, 0, kReset, kSaved) \
  X(QELBERT_TEST_VAR, 666, kReset, kSaved) \
  X(NUM_OF_CDS, 0, kReset, kSaved) \
  X(QELBERT_AMMO, 0, kReset, kSaved) \
  X(QELBERT_KICK, 0, kReset, kSaved) \
  X(day, 1, kReset, kSaved) \
  X(TALK_DEREK, 0, kReset, kSaved) \
  X(PIM_TICKLED_TT_LOV, 0, kReset, kRunOnly) \
  X(ENTERED_NBB_NCSI, 0, kReset, kSaved) \
  X(TRIEDENTRY_POOLHALL, 0, kReset, kSaved) \
  X(DB_TEMP, 0, kReset, kRunOnly) \
  X(NBB_CROWD, 1, kReset, kSaved) \
  X(FIRST_TAXICALL_AWNB, 1, kReset, kSaved) \
  X(BIN_UPRIGHT, 1, kReset, kSaved) \
  X(TALK_BISCO, 0, kReset, kSaved) \
  X(SHROOM_GONE, 0, kReset, kSaved) \
  X(NUTHAMMER, 1, kReset, kSaved) \
  X(NBB_FART, 0, kReset, kSaved) \
  X(GOTWALLET, 0, kReset, kSaved) \
  X(ARCH_SEEN, 0, kReset, kSaved) \
  X(REG_WET, 0, kReset, kSaved) \
  X(FENCE_FLAG, 0, kReset, kSaved) \
  X(BOUNCERS, 1, kReset, kSaved) \
  X(FOYER_DOOR, 0, kReset, kSaved) \
  X(BEEN_IN, 0, kReset, kSaved) \
  X(BOX_MOVED, 0, kReset, kSaved) \
  X(HAGGLE, 0, kReset, kSaved) \
  X(BOX_IN, 1, kReset, kSaved) \
  X(NBB_GUARD, 1, kReset, kSaved) \
  X(AVAR_FIGHT, 0, kReset, kSaved) \
  X(GATES_CLOSED, 1, kReset, kSaved) \
  X(TALK2GUARD_CG_CRTYD, 1, kReset, kSaved) \
  X(CG_TALK, 0, kReset, kSaved) \
  X(TALK_NC_MDE, 0, kReset, kSaved) \
  X(REG_LEFT_NC_BAR, 0, kReset, kSaved) \
  X(FIRST_TAXI_CALL, 0, kReset, kSaved) \
  X(PREV_COMMENT, 10, kReset, kSaved) \
  X(FIRSTVISIT_DT_CRMRY, 1, kReset, kSaved) \
  X(ENGINE_IDLE, 0, kReset, kSaved) \
  X(SNORING, 0, kReset, kSaved) \
  X(NC_CSA_ATTACK_CNT, 0, kReset, kSaved) \
  X(ENTERED_NIGHTCLUB, 0, kReset, kSaved) \
  X(ZEB_EJECTED, 0, kReset, kSaved) \
  X(NC_CSA_TALK_CNT, 0, kReset, kSaved) \
  X(BARMAN_LEFT_NC_BAR, 0, kReset, kSaved) \
  X(POWDERUSED_CG_CRTYD, 0, kReset, kSaved) \
  X(GUARDGONE_CG_CRTYD, 0, kReset, kSaved) \
  X(MUSH_SKEWERED, 0, kReset, kSaved) \
  X(ARCHES_ENTERED, 0, kReset, kSaved) \
  X(TAXILOC_CHOSEN, 0, kReset, kRunOnly) \
  X(DT_GHTSA_RANDREPLY, 0, kReset, kSaved) \
  X(DT_GHTSA_FIRSTVISIT, 1, kReset, kSaved) \
  X(RAND_NC_MDE, 0, kReset, kSaved) \
  X(PIM_BOING, 0, kReset, kRunOnly) \
  X(BLOWING, 0, kReset, kSaved) \
  X(CABOPEN_GH_K, 0, kReset, kSaved) \
  X(NC_DFC_DOOR1_USED, 0, kReset, kSaved) \
  X(DT_GHOV_ENT_FIRST, 1, kReset, kSaved) \
  X(NC_DFC_BISCUIT_TALK, 0, kReset, kSaved) \
  X(GH_K_PAN1, 0, kReset, kSaved) \
  X(ATTACK_BIC, 0, kReset, kSaved) \
  X(NCSD_TALK, 0, kReset, kSaved) \
  X(NBB_TALK, 0, kReset, kSaved) \
  X(GH_CLR_TAPPING, 0, kReset, kSaved) \
  X(DOWNTOWN_ONLY, 0, kReset, kSaved) \
  X(NC_DFC_TIMES_LOOKED, 0, kReset, kSaved) \
  X(FIRSTVISIT_GH_K, 1, kReset, kSaved) \
  X(NC_MDE_CROWBAR_USED, 0, kReset, kSaved) \
  X(TT_LL_REP_GONE, 0, kReset, kSaved) \
  X(NC_DFC_PLATE_OPEN, 0, kReset, kSaved) \
  X(NC_TOS_CAB_CALLED, 0, kReset, kSaved) \
  X(NC_DFC_VALVE_USED, 0, kReset, kSaved) \
  X(NC_TOS_VISITED, 0, kReset, kSaved) \
  X(NC_DFC_BISC_DEAD, 0, kReset, kSaved) \
  X(DT_STCNR_VIS, 0, kReset, kSaved) \
  X(NC_BARMAN_TALKED, 0, kReset, kSaved) \
  X(TT_DESK_KICKED, 0, kReset, kSaved) \
  X(DT_GP_DOOR_USED, 0, kReset, kSaved) \
  X(NC_DFC_VALVE_TURNED, 0, kReset, kSaved) \
  X(TAKEN_WRENCH, 0, kReset, kSaved) \
  X(NC_DFC_BISCUIT_ATTACKED, 0, kReset, kSaved) \
  X(PRE_GDOORLOOKED, 0, kReset, kSaved) \
  X(DONE_DDOR, 0, kReset, kSaved) \
  X(DT_MUSH_TALK, 0, kReset, kSaved) \
  X(PRE_POTATO_GONE, 1, kReset, kSaved) \
  X(TS_SMAK4_OPEN, 0, kReset, kRunOnly) \
  X(PRE_JDOORT, 0, kReset, kSaved) \
  X(TS_SMAK5_OPEN, 0, kReset, kRunOnly) \
  X(TS_SMAK14_OPEN, 0, kReset, kRunOnly) \
  X(NBB_BAR_VISITED, 0, kReset, kSaved) \
  X(TS_SMAK8_OPEN, 0, kReset, kRunOnly) \
  X(TS_SMAK9_OPEN, 0, kReset, kRunOnly) \
  X(SNACKERS, 0, kReset, kSaved) \
  X(FIRST_TIME_AT_GHLOV, 1, kReset, kSaved) \
  X(TS_SMAK2_OPEN, 0, kReset, kRunOnly) \
  X(TS_SMAK3_OPEN, 0, kReset, kRunOnly) \
  X(PRE_GDOORT, 0, kReset, kSaved) \
  X(TS_SMAK12_OPEN, 0, kReset, kRunOnly) \
  X(TS_SMAK13_OPEN, 0, kReset, kRunOnly) \
  X(TS_SMAK1_OPEN, 0, kReset, kRunOnly) \
  X(CAP_NOMONEY, 0, kReset, kSaved) \
  X(TS_SMAK10_OPEN, 0, kReset, kRunOnly) \
  X(TS_SMAK6_OPEN, 0, kReset, kRunOnly) \
  X(PRE_1FLUSED, 0, kReset, kSaved) \
  X(TS_SMAK11_OPEN, 0, kReset, kRunOnly) \
  X(TS_SMAK7_OPEN, 0, kReset, kRunOnly) \
  X(PRE_BISK_TALK, 0, kReset, kSaved) \
  X(ARCH_ENT, 0, kReset, kSaved) \
  X(EATEN_BEANS, 0, kReset, kSaved) \
  X(PRE_NCSDOPEN, 0, kReset, kSaved) \
  X(PRE_HAPPYTALK, 0, kReset, kSaved) \
  X(PRE_SKIPTALK, 0, kReset, kSaved) \
  X(PRE_TALKY3, 0, kReset, kSaved) \
  X(PRE_GOT_KEY, 0, kReset, kSaved) \
  X(MATCH_LOOKED, 0, kReset, kSaved) \
  X(PRE_BIN, 0, kReset, kSaved) \
  X(PRE_NUTTERS, 0, kReset, kSaved) \
  X(PHONED_NCS, 0, kReset, kSaved) \
  X(PRE_SKIPPED, 0, kReset, kSaved) \
  X(PRE_JUNK, 0, kReset, kSaved) \
  X(NOFENCE, 0, kReset, kSaved) \
  X(EATEN_VB, 0, kReset, kSaved) \
  X(PRE_PIL_USE, 0, kReset, kSaved) \
  X(LR_LOCKED, 0, kReset, kSaved) \
  X(PRE_HAPPYTALK2, 0, kReset, kSaved) \
  X(PRE_DDOROPEN, 0, kReset, kSaved) \
  X(DONE_DT_GHE, 0, kReset, kSaved) \
  X(PRE_TRIEDBEANS, 0, kReset, kSaved) \
  X(PRE_SKIP, 0, kReset, kSaved) \
  X(KEY_VISABLE, 0, kReset, kSaved) \
  X(DOOR_HITS, 0, kReset, kSaved) \
  X(ADD_TEST_VAR, 3, kReset, kSaved) \
  X(GH_LABB_OVGLOVE, 1, kReset, kSaved) \
  E(AM_SOUND, 0, kKept, kRunOnly) \
  X(TT_ENT_THROWOUT, 0, kReset, kSaved) \
  X(GOT_PAPERS2, 0, kReset, kSaved) \
  X(GOT_PAPERS1, 0, kReset, kSaved) \
  X(PICK_FLOWERS, 0, kReset, kSaved) \
  X(GOT_CHAIR, 0, kReset, kSaved) \
  X(GH_LABB_IPDR, 1, kReset, kSaved) \
  X(PRE_TALKY1, 0, kReset, kSaved) \
  X(PRE_TALKY2, 0, kReset, kSaved) \
  X(NIGHT_CLUB, 0, kReset, kSaved) \
  X(TT_LI_BUTTON, 0, kReset, kSaved) \
  X(CONV_RR, 0, kReset, kSaved) \
  X(ATT_FENCE, 0, kReset, kSaved) \
  X(CAKE_MOUSSE, 0, kReset, kSaved) \
  X(FLOOR, 0, kReset, kSaved) \
  X(GH_CUP_PILLOW, 1, kReset, kSaved) \
  X(GOT_SGAMMO, 0, kReset, kSaved) \
  X(PRE_PP, 0, kReset, kSaved) \
  X(TT_LI_USE, 0, kReset, kSaved) \
  X(TT_LI_LOOK, 0, kReset, kSaved) \
  X(PICKLED_THINGS, 0, kReset, kSaved) \
  X(NUT_BARONS_BAR, 0, kReset, kSaved) \
  X(GUN_SHOP2, 0, kReset, kSaved) \
  X(GOTCODE1_GH_LABL, 0, kReset, kRunOnly) \
  X(REG_GONE, 0, kReset, kSaved) \
  X(KIT_LOCKED, 0, kReset, kSaved) \
  X(TAKE_ESSENCE, 0, kReset, kSaved) \
  X(GH_CUP_AWAKE, 0, kReset, kSaved) \
  X(GH_LAB_MANUAL, 1, kReset, kSaved) \
  X(NBB_NCSI_CANS, 0, kReset, kSaved) \
  X(NBB_NCSD_TALK, 0, kReset, kSaved) \
  X(BED_LOCKED, 0, kReset, kSaved) \
  X(CARROT_GOSE_AWAY, 0, kReset, kSaved) \
  X(GH_CUP_BALLOON, 0, kReset, kSaved) \
  X(BISCUIT_DREAM, 0, kReset, kSaved) \
  X(LROV_LETTER, 0, kReset, kSaved) \
  X(GH_MEHST_MATCHES, 0, kReset, kSaved) \
  X(RND_CHOICE, 0, kReset, kSaved) \
  X(GH_CUP_BISGONE, 0, kReset, kSaved) \
  X(CHAIR_USE, 0, kReset, kSaved) \
  X(DT_STCNR_TALK, 0, kReset, kSaved) \
  X(TAKEN_NC_BARKEY, 0, kReset, kSaved) \
  X(GH_BULL_HIT, 0, kReset, kSaved) \
  X(TAKEN_VEG_COVER, 0, kReset, kSaved) \
  X(BISCUIT_BASTARD, 0, kReset, kSaved) \
  X(BISCUIT_HAPPEN, 0, kReset, kSaved) \
  X(GOT_TT_CASH_TT_DESK, 0, kReset, kRunOnly) \
  X(REG_GONE2, 0, kReset, kSaved) \
  X(COOKER_USE, 0, kReset, kSaved) \
  X(TT_LL_R, 0, kReset, kSaved) \
  X(BARMAN_HERE, 0, kReset, kSaved) \
  X(GH_BR_PIZZA, 0, kReset, kSaved) \
  X(REG_DRINK, 0, kReset, kSaved) \
  X(FRIDGE, 0, kReset, kSaved) \
  X(pizza_hot, 0, kReset, kSaved) \
  X(GIFTS, 0, kReset, kSaved) \
  X(TT_LL_DAY, 0, kReset, kSaved) \
  X(PIZZA_USED, 0, kReset, kSaved) \
  X(DT_CAW_BOOK, 0, kReset, kSaved) \
  X(TALK, 0, kReset, kSaved) \
  X(GH_BR_GUITAR, 0, kReset, kSaved) \
  X(GH_BR_PIGGY_BANK, 0, kReset, kSaved) \
  X(COOKER, 0, kReset, kSaved) \
  X(GH_K_KNIFE, 0, kReset, kSaved) \
  X(WASHER, 0, kReset, kSaved) \
  X(LEMON, 0, kReset, kSaved) \
  X(GUN_BIG, 0, kReset, kSaved) \
  X(GH_K_GRATE, 0, kReset, kSaved) \
  X(NBB, 0, kReset, kSaved) \
  X(GH_BR_SLIPPERS, 0, kReset, kSaved) \
  X(TALK_TT_LL, 0, kReset, kSaved) \
  X(TT_LI_ALARM2_WAV, 0, kReset, kSaved) \
  X(LIFT_TT_LL, 0, kReset, kSaved) \
  X(NIGHT_CLUB2, 0, kReset, kSaved) \
  X(ZEBHALL_LEFT, 0, kReset, kSaved) \
  X(WARDROBE_USED_GHBR, 0, kReset, kSaved) \
  X(TIMES_GUITAR, 0, kReset, kSaved) \
  X(NOTE_LOOK, 0, kReset, kSaved) \
  X(PIPE_LOOK, 0, kReset, kSaved) \
  X(FIRST_SLIP, 0, kReset, kSaved) \
  X(WARDROBE_LOOKED_GHBR, 0, kReset, kSaved) \
  X(NOTE_PICK, 0, kReset, kSaved) \
  X(PIGEON_LOOK, 0, kReset, kSaved) \
  X(ZEB_FREE, 0, kReset, kSaved) \
  X(TIMES_PIZZA, 0, kReset, kSaved) \
  X(ATTACK_DOORMAN, 0, kReset, kSaved) \
  X(STCNR_COUNT, 0, kReset, kSaved) \
  X(PIPE, 0, kReset, kSaved) \
  X(TIMES_USED, 0, kReset, kRunOnly) \
  X(WIRE_OPEN, 0, kReset, kSaved) \
  X(SLIPPERS, 0, kReset, kSaved) \
  X(NoDuster, 0, kReset, kSaved) \
  X(SEE_SLEEPY_BIS, 0, kReset, kRunOnly) \
  X(BOG_USE, 0, kReset, kSaved) \
  X(OUTLET_LOOK, 0, kReset, kSaved) \
  X(USED_HITS, 0, kReset, kSaved) \
  X(GIT_PLAY, 0, kReset, kSaved) \
  X(DOORMAN_LOOK, 0, kReset, kSaved) \
  X(GSE_OPEN, 0, kReset, kSaved) \
  X(LOOK_LIGHT, 0, kReset, kSaved) \
  X(SIDEOPEN, 0, kReset, kRunOnly) \
  X(USED_CAB, 0, kReset, kSaved) \
  X(PAN_RES, 0, kReset, kSaved) \
  X(NUT_SMASHED, 0, kReset, kSaved) \
  X(LOOK_ENV, 0, kReset, kSaved) \
  X(FROM_HIT, 0, kReset, kRunOnly) \
  X(USED_CRMAS, 0, kReset, kSaved) \
  X(LOOKGRATE, 0, kReset, kRunOnly) \
  X(THROW_OUT, 0, kReset, kSaved) \
  X(GLOVE_DOOR_OPEN, 0, kReset, kRunOnly) \
  X(GOT_DUSTER, 0, kReset, kSaved) \
  X(CRMAS, 0, kReset, kSaved) \
  X(ATTACK_DOOR, 0, kReset, kRunOnly) \
  X(TVE_OPEN, 0, kReset, kSaved) \
  X(BIS_CHAT, 0, kReset, kRunOnly) \
  X(DONE_NOWHERE, 0, kReset, kSaved) \
  X(NB_BAR_VISITED, 0, kReset, kSaved)

// Uses the name and drops the other three arguments, so the bare kReset and kSaved words never
// need to resolve here. For example, X(pizza_hot, 0, kReset, kSaved) becomes "extern int32_t
// pizza_hot;". The names land in the global namespace, short ones such as TALK, PIPE and day
// included, so a local variable of the same name would silently hide the flag.
#define VORLIX_DECLARE_FLAG(name, value, reset, saved) extern int32_t name;
// The same macro serves as X and E because a declaration reads alike wherever the storage lives;
// an expansion that defines the variables must treat E differently, or AM_SOUND would be defined
// twice. No semicolon follows because each expanded row brings its own. A row added to the list is
// declared here by itself, but kStoryFlagCount must grow with it, and a kSaved row also needs a
// place in kSaveOrder.
VORLIX_STORY_FLAGS(VORLIX_DECLARE_FLAG, VORLIX_DECLARE_FLAG)
#undef VORLIX_DECLARE_FLAG

struct StoryFlag {
  // Only a pointer is held, so the text must live as long as the table, as a string literal does.
  // The members follow the argument order of a list row, with the flag's address put in second
  // place; reordering them would break a table filled by position.
  const char* name;
  // Points at the live global, not at a copy: a write through it is what the location handlers
  // read next. The table being const fixes the pointer but not the integer behind it, so flags can
  // still be changed through the const table.
  int32_t* value;
  // Not 0 for every flag, so clearing the flags to zero is no substitute for a reset.
  // DT_GHTSA_FIRSTVISIT starts at 1, which makes location 20 play the first greeting and set it to
  // 2; at 2 the short greeting plays, and at 0, set once the hot pizza is accepted, neither does.
  // Starting it at 0 would skip Toni's conversation altogether.
  int32_t new_game;
  // Init resets the flags before it calls GotoRoom. A kKept flag therefore still holds its running
  // value when the location change starts, which AM_SOUND needs: zeroed first, the number of the
  // sample slot to free would be lost. The new_game value of such a row is not applied by the
  // reset.
  FlagReset reset;
  // Says whether a flag is saved, not where: the position comes from kSaveOrder alone. The two
  // must agree, so changing a flag between kSaved and kRunOnly also means changing that table and
  // its record count.
  FlagSave save;
};
// One entry for each row of the list, the E row included. It is written by hand and has to match:
// too small a number makes a full initialiser fail to compile, while too large a number leaves
// entries at the end with null name and value pointers, which a loop over the whole array would
// then follow.
constexpr int32_t kStoryFlagCount = 264;
extern const std::array<StoryFlag, kStoryFlagCount> kStoryFlags;

// The flag records of the save file, in file order (238 records; CRMAS, NoDuster and TT_LL_DAY
// stand twice, so 235 distinct flags). The hand-off file stores the same records in the same order.
constexpr int32_t kSavedFlagRecords = 238;
// The count follows from the list: 264 flags less 29 kRunOnly ones gives 235, and the three
// repeated records make 238. An entry is a bare address without a name, so a record is known only
// by its position; inserting, removing or sorting entries, or dropping the repeats, would shift
// the later records against files already written. Both records of a repeated flag point to the
// same integer.
extern const std::array<int32_t*, kSavedFlagRecords> kSaveOrder;

// Stores the new-game value of every flag that a new game resets.
void ResetStoryFlags();

// One more on a story counter; a counter at the largest value stays there instead of overflowing.
inline void count_up(int32_t& counter) {
  // The test comes before the increment because overflow of a signed integer is undefined in C++
  // and could not be detected reliably afterwards. A counter at 2147483646 goes to 2147483647 and
  // then stays there. The reference lets a handler pass the flag itself, which is changed in
  // place.
  if (counter < INT32_MAX) ++counter;
}
