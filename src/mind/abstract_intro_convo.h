#pragma once

#include "mind/abstract_convo.h"

namespace perch {

// Adds the sequences with which a visit can open.
class AbstractIntroConvo : public AbstractConvo {
protected:
  Promise<> HelloAndHowAreYouSequence();
  // Asks once a day, and otherwise resolves at once.
  Promise<> TryHowAreYouSequence();
  Promise<> WakeUpSequence();
  // Today must already be stored as cheered up.
  Promise<> CheerUpSequence();

private:
  Promise<> HandleGreeting();
};

}  // namespace perch
