/*
 * Synthesises the short sounds of the CD and of the 3D part from arithmetic alone and writes them
 * as WAV files. Samples are appended to a Tune in playing order, turned into bytes by its wav(),
 * and handed through write() to mkcd_write_file. Pitches, lengths and rhythms come from a hash of
 * the file's name or from the voice number, so repeated runs give the same samples and a renamed
 * sound changes. The two writers at the end go through the name tables and stop at the first write
 * that fails, leaving the files already written in place.
 */
#include "tools/mkcd/sound_files.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "tools/mkcd/clubstreet_locations.h"
#include "tools/mkcd/corner_locations.h"
#include "tools/mkcd/clubstreet_locations.h"
#include "tools/mkcd/club_locations.h"
#include "tools/mkcd/downtown_locations.h"
#include "tools/mkcd/nutbar_locations.h"
#include "tools/mkcd/gallery_locations.h"
#include "tools/mkcd/hall_ground_locations.h"
#include "tools/mkcd/hall_upper_locations.h"
#include "tools/mkcd/lab_locations.h"
#include "tools/mkcd/poolhall_locations.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/tower_locations.h"
#include "tools/mkcd/warehouse_locations.h"
#include "tools/mkcd/wav.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Building blocks over signed 16-bit samples.
struct Tune {
  uint32_t rate;
  std::vector<int16_t> s;

  // A note: `hz` with `harmonics` overtones (1 = a plain sine), `level` 0..1, 5 ms fades.
  void note(double hz, uint32_t ms, double level, int harmonics = 1) {
    // The product is taken in 64 bits so that a long duration can't overflow; 120 ms at 11025 Hz
    // gives 1323 samples. The fade is 55 samples at that rate, and the minimum of 1 keeps the
    // divisions below from dividing by zero at very low rates.
    size_t n = size_t(uint64_t(rate) * ms / 1000), fade = std::max<size_t>(1, rate / 200);
    for (size_t i = 0; i < n; ++i) {
      double t = double(i) / rate, v = 0;
      for (int h = 1; h <= harmonics; ++h) v += std::sin(2 * kPi * hz * h * t) / h;
      // Rises from 1/fade to 1 and falls back to 1/fade on the last sample, which avoids clicks
      // where notes meet rests. In a note shorter than two fades the ramps cross before reaching
      // 1, so it is quieter.
      double env = std::min({1.0, double(i + 1) / fade, double(n - i) / fade});
      // Overtones can add up to more than 1, so the clamp keeps the conversion to 16 bits in
      // range; a plain sine at level 1 peaks at 20000.
      s.push_back(int16_t(std::clamp(v * level * env * 20000, -32767.0, 32767.0)));
    }
  }
  void rest(uint32_t ms) { s.insert(s.end(), size_t(uint64_t(rate) * ms / 1000), 0); }
  // Noise that dies away (seeded, so the same bytes every time).
  void burst(uint32_t ms, double level, uint32_t seed) {
    size_t n = size_t(uint64_t(rate) * ms / 1000);
    uint32_t x = seed * 2654435761u + 1;
    for (size_t i = 0; i < n; ++i) {
      // Unsigned arithmetic wraps by definition, which this generator relies on. The upper 16 bits
      // are used below because the low bits of such a sequence repeat after short periods.
      x = x * 1103515245u + 12345u;
      double v = (double((x >> 16) & 0xFFFF) - 32768) / 32768;
      s.push_back(int16_t(v * level * double(n - i) / n * 20000));
    }
  }
  std::vector<uint8_t> wav() const { return wav_from_samples(s, rate, 8); }
};

// A small number from a name, for pitches and rhythms.
uint32_t name_hash(const std::string& name) {
  // FNV-1a over the lower-cased name, so the case of a file name doesn't alter its sound. The cast
  // to unsigned matters: tolower is undefined for negative char values.
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ uint8_t(std::tolower(uint8_t(c)))) * 16777619u;
  return h;
}

// Pentatonic steps above 220 Hz: any two sounds differ by a clear interval.
double pitch(uint32_t step) {
  static constexpr double kSteps[] = {1.0, 9.0 / 8, 5.0 / 4, 3.0 / 2, 5.0 / 3};
  // Five steps make an octave and three octaves are used, so steps repeat after 15. Step 7 is 220
  // * 5/4 * 2 = 550 Hz.
  return 220.0 * kSteps[step % 5] * double(1u << (step / 5 % 3));
}

// An ambient loop: a rhythm of notes (its pattern and pitch from the name) over about a second,
// so that it repeats audibly.
std::vector<uint8_t> loop_wav(const std::string& name, uint32_t rate) {
  uint32_t h = name_hash(name);
  Tune t{rate, {}};
  // Three to six beats. The count must stay at 8 or below, since the rest is the unsigned 1000 /
  // beats - 120: six beats leave 46 ms, but nine would wrap round to a huge length.
  int beats = 3 + int(h % 4);
  for (int b = 0; b < beats; ++b) {
    bool accent = (h >> (b + 4)) & 1;
    // Beats alternate between two neighbouring steps, halved to lie an octave below the effects'
    // range.
    t.note(pitch((h >> 8) + uint32_t(b % 2)) / 2, 120, accent ? 0.8 : 0.4, 3);
    t.rest(1000 / uint32_t(beats) - 120);
  }
  return t.wav();
}

// An effect: a chirp of two or three short notes, or a noise burst for thuds and hits.
std::vector<uint8_t> effect_wav(const std::string& name, uint32_t rate, bool noisy) {
  uint32_t h = name_hash(name);
  Tune t{rate, {}};
  if (noisy) {
    t.burst(120 + h % 120, 0.9, h);
    return t.wav();
  }
  int notes = 2 + int(h % 2);
  // Each note lasts 60 to 99 ms and moves two pentatonic steps on from the last, dropping back
  // when the 15-step range wraps.
  for (int i = 0; i < notes; ++i) t.note(pitch(h + uint32_t(i) * 2), 60 + (h >> 3) % 40, 0.7, 2);
  return t.wav();
}

// The engine's default lines (look, attack, pick up, use, use with an item, talk).
constexpr int kDefaultVoices[] = {
    1770, 1771, 1772, 1773, 1795, 1808, 1809, 1810, 1811, 1812, 1813, 1832, 1787, 1788, 1789, 1790,
    1791, 1792, 1814, 1815, 1816, 1817, 1778, 10,   1780, 1781, 1782, 1803, 1804, 1805, 1806, 1807,
    1783, 1784, 1785, 1786, 1793, 1794, 1796, 1797, 1769, 1777, 1822, 1828, 1774, 1775, 1776, 1798,
    1799, 1800, 1801, 1802, 1823, 1824, 1825, 1826};

constexpr const char* kLoops[] = {"barloop",  "club70sl", "club70sq", "jazzl",    "junglel",
                                  "labloop",  "labloon",  "labsnore", "piml",     "poolhl",
                                  "provloop", "wrhousel", "zebwalkl"};
constexpr const char* kEffects[] = {"provstop", "provstrt", "babycry", "cd1",     "cd2",    "coin",
                                    "coinpick", "fx1",      "giggle",  "noway",   "ovenping",
                                    "pervy3",   "pervy5",   "hitlet"};
constexpr const char* kNoisy[] = {"fart", "fscreams"};
constexpr const char* kSuffixedVoices[] = {"212a", "690a", "713a", "853a", "855a",
                                           "859a", "1287a", "1764a", "1833a", "1833b", "vegburg1"};

// The 3D sounds: name, and whether it is a noise (hits, thuds, deaths).
struct RaySound {
  const char* name;
  bool noisy;
};
// The names are written with exactly this spelling and case. The extension is part of the hashed
// name too, so changing it changes the sound.
constexpr RaySound kRaySounds[] = {
    {"ice1.wav", false},     {"ICE2.wav", false},     {"blodl.wav", true},     {"PATTAK.WAV", false},
    {"MSHATAK.WAV", false},  {"TATTAK.WAV", false},   {"NUTATAK.WAV", false},  {"PEADIEL.WAV", true},
    {"MUSHDIE.WAV", true},   {"TDIEL.WAV", true},     {"NUTDIE.WAV", true},    {"PUNCH1.WAV", true},
    {"WHISKB.WAV", true},    {"ELEC1.WAV", false},    {"cdpickup.WAV", false}, {"steeldr2.wav", true},
    {"KEYPIKUP.WAV", false}, {"BASTARD.WAV", false},  {"zebdie1.WAV", true},   {"zebdie2.WAV", true},
    {"zebdie3.WAV", true},   {"zebdie4.WAV", true},   {"zebdie5.WAV", true},   {"powerup.WAV", false},
    {"violence.wav", false}, {"weappick.wav", false}, {"CLSATK.WAV", false},   {"CAROTATK.WAV", false},
    {"PIMATK.WAV", false},   {"CLSDIE.WAV", true},    {"CAROTDIE.WAV", true},  {"PIMDIE.WAV", true},
    {"BLUN1.WAV", true},     {"failure.wav", false}};

bool write(const std::string& root, const std::string& relative, const std::vector<uint8_t>& data,
           std::string& error) {
  return mkcd_write_file(root, relative, data, error);
}

}  // namespace

// Expects a number that isn't negative, as the remainder sets the syllable count, 2 to 5. Voice 10
// has a base of 110 + 370 % 120 = 120 Hz and four syllables, each raised by 0, 8 or 16 percent
// according to bits of the scrambled number.
std::vector<uint8_t> mkcd_voice_wav(int n) {
  uint32_t u = uint32_t(n) * 2654435761u;
  Tune t{11025, {}};
  double base = 110 + double((uint32_t(n) * 37) % 120);   // a speaking pitch
  int syllables = 2 + n % 4;
  for (int i = 0; i < syllables; ++i) {
    uint32_t ms = 50 + ((u >> (3 * i)) % 40);
    t.note(base * (1 + 0.08 * ((u >> (2 * i)) % 3)), ms, 0.8, 5);
    t.rest(15);
  }
  return t.wav();
}

std::vector<int> mkcd_voice_numbers() {
  // The set drops numbers named by several sources, such as 10, which is both a default line and
  // in 1 to 20, so each voice file is written once and in ascending order.
  std::set<int> n(std::begin(kDefaultVoices), std::end(kDefaultVoices));
  for (int i = 1; i <= 20; ++i) n.insert(i);
  // The voices the story's locations speak, one line per area.
  for (int v : warehouse_voices()) n.insert(v);
  for (int v : hall_upper_voices()) n.insert(v);
  for (int v : hall_ground_voices()) n.insert(v);
  for (int v : lab_voices()) n.insert(v);
  for (int v : downtown_voices()) n.insert(v);
  for (int v : gallery_voices()) n.insert(v);
  for (int v : club_voices()) n.insert(v);
  for (int v : tower_voices()) n.insert(v);
  for (int v : nutbar_voices()) n.insert(v);
  for (int v : poolhall_voices()) n.insert(v);
  for (int v : corner_voices()) n.insert(v);
  for (int v : clubstreet_voices()) n.insert(v);
  return {n.begin(), n.end()};
}

bool mkcd_write_zeb_sounds(const std::string& cd, std::string& error) {
  for (int n : mkcd_voice_numbers())
    if (!write(cd, "wavs/" + std::to_string(n) + ".wav", mkcd_voice_wav(n), error)) return false;
  // These ids aren't plain numbers, so their hash picks a voice from 0 to 1999; the result may
  // sound the same as a numbered line.
  for (const char* v : kSuffixedVoices)
    if (!write(cd, std::string("wavs/") + v + ".wav", mkcd_voice_wav(int(name_hash(v) % 2000)), error))
      return false;
  // The intro's narration: a longer line.
  Tune h4{11025, {}};
  // Six syllables climbing 130, 140, 150 Hz twice, 720 ms in all; a numbered voice stays under 530
  // ms.
  for (int i = 0; i < 6; ++i) h4.note(130 + 10 * (i % 3), 90, 0.8, 5), h4.rest(30);
  if (!write(cd, "wavs/h4.wav", h4.wav(), error)) return false;
  for (const char* l : kLoops)
    if (!write(cd, std::string("wavs/") + l + ".wav", loop_wav(l, 11025), error)) return false;
  for (const char* e : kEffects)
    if (!write(cd, std::string("wavs/") + e + ".wav", effect_wav(e, 11025, false), error)) return false;
  for (const char* e : kNoisy)
    if (!write(cd, std::string("wavs/") + e + ".wav", effect_wav(e, 11025, true), error)) return false;
  Tune silence{11025, {}};
  silence.rest(200);
  return write(cd, "wavs/silence1.wav", silence.wav(), error);
}

bool mkcd_write_ray_sounds(const std::string& install, std::string& error) {
  for (const RaySound& s : kRaySounds)
    if (!write(install, std::string("sound/") + s.name, effect_wav(s.name, 22050, s.noisy), error))
      return false;
  // The loops are seeded with these short names rather than the file names, so the two strings can
  // be changed separately.
  if (!write(install, "sound/SEWER.WAV", loop_wav("sewer", 22050), error)) return false;
  return write(install, "sound/WRHOUSE.WAV", loop_wav("wrhouse", 22050), error);
}
