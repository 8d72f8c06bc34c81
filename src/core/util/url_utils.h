#pragma once

#include <string>
#include <string_view>

namespace perch {

struct URLUtils {
  // Percent-encodes all but the unreserved characters; with `encodePercent`, twice over.
  static std::string URLEncodeBytes(std::string_view bytes, bool encodePercent = false);
};

}  // namespace perch
