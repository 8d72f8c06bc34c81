#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/localisation/language.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/math/math.h"
#include "engine/platform/date_time.h"
#include "engine/platform/memory_prefs.h"

namespace perch {

class SceneObject;

// A fresh game with every scene registered, a store in memory, a temporary save folder and a clock
// that only moves with the game's steps:
//
//   TestGame game;
//   game.SetAge(5);
//   game.Start();
//   game.Tap("Pause");
class TestGame : public App {
public:
  struct Options {
    // A Wednesday morning in spring.
    DateTime now{2024, 5, 15, 10};
    Language language = Language::English;
    glm::ivec2 size{540, 960};
    // Opens an offscreen window, which Screenshot needs.
    bool draws = false;
    // Pass an earlier game's Store to play on from what it saved.
    std::shared_ptr<MemoryPrefs> store = std::make_shared<MemoryPrefs>();
    uint64_t seed = 1;
  };

  TestGame() : TestGame(Options()) {}
  explicit TestGame(const Options& options);

  // Saves a bird that is past its introductions and is so many days old today.
  void SetAge(int days);
  // Plays through the loader until the main scene has been initialised.
  void Start();
  // Steps until the condition holds; false if it does not within so many seconds.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

  // The first active object of that name in any scene, or null.
  static SceneObject* FindObject(std::string_view name);
  // The same among the elements of the interface.
  static SceneObject* FindElement(std::string_view name);
  // A finger comes down and lifts: at a point in pixels, or on the interface element of that name.
  void Tap(Vec2 point);
  void Tap(std::string_view name);
  // Draws one more step, and saves it as a PNG or JPEG.
  void Screenshot(const std::string& file);

  std::shared_ptr<MemoryPrefs> Store;
  LogCapture Logged;
};

}  // namespace perch
