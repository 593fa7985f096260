/*
 * Carries a run from start-up to process exit. install_main chains StartUp, MainMenu and
 * FinishInstall; start-up fills the image buffers that the screens draw from, and the menu repeats
 * until Installed is no longer 0. ExitInstaller and FailInstall both end in Leave, which restores
 * text mode and the keyboard before the process exits. Because neither returns, code after a
 * failed check can rely on the check having passed.
 */
#include "install/installer.h"

#include <array>
#include <cstdio>

#include "install/console.h"
#include "install/copying.h"
#include "install/directory.h"
#include "install/draw.h"
#include "install/finish.h"
#include "install/screen.h"
#include "install/text.h"
#include "install/widgets.h"
#include "platform/config.h"
#include "platform/dosfs.h"
#include "platform/lowmem.h"
#include "platform/memory.h"
#include "platform/platform.h"
#include "platform/process.h"
#include "platform/sound.h"

// While 0, the main menu repeats and EndPass lets a closed window end the run; the value 1 makes
// Leave run the sound set-up.
int32_t Installed = 0;
std::string SourceDir;
std::string InstallDir = "c:\\vorlix";

uint8_t* BackgroundImage = nullptr;
uint8_t* ButtonImages = nullptr;
uint8_t* OkImages = nullptr;
uint8_t* CancelImages = nullptr;
uint8_t* ExitImages = nullptr;
uint8_t* ReadImages = nullptr;
uint8_t* ScrollTiles = nullptr;
uint8_t* LogoImage = nullptr;
uint8_t* BigButtonImages = nullptr;

namespace {

constexpr int32_t kButtonImageBytes = 64 * 46;
constexpr int32_t kBigButtonBytes = 166 * 125;
constexpr size_t kMaxSourceDir = 48;   // what the readers of ip.dat take whole
constexpr int kDriveC = 2, kDriveD = 3;

// Never returns null, as FailInstall does not come back; StartUp therefore uses the buffers
// without testing them.
uint8_t* Allocate(size_t size, const char* failure) {
  auto* p = static_cast<uint8_t*>(platform_alloc(size));
  if (!p) FailInstall(failure);
  return p;
}

// Opens an instdat file or ends with its message; `blocks` are read in turn, each with one read.
void ReadInstdat(const char* name, std::initializer_list<std::pair<uint8_t*, size_t>> blocks) {
  DosFile* f = dos_fopen(name, "rb");
  if (!f) FailInstall(std::string("Error: couldn't open ") + name + "\n");
  // The blocks must be listed in the order in which their data lies in the file, since each read
  // goes on where the last one stopped.
  for (const auto& [buffer, size] : blocks) dos_fread(buffer, 1, size, f);
  dos_fclose(f);
}

// Just raises the flag, so that the shutdown runs from a poll loop and not from inside the
// handler.
void OnQuit() { QuitRequested = true; }

void StartUp() {
  // Comes before the checks because Leave shuts this kit down on any failure below, and StartMouse
  // later registers its timer with it.
  AIL_startup();
  char cwd[128];
  // The two directory reads are probes: their success shows that C: and D: are mapped, and the
  // text in cwd is not used.
  if (!platform_config().drives_set || platform_config().drives.empty() ||
      !dos_getcwd_drive(kDriveC, cwd, sizeof cwd) ||
      !dos_getcwd_drive(kDriveD, cwd, sizeof cwd))
    FailInstall("Error: VORLIX_DRIVES must map C: and D:\n");
  // The CD is read-only, as a CD-ROM drive is.
  dosfs_set_drive_read_only(kDriveD, true);

  // The instdat names below are relative, so the current directory has to be the CD root before
  // the first of them is opened.
  if (!dos_exists("VORLIX.ID")) FailInstall("INSTALL.EXE must be run from the Vorlix CD root directory!\n");

  std::array<char, 100> start{};
  if (!dos_getcwd(start.data(), start.size())) FailInstall("Error: couldn't read the current directory\n");
  SourceDir = start.data();
  // A path of exactly 48 characters passes; one of 49 ends the run here, before anything is
  // loaded.
  if (SourceDir.size() > kMaxSourceDir)
    FailInstall("Error: the CD path " + SourceDir + " is longer than 48 characters\n");

  BackgroundImage = Allocate(640 * 480, "Error: couldn't allocate backgnd buffer\n");
  ReadInstdat("instdat\\gf2.bin", {{BackgroundImage, 640 * 480}});
  ReadInstdat("instdat\\p1.bin", {{InstallPalette.data(), InstallPalette.size()}});
  ReadInstdat("instdat\\gf1.bin", {{PointerImage.data(), PointerImage.size()}});
  ReadInstdat("instdat\\ft1.bin", {{TinyFont.data(), TinyFont.size()}});

  // From here on Leave has a handler to put back. After an earlier failure UnhookKeyboard finds
  // nothing saved and changes nothing.
  HookKeyboard();
  if (ResetMouse() == 0)
    FailInstall("Mouse driver is not installed....  Please install a DOS mouse driver!\n");

  ButtonImages = Allocate(2 * kButtonImageBytes, "Error: couldn't allocate button\n");
  OkImages = Allocate(2 * kButtonImageBytes, "Error: couldn't allocate ok\n");
  CancelImages = Allocate(2 * kButtonImageBytes, "Error: couldn't allocate cancel\n");
  ExitImages = Allocate(2 * kButtonImageBytes, "Error: couldn't allocate exitb\n");
  ReadImages = Allocate(2 * kButtonImageBytes, "Error: couldn't allocate readb\n");
  ScrollTiles = Allocate(2048, "Error: couldn't allocate scroll\n");
  LogoImage = Allocate(11200, "Error: couldn't allocate vorlix\n");
  BigButtonImages = Allocate(4 * kBigButtonBytes, "Error: couldn't allocate bigbut\n");

  // gf8.bin holds five normal images back to back and gf9.bin the five pressed ones. The pressed
  // ones go 64 * 46 = 2944 bytes into each buffer, which is where the screens look for them, as in
  // OkImages + kButtonImageBytes.
  const size_t b = kButtonImageBytes;
  ReadInstdat("instdat\\gf8.bin", {{ButtonImages, b}, {OkImages, b}, {CancelImages, b}, {ExitImages, b}, {ReadImages, b}});
  ReadInstdat("instdat\\gf9.bin", {{ButtonImages + b, b}, {OkImages + b, b}, {CancelImages + b, b},
                                   {ExitImages + b, b}, {ReadImages + b, b}});
  ReadInstdat("instdat\\gf3.bin", {{ScrollTiles, 2048}});
  ReadInstdat("instdat\\gf4.bin", {{LogoImage, 11200}});
  ReadInstdat("instdat\\gf7.bin", {{BigButtonImages, 4 * kBigButtonBytes}});

  SetVesaMode(0x101);
  // Follows the mode set, because the BIOS loads its own default palette when it changes the mode.
  SetInstallPalette();
  SetTextShades(0, 240, 241, 242, 243, 244);
  DrawBaseScreen();
  // Must precede the first ShowFrame, which stops and restarts the timer that is registered here.
  StartMouse(320, 240);
}

// Valid for index 0 to 3. An image takes 166 * 125 = 20750 bytes, so index 3 starts at 62250. The
// menu uses the odd images as normal and the even ones as pressed.
const uint8_t* BigButton(int index) { return BigButtonImages + size_t(index) * kBigButtonBytes; }

void MainMenu() {
  // The buttons are built anew each round, because the dialogs repaint the base screen over them.
  while (Installed == 0) {
    Button install, quit;
    CreateButton(install, 33, 320, 199, 445, BigButton(1), BigButton(0), 1);
    CreateButton(quit, 449, 320, 615, 445, BigButton(3), BigButton(2), 2);
    int32_t clicked = 0;
    for (;;) {
      ShowFrame();
      clicked = GetClickedRegion();
      const int32_t pressed = GetPressedRegion();
      DrawButton(install, pressed);
      DrawButton(quit, pressed);
      if (IsButton(quit, clicked) || IsButton(install, clicked)) break;
      EndPass();
    }
    // Both regions must go before a dialog opens: the quit question uses ids 1 and 2 as well, and
    // AddHitRegion refuses an id that is still live, so its buttons would answer to the menu's
    // rectangles.
    DeleteButton(quit);
    DeleteButton(install);
    if (IsButton(install, clicked)) AskInstallDirectory();
    else ConfirmQuit();
  }
}

}  // namespace

void ConfirmQuit() {
  // Cancel gives 0 and returns to the caller, and the main menu then starts another round.
  if (AskOkCancel("Quit installation?", 15, 0) == 1) ExitInstaller("");
}

namespace {

[[noreturn]] void Leave(const std::string& message, const char* closing, int code) {
  AIL_shutdown();
  RealModeRegs r{};
  // Function 0 with mode 3, the 80 x 25 text mode. It has to be set before the font is loaded and
  // the messages are printed.
  r.eax = 0x0003;
  dpmi_real_int(0x10, r);
  LoadTextFont();
  ConsolePrint(message);
  ConsolePrint(closing);
  // Flushed now so that these lines come out ahead of whatever the sound set-up prints.
  std::fflush(stdout);
  FreeReadme();
  UnhookKeyboard();
  if (Installed == 1) {
    // A shell started in the CD folder stays there; say where the game now lies.
    std::string host;
    if (dosfs_resolve(InstallDir.c_str(), host)) std::fprintf(stderr, "%s\n", host.c_str());
    // In a window the sound set-up asks on the text screen there, where the player is looking;
    // without one it has the terminal, if any.
    const int setsound = platform_config().host == HostKind::Headless
                         ? process_run("setsound", {}, InstallDir.c_str())
                         : RunOnScreen("setsound", {"--ask"}, InstallDir.c_str());
    // A negative value means that setsound did not start, a positive one that it ended badly.
    // Neither changes the exit code: if setsound gives 3 after a finished installation, the note
    // is printed and the installer still exits with 0.
    if (setsound < 0) {
      std::fputs("install: the sound set-up program setsound could not be started\n", stderr);
    } else if (setsound != 0) {
      // Killed, or ended with a failure, while it asked: the game is installed all the same, but
      // has no sound set-up yet. Said where the closing line is, on the screen and the terminal.
      const std::string folder = host.empty() ? InstallDir : host;
      ConsolePrint("\nThe sound set-up did not finish; run setsound in " + folder + " to set up the sound.\n");
      std::fflush(stdout);
    }
  }
  platform_exit(code);
}

}  // namespace

// The closing line begins with a line break because a message such as "c:" has none of its own.
void ExitInstaller(const std::string& message) { Leave(message, "\nType VORLIX to start the fun!\n", 0); }

void FailInstall(const std::string& message) { Leave(message, kInstallFailedLine, kInstallFailedCode); }

void install_main(int argc, char** argv) {
  platform_start(argc, argv);
  // Installed before StartUp, so a window closed during start-up is remembered and ends the run at
  // the menu's first EndPass.
  platform_set_quit_handler(&OnQuit);
  StartUp();
  MainMenu();
  FinishInstall();
}
