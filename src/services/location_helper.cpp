/*
 * Turns the device's location events into the answer of a promise. GetLocation starts a request,
 * or hands out the promise still pending, and an update, a failure or the timeout then settles it.
 * Init must subscribe before the first request, since the device's answers come in through those
 * events. Whether to ask at all depends on the device's authorisation and the player's saved
 * setting together.
 */
#include "services/location_helper.h"

#include "core/save/save_load.h"
#include "core/save/settings_save_load.h"
#include "engine/app.h"
#include "engine/platform/location.h"

namespace perch {
namespace {

constexpr float TIMEOUT_SECONDS = 10;

LocationManager& Device() { return App::Current().Get<LocationManager>(); }

// Relies on the order of the enum: Always and the values after it count as granted.
bool Granted(LocationAuthorisation status) { return status >= LocationAuthorisation::Always; }

}  // namespace

void LocationHelper::Init() {
  Device().EventAuthorisationChanged.Subscribe(*this,
                                               &LocationHelper::DidChangeAuthorizationStatus);
  Device().EventLocated.Subscribe(*this, [this](Coordinates place) {
    HandleLocationUpdated({"", place.Latitude, place.Longitude});
  });
  Device().EventFailed.Subscribe(*this, &LocationHelper::HandleLocationFailed);
}

Promise<LocationData> LocationHelper::GetLocation() {
  if (_locationPromise.Pending()) return _locationPromise;
  // A settled promise cannot serve again. The fresh one must be in place before StartLocation,
  // which may reject it at once.
  _locationPromise = {};
  StartLocation();
  return _locationPromise;
}

void LocationHelper::StartLocation() {
  if (!Device().ServicesEnabled() || !GetLocationAllowed()) {
    return _locationPromise.Reject("Location not enabled by user");
  }
  // The timer starts before the request, so that an answer arriving during the call finds it there
  // to stop.
  _timeOutRoutine = StartLocationTimeout();
  Device().RequestLocation();
}

bool LocationHelper::GetLocationAuthorisedByUser() {
  // The status is the index, so the names must keep the order of the enum.
  static constexpr const char* NAMES[] = {"NotDetermined", "Restricted", "Denied",
                                          "AuthorizedAlways", "AuthorizedWhenInUse"};
  const LocationAuthorisation status = Device().Authorisation();
  Log::Info("!!! Getting location status: {}", NAMES[static_cast<int>(status)]);
  return Granted(status);
}

bool LocationHelper::GetLocationAllowed() {
  if (!GetLocationAuthorisedByUser()) return false;
  if (!SettingsSaveLoad::GetLocationAuthorised()) {
    SettingsSaveLoad::SetLocationAuthorised(true);
    SettingsSaveLoad::SetLocationEnabled(true);
  }
  // While the player has made no choice, the device's grant is enough; after that the saved choice
  // decides.
  return !SettingsSaveLoad::HasSetLocationYet() || SettingsSaveLoad::GetLocationEnabled();
}

void LocationHelper::RequestAuthorisation() {
  SettingsSaveLoad::SetLocationPopupSeen(true);
  Log::Info("Requesting location authorisation");
  Device().RequestWhenInUseAuthorisation();
}

Routine LocationHelper::StartLocationTimeout() {
  co_await Seconds(TIMEOUT_SECONDS);
  // The device is told to stop before the promise rejects, as nobody is waiting for this request
  // after that.
  Device().StopUpdatingLocation();
  _locationPromise.Reject("Timed out finding location.");
}

void LocationHelper::DidChangeAuthorizationStatus(LocationAuthorisation status) {
  Log::Info("LOCATION AUTHORISATION CHANGED STATUS TO: {}", Granted(status) ? "True" : "False");
  SettingsSaveLoad::SetLocationAuthorised(Granted(status));
}

void LocationHelper::HandleLocationUpdated(const LocationData& place) {
  Log::Info("Got location: {}, {}", place.Latitude, place.Longitude);
  // Saved before the promise resolves, so whoever waits for it finds the place already stored.
  SaveLoad::SaveCurrentLocation(place);
  _timeOutRoutine.Stop();
  _locationPromise.Resolve(place);
}

void LocationHelper::HandleLocationFailed(std::string_view error) {
  Log::Warning("!!!!!!!! Failed to get location: {}", error);
  _timeOutRoutine.Stop();
  _locationPromise.Reject("Failed to get location.");
}

}  // namespace perch
