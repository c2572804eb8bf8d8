// Sound: cue files played in the background, and the system beep.
#pragma once

#include <string>

namespace zentrix {

// Opens the audio device; without one every sound is silently skipped.
void InitSound();
// Keeps the audio device closed for the rest of the run: no cue and no beep sounds. Called
// before anything plays.
void MuteSound();

// Loads a sound file ahead of time so playing it later reads nothing from disk.
void PreloadSound(const std::string& path);

// Starts playing a sound file and returns at once; several may sound together. A missing or
// unreadable file plays nothing.
void PlaySoundFile(const std::string& path);

// A short alert tone, generated in code.
void Beep();

// How many beeps were asked for (tests check that an action beeped).
int BeepCount();

}  // namespace zentrix
