#include "engine/platform/desktop.h"

#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/app.h"
#include "engine/assets/assets.h"
#include "engine/audio/openal_device.h"
#include "engine/platform/http.h"
#include "engine/platform/location.h"
#include "engine/platform/notifier.h"
#include "engine/platform/sqlite_prefs.h"
#include "engine/platform/system_clock.h"
#include "engine/platform/system_language.h"
#include "engine/render/render_system.h"
#include "engine/time.h"

namespace perch {

void InstallWindow(App& app, const WindowOptions& options) {
  // Textures come and go with the scenes. Left to itself the allocator soon takes them from the
  // heap, which then grows with every room; blocks mapped on their own go back when they are freed.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  app.Provide<Window>(OpenSdlWindow(options));
  app.Get<RenderSystem>().Attach();
}

void InstallOffscreenWindow(App& app, glm::ivec2 size) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  InstallWindow(app, {.Size = size});
}

void InstallSaveFolder(const std::filesystem::path& folder) {
  Files::UseSaveFolder(folder);
  Prefs::Use(std::make_shared<SqlitePrefs>(folder));
}

void InstallDesktop(App& app, const DesktopOptions& options) {
  if (!Assets::Exists("shaders")) {
    throw StartError("The game's assets are missing from " + Assets::Root().string());
  }
  Clock::Use(std::make_unique<SystemClock>());
  if (const char* place = std::getenv("PERCH_LOCATION"); place && *place) {
    app.Provide<LocationManager>(MakeFixedLocation(place));
  }
  SystemLanguages::Current() = SystemLanguages::FromEnvironment();
  InstallSaveFolder(options.SaveFolder.empty() ? Files::DefaultSaveFolder() : options.SaveFolder);
  InstallWindow(app, options.Window);
  OpenAlDevice::InstallSpeakers();
  app.Provide<HttpClient>(MakeCurlClient());
  app.Provide<Notifier>(MakeDesktopNotifier(Files::SaveFolder()));
}

void RunMainLoop(App& app, std::optional<int> frames) {
  using Steady = std::chrono::steady_clock;
  constexpr auto STEP =
      std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(Time::STEP));
  // A slow machine draws less often, down to this many steps a frame; below that the game slows.
  constexpr int MOST_STEPS = 10;
  // Seconds between two steps that only a machine's sleep explains.
  constexpr double SLEEP_GAP = 30;

  // No window hears that the machine has slept, so that is reported as a pause after the event.
  double lastAwake = Clock::Realtime();
  const auto step = [&](bool draw) {
    const double now = Clock::Realtime();
    if (now - std::exchange(lastAwake, now) > SLEEP_GAP) {
      app.SetPaused(true);
      app.SetPaused(false);
    }
    app.Step(draw);
  };

  Window& window = app.Get<Window>();
  auto due = Steady::now();
  for (int drawn = 0; !app.Quitting() && drawn != frames;) {
    std::this_thread::sleep_until(due);
    window.PollEvents();
    const auto now = Steady::now();
    if (app.Paused()) {
      due = now;
      lastAwake = Clock::Realtime();
      continue;
    }
    due = std::max(due, now - (MOST_STEPS - 1) * STEP);
    for (due += STEP; due <= now && !app.Quitting(); due += STEP) step(false);
    step(true);
    // The last frame stays where a screenshot can read it.
    if (++drawn != frames) window.Present();
  }
}

}  // namespace perch
