#pragma once

#include "modes/shot_runner.h"

namespace perch {

// Stages the trailer's shots. One run of a shot plays its node in each of the nine languages in
// turn, so a single take gives the footage for all of them.
class TrailerRunner : public ShotRunner {
public:
  using ShotRunner::ShotRunner;

  std::span<const Shot> Shots() const override;
  Promise<> Play(const Shot* shot) override;

private:
  Promise<> PlayTalk(const Shot* shot);
  Promise<> PlayCloseUp(const Shot* shot);
  Promise<> PlayUnderTheSky(const Shot* shot);
  Promise<> PlayDrawing(const Shot* shot);
  Promise<> InEveryLanguage(const Shot* shot);
};

}  // namespace perch
