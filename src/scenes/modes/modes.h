#pragma once

#include <span>
#include <string_view>

namespace perch {

// A way to start Perch other than as the game. What a scene holds decides how it behaves, so a mode
// is only a set of scenes.
struct Mode {
  // What `perch --mode` calls it, and the name of its save folder.
  const char* Name;
  // Runs in place of StartGame, once the game's own scenes are registered. It adds to them or
  // replaces some, prepares the save, and asks for the first scene.
  void (*Start)();
};

std::span<const Mode> Modes();
// Registers the game's scenes and starts the mode of that name. Throws for an unknown one.
void StartMode(std::string_view name);

// Each mode's start, in the file of its name.
void StartExhibition();
void StartDemo();
void StartTrailer();
void StartShowcase();
void StartWorkshop();

}  // namespace perch
