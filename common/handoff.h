// What zeb and the launcher agree on about the hand-over to the 3D section and back.
#pragma once

// The hand-off file (a DOS path relative to the install directory): zeb writes it before the
// sewer level and reads it back when it is started again with "doomend".
inline constexpr char kHandoffFile[] = "sound\\vek_dont.wav";

// zeb's exit code when the return from the 3D section cannot read the hand-off file; the launcher
// then says which file and how to go on.
inline constexpr int kExitHandoffUnreadable = 41;
