/*
 * Turns a command line or a typed menu number into one device name and stores it in the
 * configuration file. setsound_main picks the form; each form that writes goes through
 * write_config, which builds the text and hands it to setsound_write. The menu and the plain
 * listing share choices(), so both show the same entries in the same order. Streams and host facts
 * are passed in, so nothing here touches the terminal directly.
 */
#include "setsound/setsound.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <istream>
#include <ostream>

#include "platform/dosfs.h"
#include "platform/replace_file.h"
#include "platform/sound.h"

namespace fs = std::filesystem;

namespace {

constexpr char kConfigName[] = "dig.ini";

constexpr const char* kUsage =
    "usage: setsound [--device NAME|default|none | --list | --ask]\n"
    "  (no option)     lists the audio devices and asks which one the games use (in a\n"
    "                  terminal; otherwise writes the default device without asking)\n"
    "  --ask           asks even when the input is not a terminal (for a program that\n"
    "                  shows the question in its own window and passes the answer on)\n"
    "  --device NAME   writes dig.ini for that device; \"default\" is the system's default\n"
    "                  device, \"none\" plays without sound\n"
    "  --list          prints the choices, one a line\n";

int usage(std::ostream& err) {
  err << kUsage;
  return 2;
}

bool same_text(const std::string& a, const std::string& b) {
  // Equal lengths are settled first, which keeps b[i] in range in the loop.
  if (a.size() != b.size()) return false;
  // The casts matter for names with bytes above 127: a negative char passed to tolower is
  // undefined behaviour.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// A device name fits on its one line of the file: no line break, no surrounding blanks.
bool valid_name(const std::string& name) {
  // The empty test must come first, since front() and back() are undefined on an empty string.
  if (name.empty() || name.front() == ' ' || name.back() == ' ' || name.front() == '\t' ||
      name.back() == '\t')
    return false;
  return name.find_first_of("\r\n") == std::string::npos;
}

// The choices in menu order: the default device, each named device, no sound.
std::vector<std::string> choices(const SetsoundHost& host) {
  // The default has to stay first, because ask() takes c.front() when Enter is pressed alone.
  std::vector<std::string> c = {"default"};
  // Devices whose names match a reserved word in any case are dropped, as --device would read them
  // as that word. Devices "USB", "None" and " HDMI" give default, USB, none.
  for (const std::string& d : host.devices)
    if (valid_name(d) && !same_text(d, "default") && !same_text(d, "none")) c.push_back(d);
  c.push_back("none");
  return c;
}

// Quiet on success, so that a program that runs it (the installer) keeps its own output; the
// menu confirms the choice.
int write_config(const SetsoundHost& host, const std::string& device, std::ostream& out,
                 std::ostream& err, bool confirm = false) {
  std::string error;
  if (!setsound_write(host.folder, sound_config_text(device), error)) {
    err << "setsound: " << error << "\n";
    return 1;
  }
  if (confirm) out << "dig.ini written: DEVICE=" << device << "\n";
  return 0;
}

int ask(const SetsoundHost& host, std::istream& in, std::ostream& out, std::ostream& err) {
  std::vector<std::string> c = choices(host);
  out << "Sound set-up: which audio device should the games play through?\n";
  for (size_t i = 0; i < c.size(); ++i) {
    out << "  " << i + 1 << ". " << c[i];
    if (c[i] == "default") out << " (the system's default device)";
    if (c[i] == "none") out << " (no sound)";
    out << "\n";
  }
  for (;;) {
    out << "Number (1-" << c.size() << ", Enter alone for 1): " << std::flush;
    std::string line;
    // Fails only when nothing more can be read; a last line without a line break is still accepted
    // as an answer.
    if (!std::getline(in, line)) {
      out << "\n";
      err << "setsound: no choice made; dig.ini is unchanged\n";
      return 1;
    }
    // The carriage return counts as blank, so an empty line ending in CR LF is also Enter alone.
    if (line.find_first_not_of(" \t\r") == std::string::npos)
      return write_config(host, c.front(), out, err, true);   // Enter alone: the default device
    char* end = nullptr;
    // strtol leaves end at the first character it did not use. "2 " passes once the blanks are
    // skipped, "2x" stops at the x, and "abc" leaves end at the start; the last two ask again. A
    // number too large is clamped to the limit of long and fails the range test.
    long n = std::strtol(line.c_str(), &end, 10);
    while (end && (*end == ' ' || *end == '\t' || *end == '\r')) ++end;
    // n >= 1 keeps 0 from becoming index n - 1 in the vector.
    if (end != line.c_str() && end && *end == '\0' && n >= 1 && size_t(n) <= c.size())
      return write_config(host, c[size_t(n - 1)], out, err, true);
    out << "Please type a number from 1 to " << c.size() << ".\n";
  }
}

}  // namespace

bool setsound_write(const std::string& folder, const std::string& text, std::string& error) {
  // The folder is drive C: of the DOS file layer, whose replacement writes the file through a
  // temporary beside it and clears the ones a killed write left; other "dig.ini.*" files (a
  // player's backup) are not its own and stay.
  std::string drives_error;
  if (!dosfs_init("", folder, drives_error)) {
    error = "cannot use the folder " + folder;
    return false;
  }
  // The host path serves only the error message; the write itself uses the DOS name. If the name
  // does not resolve, the message falls back to the folder joined with it.
  std::string host;
  if (!dosfs_resolve(kConfigName, host)) host = (fs::path(folder) / kConfigName).string();
  if (const WriteFault fault = replace_file(kConfigName, text); fault != WriteFault::kNone) {
    error = "cannot write " + host + " (" + write_fault_reason(fault) + ")";
    return false;
  }
  return true;
}

int setsound_main(const std::vector<std::string>& args, const SetsoundHost& host, std::istream& in,
                  std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    if (!host.interactive) return write_config(host, "default", out, err);
    return ask(host, in, out, err);
  }
  // Goes to the menu without looking at host.interactive, unlike the form with no arguments.
  if (args.size() == 1 && args[0] == "--ask") return ask(host, in, out, err);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return 0;
  }
  if (args.size() == 1 && args[0] == "--list") {
    for (const std::string& c : choices(host)) out << c << "\n";
    return 0;
  }
  if (args.size() == 2 && args[0] == "--device") {
    const std::string& name = args[1];
    // Checked before the reserved words, so " none" with its leading blank is a usage error and
    // not the silent choice.
    if (!valid_name(name)) return usage(err);
    // The reserved words are written in lower case however they were typed: "NONE" is stored as
    // none.
    if (same_text(name, "default")) return write_config(host, "default", out, err);
    if (same_text(name, "none")) return write_config(host, "none", out, err);
    // The name is not compared with host.devices, so a device that is not currently present can be
    // chosen.
    return write_config(host, name, out, err);
  }
  return usage(err);
}
