// The sounds both games load, as small RIFF WAVE files a person can tell apart by pitch and
// rhythm: the adventure's named effects and ambient loops and its voice lines on the CD, and the
// 3D program's sound sets in the install directory.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// "wavs\N.wav": a voice-like buzz in syllables whose length and pitch vary with N, so that lines
// end at different times (about 0.15 to 0.4 s, 11,025 Hz, 8 bits).
std::vector<uint8_t> mkcd_voice_wav(int n);

// Voice numbers written by mkcd_write_zeb_sounds: the engine's default lines, the numbers the
// tests use (1..20) and the voices of the locations written so far.
std::vector<int> mkcd_voice_numbers();

// The adventure's sounds under the CD root: "wavs\<name>.wav" effects and ambient loops, the
// voices above, the suffixed voices and the narration "wavs\h4.wav".
bool mkcd_write_zeb_sounds(const std::string& cd, std::string& error);
// The 3D program's sounds in the install directory's "sound" folder (the installer's name for
// it; the program asks for "SOUND\..." and "sound\..." alike), both level sets and
// "failure.wav", at 22,050 Hz.
bool mkcd_write_ray_sounds(const std::string& install, std::string& error);
