#pragma once

#include <string_view>

#include "engine/async/promise.h"

namespace perch {

enum class ReviewError { NoError, StoreNotFound, RequestFailed, LaunchFailed };

inline std::string_view ToString(ReviewError error) {
  constexpr std::string_view NAMES[] = {"NoError", "StoreNotFound", "RequestFailed",
                                        "LaunchFailed"};
  return NAMES[static_cast<int>(error)];
}

// An app store's request for a review. This class is the backend for a device with no store.
class StoreReview {
public:
  virtual ~StoreReview() = default;

  virtual Promise<ReviewError> RequestReviewFlow() { return NoStore(); }
  // Shows the flow that was last requested.
  virtual Promise<ReviewError> LaunchReviewFlow() { return NoStore(); }

private:
  static Promise<ReviewError> NoStore() {
    return Promise<ReviewError>::Resolved(ReviewError::StoreNotFound);
  }
};

}  // namespace perch
