// A player save written from a readable state description, so that a walkthrough can start from
// any point of the story.
//
// The state text has one `NAME = VALUE` a line; `#` starts a comment and blank lines are ignored.
// Everything it does not name keeps the value a new game gives it. The names:
//   location, hotspot, facing, speed   where the game resumes (a location, one of its waypoints,
//                                      a facing 0, 13, ..., 91 and the walk speed)
//   zebmoney, dayhits, scriptsnewday, CodeManual_Taken, Code1_Taken, oldroom
//   text_on, sfvol, delayskip          the settings the save carries (subtitles, volume, text speed)
//   pockets = ITEM ...                 the items in pocket order (0 leaves a pocket empty; an item
//                                      may fill more than one);
//                                      ITEM:USES gives the uses left before it is used up
//   received = ITEM ...                items received earlier that are no longer carried
//   any story flag by its name         (day, GEN_POWER, pizza_hot, ...)
// The save is built through the engine's own save code, so it holds exactly what a save taken in
// the game at that point would hold for the named values.
#pragma once
#include <string>

// Puts the game's variables into the state the text describes, from a new game's (subtitles on
// when `sound_configured` is false, as the game starts them). False with "line N: ..." for the
// first bad line: an unknown or repeated name, a malformed or out-of-range value, an item both
// carried and received, more than 30 pockets; the variables are then partly set.
bool ApplyState(const std::string& text, bool sound_configured, std::string& error);

// Writes "SAVE\NAME.ZEB" of the install directory from the state text. The save name must be one
// the load chooser lists. Nothing is written unless the whole state is good; the old save of that
// name, if any, is replaced only by a complete file. False with a message otherwise.
bool WriteStateSave(const std::string& install_dir, const std::string& name, const std::string& text,
                    std::string& error);

// Writes the hand-off file ("sound\vek_dont.wav") that a start with "doomend" reads back, from the
// state text (its position and doomend are not part of that file). The same checks and guarantees.
bool WriteStateHandoff(const std::string& install_dir, const std::string& text, std::string& error);
