#pragma once

#include "engine/scene/component.h"

namespace perch {

// Asks the store to invite a review. A failure is only logged, and nothing tries again.
class GooglePlayReviewer : public Component {
public:
  void RequestReview() { RequestGooglePlayReview(); }

private:
  Routine RequestGooglePlayReview();
};

}  // namespace perch
