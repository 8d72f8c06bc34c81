#pragma once

#include "mind/abstract_intro_convo.h"

namespace perch {

// The introductions: the names, the weather with the first drawing, and the waterfall. Each stores
// that it was seen once its decisive node is over, so a player who quits meets the rest next time.
class IntroConvos : public AbstractIntroConvo {
public:
  // The whole first visit, from behind the closed iris.
  Promise<> NamesIntroWithIris();
  // The rest of a first visit that was broken off, when the game next starts or as a planned story.
  Promise<> WeatherIntroFromQuit();
  Promise<> WeatherIntro();
  Promise<> WaterfallIntro();
  static void NotifIntro();

private:
  Promise<> WeatherIntroSequence(Phrase invitation);
};

}  // namespace perch
