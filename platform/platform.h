// Start and end of a program on the virtual PC.
#pragma once

// Reads the configuration, sets up the drive table, the host back end and the input script.
// A bad configuration or input script prints a message on stderr and exits with code 2.
void platform_start(int argc, char** argv);

// Shuts the host down and ends the process. Only a program's own shutdown routine calls this.
[[noreturn]] void platform_exit(int code);

// A function platform_exit calls first, with the exit code, before anything is shut down (none by
// default). The test programs set one that throws when a test is running, so that a program
// ending inside an in-process test fails that test instead of ending the test process. If it
// returns, the program ends as usual. Returns the hook it replaces.
using ExitHook = void (*)(int code);
ExitHook platform_set_exit_hook(ExitHook hook);

// The program's name, which the layer's messages carry. Each program's main gives its own ("zeb",
// "ray", ...) before anything else runs; until one does, the name is "vorlix" (the launcher's).
// `name` must last as long as the program (a string literal).
void platform_set_program_name(const char* name);

// Messages of the layer itself go to stderr, prefixed with the program's name and ": ".
void platform_log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// What closing the window (or Ctrl-C in the console) does: the program's own quit path, called
// at the next interrupt point outside handlers. Without one the program ends with code 0.
void platform_set_quit_handler(void (*handler)());
