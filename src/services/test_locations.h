/*
 * Holds a fixed table of named places, each with its latitude and then its longitude in degrees,
 * north and east being positive.
 */
#pragma once

#include "services/location_data.h"

namespace perch {

// Places with all sorts of weather, for the developer page.
struct TestLocations {
  // Inline, so that all sources including this header share one array. Wellington, at -41.2865 and
  // 174.7762, lies south of the equator and east of Greenwich.
  static inline const LocationData Locations[] = {
      {"Reykjavik", 64.1265, -21.8174}, {"New York", 40.7128, -74.006},
      {"Amritsar", 31.634, 74.8723},    {"Manchester", 53.4808, -2.2426},
      {"London", 51.5074, -0.1278},     {"Sahara", 23.4162, 25.6628},
      {"Antarctica", -82, 19},          {"Wellington", -41.2865, 174.7762},
      {"Hawaii", 19.8968, -155.5828},   {"Siberia", 61.0137, 99.1967},
      {"Barbados", 13.1939, -59.5432},  {"Tokyo", 35.6895, 139.6917},
      {"Aomori", 40.8221, 140.7474},    {"Cerro Catedral", -41.1833, -71.45},
      {"Portillo", -32.8333, -70.1332}, {"Cardrona", -44.8822, 169.0036},
      {"MtBuller", -37.1468, 146.449},  {"North Pole", 90, 0},
  };
};

}  // namespace perch
