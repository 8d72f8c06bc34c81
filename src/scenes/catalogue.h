#pragma once

namespace perch {

// Tells the current App how to build every scene and shared template of the game.
void RegisterScenes();

// Registers the scenes and asks for the first one, which loads in the next step.
void StartGame();

}  // namespace perch
