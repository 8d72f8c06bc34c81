/*
 * Runs the store's review in two awaited steps, the request and then the launch, and stops with a
 * warning at the first that fails.
 */
#include "services/google_play_reviewer.h"

#include "engine/app.h"
#include "engine/platform/store_review.h"

namespace perch {

Routine GooglePlayReviewer::RequestGooglePlayReview() {
  auto& store = App::Current().Get<StoreReview>();
  if (const ReviewError error = co_await store.RequestReviewFlow(); error != ReviewError::NoError) {
    co_return Log::Warning("Error requesting Google Play review: {}", ToString(error));
  }
  if (const ReviewError error = co_await store.LaunchReviewFlow(); error != ReviewError::NoError) {
    co_return Log::Warning("Error launching Google Play review: {}", ToString(error));
  }
  // Reached only when both steps succeeded, so a failure leaves the object in place.
  Object().Destroy(3);
}

}  // namespace perch
