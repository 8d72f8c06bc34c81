#pragma once

#include <string_view>

#include "modes/shot_runner.h"

namespace perch {

// Stages the shots of the first trailer. Each plays once, in the current language, holds for a
// while, and then frees the view again.
class TrailerRunnerOld : public ShotRunner {
public:
  using ShotRunner::ShotRunner;

  std::span<const Shot> Shots() const override;
  Promise<> Play(const Shot* shot) override;

  // The name of the last shot that was started in this run of the game.
  static std::string_view State();

private:
  Promise<> Say(const char* node, float hold);
  Promise<> PlayBehindTheIris(const Shot* shot);
  Promise<> PlayTheEnd(const Shot* shot);
  Promise<> PlayUnderTheSky(const Shot* shot);
  Promise<> PlayMakingSomething(const Shot* shot);
  Promise<> PlayWaterfall(int age);
};

}  // namespace perch
