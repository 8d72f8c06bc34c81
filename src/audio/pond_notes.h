#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

// The clips and pitches of the pond's toys. An age is a life stage from 1 to 4; any other value
// counts as 1. Every group of notes runs from low to high.
namespace perch::pond_notes {

// Pads 0 to 4; any other plays as pad 0. Start it with PlayInStep, to keep time with the others.
const AudioClip* PadLoop(int age, int pad);
std::string PadLoopName(int age, int pad);

// The names of the clips of each group, for Sound().
using GroupNames = std::vector<std::vector<std::string>>;

// A group for each stretch of water, from left to right.
GroupNames WaterNames();
std::vector<AudioClips> Water();
// A group for each of five lotus leaves.
GroupNames LotusNames(int age);
std::vector<AudioClips> Lotus(int age);
// Once the bird has gone, the dots only splash.
std::vector<std::string> EndGameNames();
AudioClips EndGame();

const AudioClip* WaterfallClean(int age);
const AudioClip* WaterfallVibrato(int age);
// The values of "WaterfallPitch" from the foot of the fall to its top.
std::vector<float> WaterfallSteps();

}  // namespace perch::pond_notes
