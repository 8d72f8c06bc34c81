#include "services/local_weather.h"

#include <utility>

#include "core/bird_config.h"
#include "core/bird_core.h"
#include "core/save/save_load.h"
#include "core/util/url_utils.h"
#include "engine/app.h"
#include "engine/math/random.h"
#include "engine/platform/clock.h"
#include "engine/platform/http.h"
#include "services/forecast_service.h"
#include "services/location_helper.h"

namespace perch {
namespace {

const ForecastService& Service() { return App::Current().Get<ForecastService>(); }

// At most seven significant digits, and never an exponent, which the service would not read.
std::string Degrees(float value) {
  if (std::abs(value) >= 1e-4f) return fmt::format("{:.7g}", value);
  return "0";
}

// Why an answer is no answer, or nothing when its body is worth reading. Only a success is; the
// body of a redirect that was not followed, or of an error, is not a forecast.
std::optional<std::string> FailureOf(const HttpResponse& response) {
  if (!response.Error.empty()) return response.Error;
  if (response.Status < 200 || response.Status > 299) {
    return fmt::format("HTTP status {}", response.Status);
  }
  if (response.Body.empty()) return "The forecast service sent an empty answer.";
  return std::nullopt;
}

// The key is a segment of the address's path, whatever it holds: it can name no other path, and
// start no query. A key of dots alone would still climb out of the service's folder.
std::string PathSegment(std::string_view text) {
  std::string segment = URLUtils::URLEncodeBytes(text);
  if (segment.find_first_not_of('.') != std::string::npos) return segment;
  std::string dots;
  for (size_t dot = 0; dot < segment.size(); ++dot) dots += "%2E";
  return dots;
}

}  // namespace

Promise<Forecast> LocalWeather::GetForecast() {
  if (_fakeWeather) throw Rejection("Faking the weather, can't get forecast");
  _timeOfLastForecast = Clock::Realtime();

  LocationData location{"NotSet", DENVER_LAT, DENVER_LONG};
  try {
    location = co_await BirdCore::Get().GetLocationHelper().GetLocation();
  } catch (const Rejection& failure) {
    Log::Warning("{}", failure.what());
    if (SaveLoad::HasSavedLocation()) location = SaveLoad::GetLastSavedLocation();
  }

  const Promise<Forecast> fetch = GetLocalWeather(location);
  if (co_await fetch.Succeeded()) co_return fetch.Value();
  Log::Warning("{}", fetch.Reason());
  // Debug weather may have come on in the meantime, and is never replaced.
  co_return _fakeWeather ? *_savedForecast : GetFallbackForecast();
}

// The developer page waits for a forecast, and a failure goes to the log as one that nothing
// handled.
Promise<Forecast> LocalWeather::GetForecastWithFakeLocation(const LocationData& location) {
  const Promise<Forecast> fetched;
  GetLocalWeather(location).Then(
      *this, [fetched](const Forecast& forecast) { fetched.Resolve(forecast); });
  return fetched;
}

Promise<Forecast> LocalWeather::GetLocalWeather(const LocationData& location) {
  if (Service().Address.empty()) return Promise<Forecast>::Rejected("No forecast service is set.");
  const Promise<Forecast> result;
  const Promise<Forecast> earlier = std::exchange(_connectionPromise, result);
  if (_connectionRoutine.Running()) result.Forward(earlier);
  _connectionStatus = ConnectionStatus::Waiting;
  _timeOutRoutine.Stop();
  _connectionRoutine.Stop();
  _timeOutRoutine = ConnectionTimeout();
  _connectionRoutine = GetWeatherRoutine(location, result);
  return result;
}

// Ends a fetch that has had no answer in time. An answer that is in, good or bad, stops this.
Routine LocalWeather::ConnectionTimeout() {
  co_await Seconds(TIMEOUT + 1);
  if (_connectionStatus != ConnectionStatus::Waiting) co_return;
  _connectionStatus = ConnectionStatus::Failed;
  _connectionRoutine.Stop();
  _connectionPromise.Reject("Failed to connect to the internet. Reason: timed out.");
}

Routine LocalWeather::GetWeatherRoutine(LocationData location, Promise<Forecast> result) {
  co_await Seconds(1);
  Log::Info("CHECKING LOCATION: {}, {}", location.Latitude, location.Longitude);
  const auto request = App::Current().Get<HttpClient>().Get(
      GetUrl(location.Latitude, location.Longitude, WeatherQueryType::CurrentlyAndDaily), TIMEOUT);

  std::optional<HttpResponse> response;
  while (!(response = request->Poll())) co_await NextFrame();
  _timeOutRoutine.Stop();

  // The failure is logged once, by whoever asked, as what it was.
  if (const auto failure = FailureOf(*response)) co_return result.Reject(*failure);
  std::optional<Forecast> forecast = ParseForecastFromResponse(response->Body);
  if (!forecast) co_return result.Reject("Failed to parse forecast.");
  if (!_fakeWeather) {
    _savedForecast = std::move(forecast);
    Announce();
  }
  _connectionStatus = ConnectionStatus::Complete;
  result.Resolve(*_savedForecast);
}

bool LocalWeather::BeenLongEnough() const {
  return Clock::Realtime() - _timeOfLastForecast > BirdConfig::MIN_TIME_BETWEEN_WEATHER;
}

Promise<> LocalWeather::UpdateForecastIfNecessary() {
  Log::Info("IT'S BEEN {:.0f} seconds since last weather update",
            Clock::Realtime() - _timeOfLastForecast);
  // Debug weather has been sent already, and nothing can replace it. An exhibition runs on it all
  // day, and would otherwise send it again at every turn and, after the interval, fail each time.
  if (_fakeWeather) co_return;
  if (BeenLongEnough()) {
    co_await GetForecast();
  } else if (_savedForecast) {
    Announce();
  }
}

void LocalWeather::CreateGenericForecast() {
  Forecast& forecast = _savedForecast.emplace();
  forecast.Latitude = DENVER_LAT;
  forecast.Longitude = DENVER_LONG;
  forecast.Currently = {.Icon = Icon::Cloudy,
                        .CloudCover = 0.8,
                        .PrecipIntensity = 0,
                        .PrecipProbability = 0,
                        .Pressure = 1000,
                        .Temperature = 0,
                        .Visibility = 5,
                        .WindBearing = 200,
                        .WindGust = 15,
                        .WindSpeed = 5};
  forecast.Daily.Data = {{.MoonPhase = 0.5, .PrecipIntensity = 0, .PrecipProbability = 0}};
}

void LocalWeather::FakeWeatherUpdated(Icon icon, float intensity) {
  CreateGenericForecast();
  _savedForecast->Currently.Icon = icon;
  _savedForecast->Currently.PrecipIntensity = intensity;
  _savedForecast->Daily.Data.front().MoonPhase = Random::Value();
  _fakeWeather = true;
  Announce();
}

// The listeners get a copy, since one of them may ask for another forecast.
void LocalWeather::Announce() { BirdCore::Get().WeatherUpdated(Forecast(*_savedForecast)); }

std::optional<Forecast> LocalWeather::ParseForecastFromResponse(std::string_view body) {
  return ForecastService::GetForecast(body);
}

std::string LocalWeather::GetUrl(float latitude, float longitude, WeatherQueryType type) {
  const char* excluded = type == WeatherQueryType::Current ? "minutely,hourly,daily,alerts,flags"
                         : type == WeatherQueryType::CurrentlyAndDaily
                             ? "minutely,hourly,alerts,flags"
                             : "currently,minutely,hourly,alerts,flags";
  return fmt::format("{}{}/{},{}?exclude={}", Service().Address, PathSegment(Service().Key),
                     Degrees(latitude), Degrees(longitude), excluded);
}

}  // namespace perch
