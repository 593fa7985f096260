// setsound: chooses the audio device the games play through and writes it to "dig.ini" in the
// current folder.
//
//   setsound                      lists the devices and "none", asks for a number, Enter alone
//                                 for the default (in a terminal; otherwise writes
//                                 DEVICE=default without asking)
//   setsound --ask                asks as above whatever the input is (the installer's window
//                                 shows the question and passes the typed line on)
//   setsound --device NAME|default|none
//   setsound --list               prints the choices, one a line
//
// Only the menu prints a confirmation; the other forms are silent unless they fail.
// Exit codes: 0 written (or listed), 1 nothing written (no answer, or the file could not be
// written), 2 a bad command line (usage on stderr, "dig.ini" untouched).
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

struct SetsoundHost {
  std::vector<std::string> devices;   // the host's audio devices by name
  bool interactive = false;           // input is a terminal
  std::string folder = ".";           // where "dig.ini" is written
};

int setsound_main(const std::vector<std::string>& args, const SetsoundHost& host, std::istream& in,
                  std::ostream& out, std::ostream& err);

// Writes `text` as the folder's "dig.ini" (whatever the case of an existing one) through a
// temporary file renamed over it, so that a failed or killed write leaves the old file as it was;
// the temporaries that killed writes left are cleared. The folder becomes drive C: of the DOS file
// layer for it (dosfs_init), which the program uses for nothing else.
bool setsound_write(const std::string& folder, const std::string& text, std::string& error);
