#pragma once

#include "engine/platform/location.h"
#include "engine/scene/component.h"
#include "services/location_data.h"

namespace perch {

// Asks the device where it is, if the player allows that, and saves every answer for the times when
// there is none. BirdCore makes the only one.
class LocationHelper : public Component {
public:
  void Init();

  // A request made while one is under way shares its answer.
  Promise<LocationData> GetLocation();

  static bool GetLocationAuthorisedByUser();
  // The first time that the device grants access, this switches the player's setting on.
  static bool GetLocationAllowed();
  static void RequestAuthorisation();

private:
  void StartLocation();
  Routine StartLocationTimeout();
  static void DidChangeAuthorizationStatus(LocationAuthorisation status);
  void HandleLocationUpdated(const LocationData& place);
  void HandleLocationFailed(std::string_view error);

  Promise<LocationData> _locationPromise = Promise<LocationData>::Resolved(LocationData());
  Routine _timeOutRoutine;
};

}  // namespace perch
