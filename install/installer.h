// The installer's start-up, main menu and exit, and the state its screens share.
#pragma once
#include <cstdint>
#include <string>

extern int32_t Installed;
extern std::string SourceDir;    // the start directory, the CD root ("D:\")
extern std::string InstallDir;   // "c:\vorlix" until the directory dialog changes it

// Image buffers filled at start-up; each button buffer holds the normal 64 x 46 image, then the
// pressed one.
extern uint8_t* BackgroundImage;
extern uint8_t* ButtonImages;
extern uint8_t* OkImages;
extern uint8_t* CancelImages;
extern uint8_t* ExitImages;
extern uint8_t* ReadImages;
extern uint8_t* ScrollTiles;
extern uint8_t* LogoImage;
extern uint8_t* BigButtonImages;

// The program: start-up, the menu, the installation and the finish screen; never returns.
[[noreturn]] void install_main(int argc, char** argv);
// The way out after an installation or a quit: shuts the kit down, returns to text mode, prints
// `message` as it stands and the closing line, restores the keyboard, runs the sound set-up after
// an installation and exits with code 0.
[[noreturn]] void ExitInstaller(const std::string& message);
// The way out after any failure, at start-up or during the installation: as ExitInstaller, but
// `message` (what failed) is followed by kInstallFailedLine instead of the closing line, and the
// exit code is kInstallFailedCode, so that neither the player nor a calling program takes the
// failure for a success.
[[noreturn]] void FailInstall(const std::string& message);
constexpr int kInstallFailedCode = 1;
constexpr char kInstallFailedLine[] = "\nThe installation did not complete.\n";
void ConfirmQuit();
