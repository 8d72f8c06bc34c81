#pragma once

#include <filesystem>
#include <optional>

#include "engine/platform/window.h"

namespace perch {

class App;

// Opens the window and readies the App for drawing in it. Throws StartError.
void InstallWindow(App& app, const WindowOptions& options);
// The same with no display, for tests and tools that look at what is drawn.
void InstallOffscreenWindow(App& app, glm::ivec2 size = {540, 960});

// Keeps the store and the saved files in that folder. Throws when it cannot be used.
void InstallSaveFolder(const std::filesystem::path& folder);

struct DesktopOptions {
  WindowOptions Window;
  std::filesystem::path SaveFolder;  // Empty for the usual place.
};

// Gives the App this computer's real devices. Throws StartError.
void InstallDesktop(App& app, const DesktopOptions& options);

// Steps and draws in real time until the App quits, or so many frames have been drawn.
void RunMainLoop(App& app, std::optional<int> frames = {});

}  // namespace perch
