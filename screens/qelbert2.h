// The module of the travel map, the phone and the cloning-room console: their hand-over
// integers (the caller stores the inputs just before a screen runs and reads the results just
// after), the phone's ringing, and the console's character screen and disc drawer.
#pragma once
#include <cstdint>

// Travel map: the stand in, the destination out (0 none, 1..7, 8 the hall's second entrance),
// and the hero's money.
extern int32_t qellocation, qelmoney;
// Open flags of destinations 1..7 (the map sets them; the phone reads 1 as "show the card", the
// console 7 as "the console has power").
extern int32_t qelcango1, qelcango2, qelcango3, qelcango4, qelcango5, qelcango6, qelcango7;
// Fares from the current stand to destinations 1..7.
extern int32_t qelcost1, qelcost2, qelcost3, qelcost4, qelcost5, qelcost6, qelcost7;
extern int32_t qeltempcost, qelcantemp;   // fare and open flag of the destination looked at
extern int32_t qelopt;                    // the hall entrance last chosen, 0 left, 1 right
extern int32_t qelcds;                    // phone: 1 shows the coin; console: discs carried
extern int32_t qelphoned;                 // phone: the known number reached, 0 none
extern int32_t qelcode;                   // console: 1 the code was right and a disc taken
extern int32_t consoleon;                 // console: 1 while switched on
extern int32_t qeltag2;                   // the phone's ring sample slot

// The numbers the phone knows, in the order it compares them; `qelphoned` reports the one reached
// as its place 1..5. The fifth is the Nutcracker Suite's.
constexpr const char* kPhoneNumbers[5] = {"247", "360", "0815550199", "483726", "916254"};
constexpr int32_t kSuiteCall = 5;
// The code the console takes before it asks for the disc.
constexpr const char kCloningCode[] = "MUSICCLONE";

// Travel map between the seven stands (qellocation, qelmoney in and out).
void qelhits();
// Pay phone (qelcango1, qelcds in; qelphoned out).
void qelphone();
// Cloning-room console (qelcango7, qelcds in; qelcode out).
void qelconsole();

// The ringing: the ring sample 2 to 5 times, 2.4 s after each start.
void qelcall();

// The console's character screen: 20 rows of 39 cells of 16 x 16 glyphs kept in ClickScreen,
// glyphs in MaskScreen, printed like a typewriter with a cursor mark.
constexpr int32_t kConsoleCols = 39, kConsoleRows = 20;
constexpr int32_t kConsoleGlyphs = 91;      // character codes 32..122
constexpr int32_t kConsoleGlyphBase = 24292;   // offset of glyph 0 in MaskScreen
constexpr uint8_t kCursorGlyph = 59, kOffGlyph = 60;
extern int32_t qelcursor;   // the cursor's cell
extern int32_t qelcolumn;   // the cursor's column 1..38
void showscreen();
void qelcls();
void qelclsoff();
void qelprint(const char* text);

// The disc drawer: flap frames 1..3, tray-out frames 1..5 and tray-in frames 1..5 of the
// console's sheet, each drawn, presented and followed by a short wait.
enum class DrawerFrame { Flap, TrayOut, TrayIn };
void QelDrawer(DrawerFrame kind, int32_t frame, int32_t wait_units);
void qelflap1();
void qelflap2();
void qelflap3();
void qeltray1();
void qeltray2();
void qeltray3();
void qeltray4();
void qeltray5();
// The drawer takes a disc in: out, a pause, back in.
void qelcd();
