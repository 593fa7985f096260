#include "tools/walk/compile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/inventory.h"
#include "screens/bod.h"
#include "tools/walk/options_input.h"
#include "tools/walk/regions.h"

namespace {

// The verb pointer clicks with its top-left corner, 24, 17 up and left of the mouse.
constexpr int32_t kVerbHotX = 24, kVerbHotY = 17;
// With look or use chosen, the inventory icon sits at the bottom right: a verb click whose pointer
// corner lies beyond (586, 426) opens the inventory instead.
constexpr int32_t kIconX = 586, kIconY = 426;
// Dialogue choices stand from the bottom up, 24 pixels apart, from x 14; a choice is hit by the
// pointer's top-left corner.
constexpr int32_t kChoiceBottomY = 454, kChoiceStep = 24;
// A drag moves the held pointer in steps of 4 pixels, one every 30 ms (two passes of a screen), so
// that the dragged control follows it as it follows a hand.
constexpr int32_t kDragStep = 4;
constexpr uint64_t kDragStepMs = 30;
// A lock button turns its wheel by one in 24 passes (about 350 ms); a press while it turns only
// replaces the motion, so presses are 600 ms apart, and OK comes once the last turn has ended.
constexpr uint64_t kLockPressMs = 600, kLockSettleMs = 500;
// The new-game pockets.
constexpr std::array<int32_t, 3> kNewGamePockets = {28, 17, 39};
// An information video fades the screen out before it and out and back in after it: three fades
// of 34 retraces, about 1.7 s.
constexpr uint64_t kInfoFadesMs = 2000;

// Trace keys of the events.
constexpr int32_t kLook = 1, kKick = 2, kTake = 3, kUse = 4, kTalk = 5, kArrive = 6, kChoice = 9, kSetUp = 11,
                  kInventoryClosed = 15;

class Script {
 public:
  void At(uint64_t ms, const std::string& event) { text_ += std::to_string(ms) + " " + event + "\n"; }
  // The pointer to (x, y): first into the top left corner, where it stops, then out from there.
  void PointTo(uint64_t ms, int32_t x, int32_t y) {
    At(ms, "move -1000 -1000");
    At(ms + 100, "move " + std::to_string(x) + " " + std::to_string(y));
  }
  // The same on the toolkit's full-screen screens, which hold the pointer's centre 16 pixels inside
  // the edges: the large move stops in (16, 16) at the screen's next pass, and the move after it
  // is counted from there.
  void PanelPointTo(uint64_t ms, int32_t x, int32_t y) {
    At(ms, "move -1000 -1000");
    At(ms + 100, "move " + std::to_string(x - kPanelMinX) + " " + std::to_string(y - kPanelMinY));
  }
  // A short right click (held 100 ms): the walk pointer back (no verb, nothing carried) without
  // opening the verb panel, which needs the button held for ten pointer passes.
  void Plain(uint64_t ms) { At(ms, "click right"); }
  void Lines(const std::string& lines) { text_ += lines; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

std::string LineOf(const std::vector<std::string>& lines, int line) {
  if (line < 1 || size_t(line) > lines.size()) return "";
  std::string s = lines[size_t(line - 1)];
  if (!s.empty() && s.back() == '\r') s.pop_back();
  return s;
}

std::string ShotName(int line) {
  char name[16];
  std::snprintf(name, sizeof name, "line%04d", line);
  return name;
}

// What the tool knows at a save: the location and the pockets.
struct Snapshot {
  int32_t loc = -1;
  bool pockets_known = false;
  std::vector<int32_t> pockets;
};

std::string Upper(std::string s) {
  for (char& c : s) c = char(std::toupper(uint8_t(c)));
  return s;
}

// The location and pockets a state file gives (a new game's where it names none).
Snapshot StateSnapshot(const std::string& text) {
  Snapshot s;
  s.loc = 92;
  s.pockets_known = true;
  s.pockets.assign(kPockets, 0);
  std::copy(kNewGamePockets.begin(), kNewGamePockets.end(), s.pockets.begin());
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    line = line.substr(0, line.find('#'));
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::istringstream name_in(line.substr(0, eq)), values(line.substr(eq + 1));
    std::string name;
    name_in >> name;
    if (name == "location") {
      values >> s.loc;
    } else if (name == "pockets") {
      s.pockets.assign(kPockets, 0);
      size_t i = 0;
      for (std::string v; values >> v && i < s.pockets.size(); ++i) s.pockets[i] = std::atoi(v.c_str());
    }
  }
  return s;
}

}  // namespace

LocationSource CdLocations(const std::string& cd_root) {
  return [cd_root](int32_t number, std::vector<uint8_t>& bytes, std::string& error) {
    char name[32];
    std::snprintf(name, sizeof name, "location/dfile%03d.dat", int(number));
    std::ifstream f(cd_root + "/" + name, std::ios::binary);
    if (!f) {
      error = "the CD has no location file for location " + std::to_string(number);
      return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
  };
}

VideoSource CdVideos(const std::string& cd_root) {
  return [cd_root](const std::string& name, int64_t& frame_us) {
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    std::ifstream f(cd_root + "/" + path, std::ios::binary);
    uint8_t h[20] = {};
    if (!f || !f.read(reinterpret_cast<char*>(h), sizeof h) || h[0] != 'S' || h[1] != 'M' || h[2] != 'K')
      return false;
    // The frame rate field: milliseconds when positive, units of 10 us when negative, 0 = 10 a second.
    const int32_t rate = int32_t(uint32_t(h[16]) | uint32_t(h[17]) << 8 | uint32_t(h[18]) << 16 | uint32_t(h[19]) << 24);
    frame_us = rate > 0 ? int64_t(rate) * 1000 : rate < 0 ? -int64_t(rate) * 10 : 100000;
    return true;
  };
}

std::string DispatchText(const DispatchKey& k) {
  auto field = [](int32_t v) { return v < 0 ? std::string("*") : std::to_string(v); };
  return "Loc: " + field(k.loc) + ", Func: " + field(k.func) + ", Ewes: " + field(k.ewes) + ", Object " +
         field(k.object);
}

uint64_t DefaultWaitMs(WalkAction action) {
  switch (action) {
    case WalkAction::Walk: return 5000;
    case WalkAction::Look:
    case WalkAction::Talk:
    case WalkAction::Take:
    case WalkAction::Kick:
    case WalkAction::Use:
    case WalkAction::UseItem: return 6000;
    case WalkAction::Menu: return 6000;
    case WalkAction::Key:
    case WalkAction::Type: return 1000;
    case WalkAction::Click: return 1500;
    case WalkAction::RightClick: return 1000;
    case WalkAction::Drag: return 1000;
    case WalkAction::Lock: return 3000;
    case WalkAction::Quit: return 3000;
    case WalkAction::Save:
    case WalkAction::Load: return 3000;
    case WalkAction::ExpectItem: return 2000;
    default: return 0;
  }
}

bool CompileWalk(const std::vector<WalkStep>& steps, const std::string& source_text, const WalkWorld& world,
                 std::vector<CompiledWalk>& runs, std::string& error) {
  const LocationSource& locations = world.locations;
  std::vector<std::string> folder = world.saves;   // the save folder's names as the run goes on
  std::map<std::string, Snapshot> snapshots;       // by upper-case save name
  runs.clear();
  CompiledWalk out;
  std::vector<std::string> lines;
  {
    std::istringstream in(source_text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  Script script;
  uint64_t t = 2000;   // a run's first location is faded in by then
  int32_t loc = 92;
  bool pockets_known = true;
  std::vector<int32_t> pockets(kPockets, 0);
  std::copy(kNewGamePockets.begin(), kNewGamePockets.end(), pockets.begin());
  std::map<int32_t, LocationRegions> cache;
  bool acted = false;
  std::string last_shot;

  for (const WalkStep& step : steps) {
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(step.line) + ": " + why + ": \"" + LineOf(lines, step.line) + "\"";
      return false;
    };
    auto regions = [&](const LocationRegions*& r) {
      if (loc < 0) {
        fail("the location is not known here: write `expect loc N` after the load");
        return false;
      }
      auto it = cache.find(loc);
      if (it == cache.end()) {
        std::vector<uint8_t> bytes;
        std::string why;
        LocationRegions lr;
        if (!locations(loc, bytes, why) || !lr.Load(loc, bytes, why)) {
          fail(why);
          return false;
        }
        it = cache.emplace(loc, std::move(lr)).first;
      }
      r = &it->second;
      return true;
    };
    auto object = [&](const LocationRegions& r, int32_t& number) {
      if (step.object.label.empty()) {
        number = step.object.number;
        if (number > r.objects())
          return fail("location " + std::to_string(loc) + " has no object " + std::to_string(number) + " (it has " +
                      std::to_string(r.objects()) + ")");
        return true;
      }
      std::string why;
      number = r.FindLabel(step.object.label, why);
      if (number == 0)
        return fail(why.empty() ? "location " + std::to_string(loc) + " has no object labelled \"" +
                                      step.object.label + "\""
                                : why);
      return true;
    };
    auto first_free = [&]() { return std::find(pockets.begin(), pockets.end(), 0); };

    WalkCheck check;
    check.line = step.line;
    check.source = LineOf(lines, step.line);
    const bool is_action = step.action != WalkAction::Start && step.action != WalkAction::ExpectLoc &&
                           step.action != WalkAction::ExpectDispatch && step.action != WalkAction::ExpectExit &&
                           step.action != WalkAction::Milestone && step.action != WalkAction::Pockets &&
                           step.action != WalkAction::Got && step.action != WalkAction::Lose &&
                           step.action != WalkAction::State && step.action != WalkAction::Handoff;
    if (is_action) {
      if (out.quits) return fail("after quit only a new start can follow");
      last_shot = ShotName(step.line);
      script.At(t, "shot " + last_shot);
    }
    check.shot = last_shot;   // a milestone line shows the shot before the action it follows
    uint64_t busy = 0;   // how long the action's own input lasts

    switch (step.action) {
      case WalkAction::Start:
        if (acted) {
          // A new run of zeb in the same install: the run before it must have ended.
          if (!out.quits && out.expected_exit < 0)
            return fail("start must come before the first action, or after the run's quit or expect exit");
          out.input = script.text();
          out.end_ms = t;
          runs.push_back(std::move(out));
          out = CompiledWalk{};
          script = Script{};
          t = 2000;
          acted = false;
          last_shot.clear();
        }
        out.zeb_args = step.args;
        loc = step.numbers[0];
        // A new game starts with its own pockets; any other start brings them from elsewhere.
        pockets_known = step.args.size() == 1;
        break;
      case WalkAction::Walk: {
        const LocationRegions* r = nullptr;
        if (!regions(r)) return false;
        const int32_t area = step.numbers[0];
        ScreenPoint p;
        if (area >= r->areas())
          return fail("location " + std::to_string(loc) + " has no area " + std::to_string(area) + " (it has " +
                      std::to_string(r->areas()) + ")");
        if (!r->AreaPoint(area, p)) return fail("area " + std::to_string(area) + " has no floor on the screen");
        script.Plain(t);
        script.PointTo(t + 350, p.x, p.y);
        script.At(t + 650, "click left");
        busy = 750;
        check.any_of.push_back({loc, kArrive, 0, area});
        break;
      }
      case WalkAction::Look:
      case WalkAction::Talk:
      case WalkAction::Take:
      case WalkAction::Kick:
      case WalkAction::Use: {
        const LocationRegions* r = nullptr;
        int32_t number = 0;
        if (!regions(r) || !object(*r, number)) return false;
        const bool icon = step.action == WalkAction::Look || step.action == WalkAction::Use;
        ScreenPoint p;
        auto allowed = [icon](ScreenPoint h) {
          return h.x + kVerbHotX <= 639 && h.y + kVerbHotY <= 479 && !(icon && h.x > kIconX && h.y > kIconY);
        };
        if (!r->ObjectPoint(number, allowed, p))
          return fail("object " + std::to_string(number) + " of location " + std::to_string(loc) +
                      " has no point the verb pointer can click");
        // The verbs' hot keys: L look, T talk, P pick up, U use, A kick.
        const char* key = step.action == WalkAction::Look   ? "L"
                          : step.action == WalkAction::Talk  ? "T"
                          : step.action == WalkAction::Take  ? "P"
                          : step.action == WalkAction::Kick  ? "A"
                                                             : "U";
        const int32_t func = step.action == WalkAction::Look   ? kLook
                             : step.action == WalkAction::Talk  ? kTalk
                             : step.action == WalkAction::Take  ? kTake
                             : step.action == WalkAction::Kick  ? kKick
                                                                : kUse;
        script.Plain(t);
        script.At(t + 350, std::string("key ") + key);
        script.PointTo(t + 550, p.x + kVerbHotX, p.y + kVerbHotY);
        script.At(t + 850, "click left");
        busy = 950;
        check.any_of.push_back({loc, func, 0, number});
        break;
      }
      case WalkAction::UseItem: {
        const LocationRegions* r = nullptr;
        int32_t number = 0;
        if (!regions(r) || !object(*r, number)) return false;
        const int32_t item = step.numbers[0];
        if (!pockets_known) return fail("the pockets are not known here: write `pockets ITEM...` first");
        const auto at = std::find(pockets.begin(), pockets.end(), item);
        if (at == pockets.end())
          return fail("item " + std::to_string(item) +
                      " is in no pocket (write `expect item N` or `got N` where it arrives)");
        ScreenPoint p;
        auto allowed = [](ScreenPoint h) { return true; };
        if (!r->ObjectPoint(number, allowed, p))
          return fail("object " + std::to_string(number) + " of location " + std::to_string(loc) +
                      " has no point on the screen");
        const CellPos cell = InventCellPos(int32_t(at - pockets.begin()));
        script.Plain(t);
        script.At(t + 350, "key U");
        // The use pointer onto the inventory icon: the inventory screen opens.
        script.PointTo(t + 550, 630, 462);
        script.At(t + 850, "click left");
        // The pocket: an item with an information picture shows it on the first click, and the
        // next click takes the item as the pointer and closes the screen. The money picture stays
        // until a click; an information video plays whole and takes no click, so the next click
        // waits for its frames at the file's rate and for the fades around it.
        script.PointTo(t + 2000, cell.x + 24, cell.y + 32);
        uint64_t take = t + 2300;
        const int32_t info = InventInfoTable[size_t(item - 1)];
        if (info == kMoneyInfo) {
          script.At(take, "click left");
          script.At(take + 1500, "click left");
          take += 3000;
        } else if (info >= 1 && info <= kInfoVideos) {
          const InfoVideo& v = InfoVideos[size_t(info - 1)];
          int64_t frame_us = 0;
          const bool present = world.videos && world.videos(v.name, frame_us);
          script.At(take, "click left");
          take += 300 + kInfoFadesMs + (present ? uint64_t(int64_t(v.frames) * frame_us / 1000) : 0);
        }
        script.At(take, "click left");
        // The item as the pointer clicks with its middle.
        script.PointTo(take + 1500, p.x, p.y);
        script.At(take + 1800, "click left");
        busy = take + 1900 - t;
        check.any_of.push_back({loc, kUse, item, number});
        break;
      }
      case WalkAction::Menu: {
        const int32_t k = step.numbers[0];
        script.PointTo(t, 14 + kVerbHotX + 6, kChoiceBottomY - kChoiceStep * (k - 1) + kVerbHotY + 8);
        script.At(t + 300, "click left");
        busy = 400;
        check.any_of.push_back({loc, kChoice, -1, -1});
        break;
      }
      case WalkAction::Key:
        script.At(t, "key " + step.text);
        busy = 200;
        break;
      case WalkAction::Type:
        for (char c : step.text) {
          script.At(t + busy, std::string("key ") + (c == ' ' ? std::string("space") : std::string(1, c)));
          busy += 250;
        }
        break;
      case WalkAction::Click:
        script.PointTo(t, step.numbers[0], step.numbers[1]);
        script.At(t + 300, "click left");
        busy = 400;
        break;
      case WalkAction::RightClick:
        script.Plain(t);
        busy = 200;
        break;
      case WalkAction::Drag: {
        // Pressed on the control with the pointer at rest, moved with the button held, released a
        // few passes after the last move: the control keeps the value of the last pass.
        const int32_t dy = step.numbers[2];
        script.PanelPointTo(t, step.numbers[0], step.numbers[1]);
        script.At(t + 300, "down left");
        uint64_t at = t + 500;
        for (int32_t moved = 0; moved != dy; at += kDragStepMs) {
          const int32_t s = std::clamp(dy - moved, -kDragStep, kDragStep);
          script.At(at, "move 0 " + std::to_string(s));
          moved += s;
        }
        script.At(at + 200, "up left");
        busy = at + 300 - t;
        break;
      }
      case WalkAction::Lock: {
        // Each wheel from 0 (where every wheel stands when the lock opens) to its digit the short
        // way round: the upper button counts up, the lower down; then OK.
        uint64_t at = t;
        auto press = [&](const BodRect& r) {
          script.PanelPointTo(at, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
          script.At(at + 300, "click left");
          at += kLockPressMs;
        };
        for (int32_t wheel = 0; wheel < 6; ++wheel) {
          const int32_t digit = step.numbers[size_t(wheel)];
          const bool up = digit <= 5;
          for (int32_t n = up ? digit : 10 - digit; n > 0; --n) press(BodWheelButton(wheel, up));
        }
        at += kLockSettleMs;
        press(BodOkButton());
        busy = at - t;
        break;
      }
      case WalkAction::Wait:
        busy = uint64_t(step.numbers[0]);
        break;
      case WalkAction::Save: {
        OptionsInput in;
        std::string why;
        if (!SaveInput(step.text, t, in, why)) return fail(why);
        script.Lines(in.lines);
        busy = in.end_ms - t;
        folder.push_back(Upper(step.text));
        snapshots[Upper(step.text)] = {loc, pockets_known, pockets};
        break;
      }
      case WalkAction::Load: {
        OptionsInput in;
        std::string why;
        if (!LoadInput(step.text, folder, t, in, why)) return fail(why);
        script.Lines(in.lines);
        busy = in.end_ms - t;
        const auto it = snapshots.find(Upper(step.text));
        if (it == snapshots.end()) {
          loc = -1;
          pockets_known = false;
        } else {
          loc = it->second.loc;
          pockets_known = it->second.pockets_known;
          if (pockets_known) pockets = it->second.pockets;
          // A load ends with the saved location entered.
          if (loc >= 0) check.any_of.push_back({loc, kSetUp, 0, 0});
        }
        break;
      }
      case WalkAction::State:
      case WalkAction::Handoff: {
        std::string text, why;
        if (!world.states || !world.states(step.file, text, why)) return fail(why.empty() ? "no state file " + step.file : why);
        const Snapshot snap = StateSnapshot(text);
        if (step.action == WalkAction::State) {
          out.states.emplace_back(step.text, step.file);
          folder.push_back(Upper(step.text));
          snapshots[Upper(step.text)] = snap;
        } else {
          if (acted) return fail("handoff must come before the run's first action");
          out.handoff = step.file;
          pockets_known = true;
          pockets = snap.pockets;
        }
        break;
      }
      case WalkAction::Quit:
        // F6 opens the options screen (faded in after about a second); its quit row is clicked.
        script.At(t, "key F6");
        script.PointTo(t + 1500, 304, 405);
        script.At(t + 1900, "click left");
        busy = 2000;
        out.quits = true;
        break;
      case WalkAction::ExpectLoc:
        loc = step.numbers[0];
        check.any_of.push_back({loc, kSetUp, 0, 0});
        break;
      case WalkAction::ExpectDispatch:
        check.any_of.push_back({step.numbers[0], step.numbers[1], step.numbers[2], step.numbers[3]});
        break;
      case WalkAction::ExpectItem: {
        // The inventory screen is open with the arriving item: a click on the first free pocket
        // puts it there (a click on a full pocket is not taken) and closes the screen.
        const int32_t item = step.numbers[0];
        if (!pockets_known) return fail("the pockets are not known here: write `pockets ITEM...` first");
        const auto free = first_free();
        if (free == pockets.end()) return fail("every pocket is full");
        *free = item;
        const CellPos c = InventCellPos(int32_t(free - pockets.begin()));
        script.PointTo(t, c.x + 24, c.y + 32);
        script.At(t + 300, "click left");
        busy = 400;
        // The screen's closing event names the item; a use still under way closes it as a use.
        check.any_of.push_back({loc, kInventoryClosed, 0, item});
        check.any_of.push_back({loc, kUse, -1, item});
        break;
      }
      case WalkAction::ExpectExit:
        out.expected_exit = step.numbers[0];
        break;
      case WalkAction::Milestone:
        script.At(t, "shot " + step.text);
        out.milestones.push_back(step.text);
        break;
      case WalkAction::Pockets:
        pockets.assign(kPockets, 0);
        std::copy(step.numbers.begin(), step.numbers.end(), pockets.begin());
        pockets_known = true;
        break;
      case WalkAction::Got:
        if (pockets_known) {
          const auto free = first_free();
          if (free == pockets.end()) return fail("every pocket is full");
          *free = step.numbers[0];
        }
        break;
      case WalkAction::Lose:
        std::replace(pockets.begin(), pockets.end(), step.numbers[0], 0);
        break;
    }
    if (is_action) acted = true;
    t += busy + (step.wait_ms >= 0 ? uint64_t(step.wait_ms) : DefaultWaitMs(step.action));
    if (!check.any_of.empty()) out.checks.push_back(std::move(check));
  }
  out.input = script.text();
  out.end_ms = t;
  runs.push_back(std::move(out));
  return true;
}
