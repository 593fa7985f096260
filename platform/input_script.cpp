/*
 * Turns the text of an input script into a list of input events ordered by time. Each line is
 * split into words, its time is converted from milliseconds to nanoseconds, and its verb decides
 * how the arguments are checked and which events are appended. Key names go through
 * input_key_code, which gives a set-1 scan code and an extended flag. The first bad line ends
 * parsing with an error that quotes it; a full pass ends with a sort.
 */
#include "platform/input_script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

constexpr uint64_t kMs = 1'000'000;
constexpr uint64_t kTapMs = 100;   // `key` and `click` hold for 100 ms

std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(uint8_t(c)));
  return s;
}

struct NamedKey { const char* name; uint8_t code; bool extended; };
constexpr NamedKey kNamed[] = {
    {"enter", 0x1C, false}, {"esc", 0x01, false},     {"space", 0x39, false},
    {"backspace", 0x0E, false}, {"tab", 0x0F, false}, {"up", 0x48, true},
    {"down", 0x50, true},   {"left", 0x4B, true},     {"right", 0x4D, true},
    {"lshift", 0x2A, false}, {"lctrl", 0x1D, false},  {"rctrl", 0x1D, true},
    {"lalt", 0x38, false},
};
constexpr char kLetters[] = "qwertyuiop";   // 10h..19h
constexpr char kLetters2[] = "asdfghjkl";   // 1Eh..26h
constexpr char kLetters3[] = "zxcvbnm";     // 2Ch..32h

// Accepts digits only, because strtoull would take a minus sign and wrap the value. The cap of
// 2^40 keeps the later conversion in range: 2^40 ms times 1,000,000 is about 1.1e18 ns, which fits
// in 64 bits with room for the tap time.
bool parse_u64(const std::string& s, uint64_t& out) {
  if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(uint8_t(c)); }))
    return false;
  errno = 0;
  unsigned long long v = std::strtoull(s.c_str(), nullptr, 10);
  if (errno || v > (1ull << 40)) return false;
  out = v;
  return true;
}

// Takes a signed decimal within the 16-bit range. The test of *end rejects trailing characters, so
// "12x" fails, and out is written only on success.
bool parse_i32(const std::string& s, int32_t& out) {
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end || errno || v < -32768 || v > 32767) return false;
  out = int32_t(v);
  return true;
}

// The allowed characters include no path separator, and a leading dot is refused, so a name cannot
// be ".." or point into another directory.
bool valid_shot_name(const std::string& s) {
  if (s.empty() || s.size() > 64 || s[0] == '.') return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return std::isalnum(uint8_t(c)) || c == '_' || c == '-' || c == '.';
  });
}

}  // namespace

// Tries the name table first, then single characters, function keys and raw hex. Only table
// entries can set extended; every other form leaves it false. An empty name matches nothing and
// returns false.
bool input_key_code(const std::string& name_in, uint8_t& code, bool& extended) {
  std::string name = lower(name_in);
  extended = false;
  for (const NamedKey& k : kNamed)
    if (name == k.name) { code = k.code; extended = k.extended; return true; }
  if (name.size() == 1) {
    char c = name[0];
    if (c >= '1' && c <= '9') { code = uint8_t(0x02 + (c - '1')); return true; }
    if (c == '0') { code = 0x0B; return true; }
    // Each row of letters has consecutive codes, so the position gives the code: "e" is at index
    // 2, hence 0x12. The test of c is needed because strchr also finds the terminating zero.
    if (const char* p = std::strchr(kLetters, c); p && c) { code = uint8_t(0x10 + (p - kLetters)); return true; }
    if (const char* p = std::strchr(kLetters2, c); p && c) { code = uint8_t(0x1E + (p - kLetters2)); return true; }
    if (const char* p = std::strchr(kLetters3, c); p && c) { code = uint8_t(0x2C + (p - kLetters3)); return true; }
    return false;
  }
  if (name[0] == 'f' && name.size() <= 3) {
    uint64_t n = 0;
    if (!parse_u64(name.substr(1), n) || n < 1 || n > 12) return false;
    // F1 to F10 are consecutive, so F10 gives 0x3B + 9 = 0x44; F11 and F12 lie outside that run.
    code = n <= 10 ? uint8_t(0x3B + n - 1) : uint8_t(n == 11 ? 0x57 : 0x58);
    return true;
  }
  if (name.size() == 4 && name[0] == '0' && name[1] == 'x' && std::isxdigit(uint8_t(name[2])) &&
      std::isxdigit(uint8_t(name[3]))) {
    unsigned v = unsigned(std::strtoul(name.c_str() + 2, nullptr, 16));
    // Bit 7 marks a release in set 1, so a make code must stay below 0x80.
    if (v == 0 || v >= 0x80) return false;
    code = uint8_t(v);
    return true;
  }
  return false;
}

// Events are appended to out without clearing it. On failure, out still holds the events of the
// earlier lines, unsorted.
bool input_script_parse(const std::string& text, std::vector<InputEvent>& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int lineno = 0;
  auto fail = [&](const std::string& why) {
    error = "VORLIX_INPUT line " + std::to_string(lineno) + ": " + why + ": \"" + line + "\"";
    return false;
  };
  while (std::getline(in, line)) {
    ++lineno;
    // getline strips only the newline, so a script with CRLF line ends leaves a carriage return
    // that would show up in the quoted error line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty() || w[0][0] == '#') continue;
    uint64_t ms = 0;
    if (!parse_u64(w[0], ms)) return fail("the time is not a number of milliseconds");
    if (w.size() < 2) return fail("missing event");
    std::string verb = lower(w[1]);
    size_t nargs = w.size() - 2;
    InputEvent ev;
    ev.t_ns = ms * kMs;
    auto need = [&](size_t n) { return nargs == n; };
    if (verb == "move") {
      if (!need(2) || !parse_i32(w[2], ev.a) || !parse_i32(w[3], ev.b))
        return fail("move takes two mickey counts DX DY");
      ev.kind = InputEvent::Kind::MouseMove;
      out.push_back(ev);
    } else if (verb == "down" || verb == "up" || verb == "click") {
      std::string b = need(1) ? lower(w[2]) : "";
      if (b != "left" && b != "right") return fail(verb + " takes left or right");
      ev.kind = InputEvent::Kind::MouseButton;
      ev.a = b == "left" ? 0 : 1;
      ev.b = verb != "up";
      out.push_back(ev);
      // The same event is pushed again as the release, with only state and time changed: a click
      // at 500 ms presses at 500 and releases at 600.
      if (verb == "click") {
        ev.b = 0;
        ev.t_ns += kTapMs * kMs;
        out.push_back(ev);
      }
    } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
      uint8_t code = 0;
      bool ext = false;
      if (!need(1) || !input_key_code(w[2], code, ext)) return fail("unknown key name");
      ev.kind = InputEvent::Kind::Key;
      ev.a = code;
      ev.extended = ext;
      ev.b = verb != "keyup";
      out.push_back(ev);
      if (verb == "key") {
        ev.b = 0;
        ev.t_ns += kTapMs * kMs;
        out.push_back(ev);
      }
    } else if (verb == "shot") {
      if (!need(1) || !valid_shot_name(w[2]))
        return fail("shot takes a file name of letters, digits, '-', '_' and '.'");
      ev.kind = InputEvent::Kind::Shot;
      ev.name = w[2];
      out.push_back(ev);
    } else if (verb == "quit") {
      if (!need(0)) return fail("quit takes no arguments");
      ev.kind = InputEvent::Kind::Quit;
      out.push_back(ev);
    } else {
      return fail("unknown event \"" + w[1] + "\"");
    }
  }
  // Taps put their release 100 ms ahead, so events can be out of order even when the lines are
  // not: keys at 0 and 50 ms are pushed as 0, 100, 50, 150. The stable sort keeps script order for
  // events at equal times.
  std::stable_sort(out.begin(), out.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.t_ns < b.t_ns; });
  return true;
}
