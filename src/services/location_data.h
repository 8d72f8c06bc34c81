/*
 * A named place, whose coordinates are zero until they are set.
 */
#pragma once

#include <string>

namespace perch {

struct LocationData {
  std::string LocationName;
  double Latitude = 0;
  double Longitude = 0;
};

}  // namespace perch
