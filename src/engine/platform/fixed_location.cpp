/*
 * Turns a text such as "51.5,-0.13" into a location backend that answers from memory. The text is
 * split at its first comma and both halves are parsed and range-checked before the backend is
 * made. Its two requests raise their events from within the call, so a listener has to be
 * subscribed before it asks.
 */
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/platform/location.h"
#include "engine/platform/window.h"

namespace perch {
namespace {

class FixedLocation final : public LocationManager {
public:
  explicit FixedLocation(Coordinates place) : _place(place) {}

  bool ServicesEnabled() const override { return true; }
  LocationAuthorisation Authorisation() const override { return LocationAuthorisation::WhenInUse; }
  void RequestWhenInUseAuthorisation() override {
    EventAuthorisationChanged.Raise(Authorisation());
  }
  void RequestLocation() override { EventLocated.Raise(_place); }

private:
  Coordinates _place;
};

std::optional<double> ReadDegrees(std::string_view text, double limit) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  double degrees = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), degrees);
  // from_chars stops at the first character it cannot use, so the end is checked too: "51.5N"
  // reads as 51.5 but is refused. The limit test is negated so that NaN, which from_chars accepts,
  // fails it.
  if (error != std::errc() || end != text.data() + text.size() || !(std::abs(degrees) <= limit)) {
    return {};
  }
  return degrees;
}

}  // namespace

std::unique_ptr<LocationManager> MakeFixedLocation(std::string_view place) {
  if (const size_t comma = place.find(','); comma != place.npos) {
    const auto latitude = ReadDegrees(place.substr(0, comma), 90);
    const auto longitude = ReadDegrees(place.substr(comma + 1), 180);
    if (latitude && longitude) {
      return std::make_unique<FixedLocation>(Coordinates{*latitude, *longitude});
    }
  }
  throw StartError(
      fmt::format("PERCH_LOCATION must be a latitude and a longitude in degrees, such as "
                  "51.5,-0.13, not \"{}\"",
                  place));
}

}  // namespace perch
