#pragma once

#include <memory>
#include <string_view>

#include "engine/async/event.h"

namespace perch {

enum class LocationAuthorisation { NotDetermined, Restricted, Denied, Always, WhenInUse };

struct Coordinates {
  double Latitude = 0;
  double Longitude = 0;
};

// Where the device is. This class is itself the null backend, whose services are off.
class LocationManager {
public:
  virtual ~LocationManager() = default;

  virtual bool ServicesEnabled() const { return false; }
  virtual LocationAuthorisation Authorisation() const {
    return LocationAuthorisation::NotDetermined;
  }
  virtual void RequestWhenInUseAuthorisation() {}
  // Asks for one fix, good to about a kilometre. The answer may come at once or later.
  virtual void RequestLocation() {}
  virtual void StopUpdatingLocation() {}

  Event<LocationAuthorisation> EventAuthorisationChanged;
  Event<Coordinates> EventLocated;
  Event<std::string_view> EventFailed;
};

// A device that is always at the place written as "latitude,longitude", with access granted. Throws
// StartError for any other text.
std::unique_ptr<LocationManager> MakeFixedLocation(std::string_view place);

}  // namespace perch
