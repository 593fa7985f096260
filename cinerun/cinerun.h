// The single-video player: reads the CD's place from the install file in the current directory,
// appends its argument, prints the path and plays that video full screen with its sound, in the
// smallest display mode that holds it, then returns to text mode.
//
// Exit codes: 0 after playing, and when "ip.dat" is missing (with a message); 1 without an
// argument (a usage line) or with a damaged "ip.dat" (before any sound or mode change), and when
// the video does not open or no mode holds it (after the path).
#pragma once

[[noreturn]] void cinerun_main(int argc, char** argv);
