#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "services/forecast.h"
#include "services/location_data.h"

namespace perch {

// Knows the weather. It fetches the forecast for where the device is, or last was, hands it to the
// core, and falls back on a mild grey day when it cannot. BirdCore makes the only one.
class LocalWeather : public Component {
public:
  static constexpr float DENVER_LAT = 39.742043f;
  static constexpr float DENVER_LONG = -104.99153f;
  static constexpr int TIMEOUT = 3;

  enum class WeatherQueryType { Current, Daily, CurrentlyAndDaily };
  enum class ConnectionStatus { Waiting, Failed, Complete };

  void Init() { GetForecast(); }

  // Resolves with the fallback forecast if none can be fetched. Rejects only under debug weather.
  Promise<Forecast> GetForecast();
  // One fetch, which rejects on failure. A fetch that this one overtakes gets this one's result.
  Promise<Forecast> GetLocalWeather(const LocationData& location);
  // Resolves with what was fetched, and stays pending when the fetch fails.
  Promise<Forecast> GetForecastWithFakeLocation(const LocationData& location);
  bool BeenLongEnough() const;
  // Fetches anew when the forecast is old, and otherwise sends the one it has to the listeners.
  Promise<> UpdateForecastIfNecessary();

  // Null until the first request has ended.
  const Forecast* GetRecentForecast() const { return _savedForecast ? &*_savedForecast : nullptr; }
  // This becomes the recent forecast.
  const Forecast& GetFallbackForecast() {
    CreateGenericForecast();
    return *_savedForecast;
  }

  // Debug weather stays on for the rest of the run.
  void DebugToggleCloudy() { FakeWeatherUpdated(Icon::Cloudy, 0); }
  void DebugToggleClearSky() { FakeWeatherUpdated(Icon::ClearDay, 0); }
  void DebugToggleRain() { FakeWeatherUpdated(Icon::Rain, 0.9f); }
  void DebugToggleSnow() { FakeWeatherUpdated(Icon::Snow, 0.5f); }

  // The developer page's description of a forecast.
  static std::string DebugForecast(const Forecast* forecast);
  static float FarenheitToCelcius(double degrees) {
    return (static_cast<float>(degrees) - 32) / 1.8f;
  }
  // This holds the service's key, so it must never be logged or shown.
  static std::string GetUrl(float latitude, float longitude, WeatherQueryType type);
  // Empty if the body is no readable forecast.
  static std::optional<Forecast> ParseForecastFromResponse(std::string_view body);

private:
  Routine ConnectionTimeout();
  Routine GetWeatherRoutine(LocationData location, Promise<Forecast> result);
  // A mild grey day, which becomes the recent forecast.
  void CreateGenericForecast();
  void FakeWeatherUpdated(Icon icon, float intensity);
  void Announce();

  std::optional<Forecast> _savedForecast;
  Promise<Forecast> _connectionPromise;
  ConnectionStatus _connectionStatus = ConnectionStatus::Waiting;
  Routine _timeOutRoutine;
  Routine _connectionRoutine;
  bool _fakeWeather = false;
  double _timeOfLastForecast = 0;
};

}  // namespace perch
