/*
 * Asks for the install directory in a dialog and starts the copy once the path has the right form
 * and the directory is either newly made or confirmed for overwriting. The dialog edits InstallDir
 * in place, so Cancel keeps what was typed and a refused path comes back for correction.
 * CheckInstallPath shows the message that InstallPathForm chose, and the dialog adds its own
 * before it is drawn again.
 */
#include "install/directory.h"

#include <array>
#include <cstring>

#include "install/copying.h"
#include "install/draw.h"
#include "install/field.h"
#include "install/installer.h"
#include "install/screen.h"
#include "install/text.h"
#include "install/widgets.h"
#include "platform/dosfs.h"

namespace {

// The second picture of each button starts 2944 bytes in; 64 x 46 is also the size of both
// rectangles, 239 - 175 by 386 - 340.
constexpr int32_t kButtonImageBytes = 64 * 46;
constexpr int32_t kOk = 1, kCancel = 2, kField = 3;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsLetterOrDigit(char c) { return IsLetter(c) || (c >= '0' && c <= '9'); }

}  // namespace

int32_t InstallPathForm(const std::string& path, const char*& message) {
  message = nullptr;
  if (path.size() < 3 || !IsLetter(path[0]) || path[1] != ':' || path[2] != '\\') return 0;
  // Characters in the current level. "C:\AB\" ends at 0 and passes, while "C:\AB\\" meets its
  // second backslash at 0 and fails. A bare "C:\" fails because its terminating zero is no letter
  // or digit.
  int level = 0;
  // The fourth character is examined even when it is the end of the text.
  for (size_t i = 3; i == 3 || i < path.size(); ++i) {
    const char c = i < path.size() ? path[i] : '\0';
    if (c == '\\') {
      if (level == 0) {
        message = "len=0";
        return 0;
      }
      level = 0;
    } else if (!IsLetterOrDigit(c)) {
      message = "isalphnum()!";
      return 0;
    } else if (level == 8) {
      message = "ERROR:Dos path names are limited to 8 characters!";
      return 0;
    } else {
      ++level;
    }
  }
  return 1;
}

int32_t CheckInstallPath(std::string& path) {
  const char* message = nullptr;
  if (InstallPathForm(path, message) == 0) {
    if (message) ShowMessage(message, -100, 75);
    return 0;
  }
  // The form guarantees a fourth character, so this never takes the backslash of the drive prefix.
  if (path.back() == '\\') path.pop_back();
  return 1;
}

void AskInstallDirectory() {
  for (;;) {
    DrawBaseScreen();
    DrawPanel(150, 240, 490, 400);
    SetText("Enter Vorlix directory");
    SetTextPos(240, 250);
    PrintTextSmall();
    FrameRect(159, 290, 481, 310);   // in the panel's outer frame colour, 48
    Button ok, cancel;
    CreateButton(ok, 175, 340, 239, 386, OkImages, OkImages + kButtonImageBytes, kOk);
    CreateButton(cancel, 401, 340, 465, 386, CancelImages, CancelImages + kButtonImageBytes, kCancel);
    AddHitRegion(kField, 160, 290, 480, 310);
    // Set only after the outline is drawn, which uses the same fill colour; EditText clears the
    // field with the colour in force.
    SetFillColour(239);
    SetText(InstallDir.c_str());
    SetTextPos(161, 292);
    PrintTextLarge();
    PresentScreen(WorkBuffer.data());

    int32_t clicked = 0;
    for (;;) {
      ShowFrame();
      clicked = GetClickedRegion();
      const int32_t pressed = GetPressedRegion();
      DrawButton(ok, pressed);
      DrawButton(cancel, pressed);
      if (clicked == kField) {
        std::array<char, 256> text{};
        std::strncpy(text.data(), InstallDir.c_str(), text.size() - 1);
        EditText(text.data(), 161, 292, 320);
        InstallDir = text.data();
      } else if (IsButton(cancel, clicked) || IsButton(ok, clicked)) {
        break;
      }
      EndPass();
    }
    const bool cancelled = IsButton(cancel, clicked);
    DeleteButton(ok);
    DeleteButton(cancel);
    RemoveHitRegion(kField);
    DrawBaseScreen();
    if (cancelled) return;

    if (CheckInstallPath(InstallDir) == 0) {
      ShowMessage("illegal path! (100)", 30, -10);
      continue;
    }
    if (dos_mkdir(InstallDir.c_str())) {
      InstallFiles();
      return;
    }
    // Only an existing, writable directory may be installed over; a file of that name may not.
    const int attributes = dos_getattr(InstallDir.c_str());
    // The sign is tested first because a negative result would also have the directory bit (0x10)
    // and the read-only bit (0x01) set.
    if (attributes >= 0 && (attributes & 0x10) && !(attributes & 0x01)) {
      if (AskOkCancel("Overwrite directory?", 0, 20) == 1) {
        InstallFiles();
        return;
      }
      continue;
    }
    ShowMessage("Can't create directory (101)", -10, 25);
  }
}
