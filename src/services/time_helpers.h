#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/platform/date_time.h"

namespace perch {

// The forecast's times are whole seconds from the start of 1970, universal time.
struct TimeHelpers {
  static inline const DateTime BaseUnixTime = DateTime::FromUnixSeconds(0);

  // Before 1970 for a negative count. A count beyond the calendar stops at its ends.
  static DateTime ToDateTimeOffset(int64_t seconds) {
    constexpr int64_t LONGEST = DateTime::MAX_TICKS / TimeSpan::TICKS_PER_SECOND;
    return BaseUnixTime +
           TimeSpan{std::clamp(seconds, -LONGEST, LONGEST) * TimeSpan::TICKS_PER_SECOND};
  }
};

struct LongExtensions {
  static DateTime ToDateTimeOffsetFromUnixTimestamp(int64_t seconds) {
    return TimeHelpers::ToDateTimeOffset(seconds);
  }
};

}  // namespace perch
