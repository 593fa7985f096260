/*
 * Turns walk text into a vector of steps, one for each line that holds an action, and checks every
 * line on its own with no memory of the lines before it. A line is split into words, a trailing
 * wait is taken off, the verb is looked up in one table, and a switch checks the arguments and
 * stores them in the step. The first bad line ends the parse. Messages travel through two strings:
 * helpers leave a reason in `why`, and `fail` wraps it with the line number and text.
 */
#include "tools/walk/walkfile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "platform/input_script.h"

namespace {

// `quoted` must outlive the split, since quotes change the meaning of a word: 12 is an object
// number but "12" is a label, and a quoted "@500" is plain text instead of a wait.
struct Token {
  std::string text;
  bool quoted = false;
};

// Splits a line into words; a double-quoted run is one word, `#` outside quotes ends the line.
bool Tokenize(const std::string& line, std::vector<Token>& out, std::string& why) {
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == '#') break;
    // The cast to uint8_t matters wherever a character goes to a <cctype> function: a negative
    // char, as in an accented label, would be undefined behaviour there.
    if (std::isspace(uint8_t(c))) {
      ++i;
      continue;
    }
    Token t;
    if (c == '"') {
      // There is no escape for a quote inside quotes, so the next one always closes the word. An
      // empty pair gives an empty quoted word, which the argument checks have to handle.
      const size_t end = line.find('"', i + 1);
      if (end == std::string::npos) {
        why = "a quote is not closed";
        return false;
      }
      t.text = line.substr(i + 1, end - i - 1);
      t.quoted = true;
      i = end + 1;
    } else {
      // A word also ends at a quote or `#` without a space before it: look"door" gives two words,
      // and 5#note gives 5. The first character is already known to be none of these, so the loop
      // always advances.
      const size_t start = i;
      while (i < line.size() && !std::isspace(uint8_t(line[i])) && line[i] != '#' && line[i] != '"') ++i;
      t.text = line.substr(start, i - start);
    }
    out.push_back(t);
  }
  return true;
}

// Accepts decimal digits with an optional minus, no plus sign or spaces, and needs lo <= value <=
// hi. `out` is written only on success. The limit of 12 characters keeps the value far inside long
// long.
bool ParseInt(const std::string& s, int64_t lo, int64_t hi, int64_t& out) {
  if (s.empty() || s.size() > 12) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  for (size_t k = i; k < s.size(); ++k)
    if (!std::isdigit(uint8_t(s[k]))) return false;
  errno = 0;
  const long long v = std::strtoll(s.c_str(), nullptr, 10);
  if (errno || v < lo || v > hi) return false;
  out = v;
  return true;
}

// Since a slash and a leading dot are both refused, a valid name can be neither a path nor "..".
bool ValidName(const std::string& s) {
  if (s.empty() || s.size() > 64 || s[0] == '.') return false;
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return std::isalnum(uint8_t(c)) || c == '_' || c == '-' || c == '.'; });
}

// The table is read both ways, from verb to action and from action to name. Names must be lower
// case, and the two-word ones need exactly one space, because ParseWalk builds its lookup key that
// way.
struct Word {
  const char* name;
  WalkAction action;
};
constexpr Word kWords[] = {
    {"start", WalkAction::Start},     {"walk", WalkAction::Walk},         {"look", WalkAction::Look},
    {"talk", WalkAction::Talk},       {"take", WalkAction::Take},         {"kick", WalkAction::Kick},
    {"use", WalkAction::Use},
    {"useitem", WalkAction::UseItem}, {"menu", WalkAction::Menu},         {"key", WalkAction::Key},
    {"type", WalkAction::Type},       {"click", WalkAction::Click},       {"wait", WalkAction::Wait},
    {"save", WalkAction::Save},       {"load", WalkAction::Load},         {"quit", WalkAction::Quit},
    {"expect loc", WalkAction::ExpectLoc}, {"expect dispatch", WalkAction::ExpectDispatch},
    {"expect item", WalkAction::ExpectItem}, {"expect exit", WalkAction::ExpectExit},
    {"milestone", WalkAction::Milestone}, {"pockets", WalkAction::Pockets}, {"got", WalkAction::Got},
    {"lose", WalkAction::Lose}, {"state", WalkAction::State}, {"handoff", WalkAction::Handoff},
    {"drag", WalkAction::Drag}, {"lock", WalkAction::Lock}, {"rclick", WalkAction::RightClick},
};

}  // namespace

const char* WalkActionName(WalkAction action) {
  for (const Word& w : kWords)
    if (w.action == action) return w.name;
  return "?";
}

// `out` is emptied first, but after a failure it still holds the steps of the lines before the bad
// one, so callers must go by the return value. Text without actions succeeds with no steps.
bool ParseWalk(const std::string& text, std::vector<WalkStep>& out, std::string& error) {
  out.clear();
  std::istringstream in(text);
  std::string line;
  int lineno = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineno) + ": " + why + ": \"" + line + "\"";
    return false;
  };
  while (std::getline(in, line)) {
    ++lineno;
    // Drops the carriage return of a CRLF file, which would otherwise end up in the line quoted by
    // an error message.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<Token> w;
    std::string why;
    if (!Tokenize(line, w, why)) return fail(why);
    // Blank and comment lines make no step but have been counted, so step.line still matches the
    // file.
    if (w.empty()) continue;

    WalkStep step;
    step.line = lineno;
    // The wait comes off before the verb is read, so the argument counts below never see it: "walk
    // 3 @500" leaves one argument and wait_ms = 500. To type text that begins with @, it must be
    // quoted.
    if (!w.back().quoted && w.back().text.size() > 1 && w.back().text[0] == '@') {
      int64_t ms = 0;
      if (!ParseInt(w.back().text.substr(1), 0, int64_t(1) << 30, ms))
        return fail("@ takes a number of milliseconds");
      step.wait_ms = ms;
      w.pop_back();
      if (w.empty()) return fail("a wait without an action");
    }
    // A quoted first word gives an empty verb, which matches no table row and is refused as
    // unknown.
    std::string verb = w[0].quoted ? "" : w[0].text;
    for (char& c : verb) c = char(std::tolower(uint8_t(c)));
    size_t first = 1;
    if (verb == "expect") {
      if (w.size() < 2) return fail("expect takes loc, dispatch, item or exit");
      std::string what = w[1].text;
      for (char& c : what) c = char(std::tolower(uint8_t(c)));
      verb += " " + what;
      first = 2;
    }
    const Word* word = nullptr;
    for (const Word& k : kWords)
      if (verb == k.name) word = &k;
    if (word == nullptr) return fail("unknown action \"" + verb + "\"");
    step.action = word->action;
    const std::vector<Token> a(w.begin() + long(first), w.end());
    auto count = [&](size_t n) { return a.size() == n; };
    // Appends to step.numbers, so the order of the calls is the order in which the values are
    // stored. It indexes `a` unchecked: test the count first. Every upper bound passed in fits
    // int32_t, which keeps the cast exact.
    auto number = [&](size_t i, int64_t lo, int64_t hi, const char* what) {
      int64_t v = 0;
      if (a[i].quoted || !ParseInt(a[i].text, lo, hi, v)) {
        why = std::string(what) + " must be a number " + std::to_string(lo) + ".." + std::to_string(hi);
        return false;
      }
      step.numbers.push_back(int32_t(v));
      return true;
    };
    // Fills either the number or the label; with a label the number stays 0.
    auto object = [&](size_t i) {
      int64_t v = 0;
      if (!a[i].quoted && ParseInt(a[i].text, 1, 255, v)) {
        step.object.number = int32_t(v);
        return true;
      }
      if (a[i].text.empty() || a[i].text.size() > 31) {
        why = "an object is its number or its label in quotes (at most 31 characters)";
        return false;
      }
      step.object.label = a[i].text;
      return true;
    };
    const std::string name = WalkActionName(step.action);
    switch (step.action) {
      case WalkAction::Start:
        // The location is stored twice, as numbers[0] and as the first entry of args.
        if (a.empty()) return fail("start takes zeb's arguments, the location first");
        if (!number(0, 0, 130, "the start location")) return fail(why);
        for (const Token& t : a) step.args.push_back(t.text);
        break;
      case WalkAction::Walk:
        // With a wrong count `number` never runs and `why` is empty, hence the choice between two
        // messages.
        if (!count(1) || !number(0, 0, 29, "the area")) return fail(count(1) ? why : "walk takes an area number");
        break;
      case WalkAction::Look:
      case WalkAction::Talk:
      case WalkAction::Take:
      case WalkAction::Kick:
      case WalkAction::Use:
        if (!count(1)) return fail(name + " takes one object");
        if (!object(0)) return fail(why);
        break;
      case WalkAction::UseItem:
        if (!count(2)) return fail("useitem takes an item and an object");
        if (!number(0, 1, 47, "the item") || !object(1)) return fail(why);
        break;
      case WalkAction::Menu:
        if (!count(1) || !number(0, 1, 6, "the choice")) return fail(count(1) ? why : "menu takes a choice 1..6");
        break;
      case WalkAction::Key: {
        uint8_t code = 0;
        bool ext = false;
        if (!count(1) || !input_key_code(a[0].text, code, ext)) return fail("unknown key name");
        step.text = a[0].text;
        break;
      }
      case WalkAction::Type:
        if (!count(1) || a[0].text.empty()) return fail("type takes one text (in quotes when it has spaces)");
        for (char c : a[0].text) {
          uint8_t code = 0;
          bool ext = false;
          // Each character must be a key name by itself; a space is let through without the
          // lookup.
          if (c != ' ' && !input_key_code(std::string(1, c), code, ext))
            return fail(std::string("no key types '") + c + "'");
        }
        step.text = a[0].text;
        break;
      case WalkAction::Click:
        if (!count(2)) return fail("click takes X and Y");
        if (!number(0, 0, 639, "X") || !number(1, 0, 479, "Y"))
          return fail("a click outside the 640 x 480 screen");
        break;
      case WalkAction::Drag: {
        if (!count(3)) return fail("drag takes X, Y and the move DY");
        int64_t dy = 0;
        if (!number(0, kPanelMinX, kPanelMaxX, "X") || !number(1, kPanelMinY, kPanelMaxY, "Y") ||
            a[2].quoted || !ParseInt(a[2].text, -480, 480, dy))
          return fail("a drag outside the screen's pointer range (" + std::to_string(kPanelMinX) + ".." +
                      std::to_string(kPanelMaxX) + " x " + std::to_string(kPanelMinY) + ".." +
                      std::to_string(kPanelMaxY) + ")");
        // The end point is checked as well as the start: from Y 400 a DY of 64 ends at 464 and
        // passes, while 65 is refused.
        if (step.numbers[1] + dy < kPanelMinY || step.numbers[1] + dy > kPanelMaxY)
          return fail("a drag that ends outside the screen's pointer range (y " + std::to_string(kPanelMinY) + ".." +
                      std::to_string(kPanelMaxY) + ")");
        step.numbers.push_back(int32_t(dy));
        break;
      }
      case WalkAction::Lock:
        if (!count(6)) return fail("lock takes the six digits of the combination");
        for (size_t i = 0; i < 6; ++i)
          if (!number(i, 0, 9, "a digit of the combination")) return fail(why);
        break;
      case WalkAction::Wait:
        if (!count(1) || !number(0, 0, int64_t(1) << 30, "the wait")) return fail("wait takes milliseconds");
        break;
      case WalkAction::Save:
      case WalkAction::Load:
      case WalkAction::Milestone:
        if (!count(1) || !ValidName(a[0].text))
          return fail(name + " takes a name of letters, digits, '-', '_' and '.'");
        step.text = a[0].text;
        break;
      case WalkAction::Quit:
      case WalkAction::RightClick:
        if (!count(0)) return fail(name + " takes nothing");
        break;
      case WalkAction::ExpectLoc:
        if (!count(1) || !number(0, 0, 130, "the location")) return fail(count(1) ? why : "expect loc takes a location");
        break;
      case WalkAction::ExpectDispatch:
        if (!count(4)) return fail("expect dispatch takes L F E O (* for any)");
        for (size_t i = 0; i < 4; ++i) {
          // -1 can stand for any value because real fields start at 0: "12 * 3 0" is stored as 12,
          // -1, 3, 0.
          if (a[i].text == "*") step.numbers.push_back(-1);
          else if (!number(i, 0, 100000, "a dispatch field")) return fail(why);
        }
        break;
      case WalkAction::ExpectItem:
      case WalkAction::Got:
      case WalkAction::Lose:
        if (!count(1) || !number(0, 1, 47, "the item")) return fail(count(1) ? why : name + " takes an item");
        break;
      case WalkAction::ExpectExit:
        if (!count(1) || !number(0, 0, 255, "the exit code")) return fail(count(1) ? why : "expect exit takes a code");
        break;
      case WalkAction::State:
      case WalkAction::Handoff: {
        // The file is the last argument in both forms, so a[n - 1] serves both; `handoff` leaves
        // step.text empty.
        const size_t n = step.action == WalkAction::State ? 2 : 1;
        if (!count(n)) return fail(step.action == WalkAction::State ? "state takes a save name and a state file" : "handoff takes a state file");
        if (n == 2) {
          if (!ValidName(a[0].text)) return fail("a save name is letters, digits and '-'");
          step.text = a[0].text;
        }
        // Only a file beside the walk file: the name cannot lead anywhere else.
        if (!ValidName(a[n - 1].text)) return fail("a state file is named alone, of letters, digits, '-', '_' and '.'");
        step.file = a[n - 1].text;
        break;
      }
      case WalkAction::Pockets:
        // An empty list is valid and leaves numbers empty. Unlike the other item arguments, 0 is
        // accepted here.
        if (a.size() > 30) return fail("at most 30 pockets");
        for (size_t i = 0; i < a.size(); ++i)
          if (!number(i, 0, 47, "an item")) return fail(why);
        break;
    }
    out.push_back(std::move(step));
  }
  return true;
}
