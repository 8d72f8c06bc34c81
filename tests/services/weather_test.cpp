/*
 * Follows a forecast from its JSON to the sky, the saved sun times and the bird's talk, and tests
 * the time, location and cloud code around it. The Weather fixture runs an HTTP server on its own
 * thread and points ForecastService at it, so its requests pass through the real client. A test
 * sets an answer, starts a fetch and steps the game until the promise settles. The mutex guards
 * the answer and the last request target, which both threads use. Tests outside the fixture need
 * no server and run on game time alone.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "core/bird_core.h"
#include "core/save/save_load.h"
#include "core/save/settings_save_load.h"
#include "core/time/day_time_core.h"
#include "core/time/simple_time.h"
#include "engine/platform/http.h"
#include "engine/platform/location.h"
#include "engine/platform/manual_clock.h"
#include "engine/platform/window.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/time.h"
#include "mind/bird_memory.h"
#include "mind/memory_save_load.h"
#include "mind/weather_convo.h"
#include "services/clouds.h"
#include "services/forecast_service.h"
#include "services/local_weather.h"
#include "services/location_helper.h"
#include "services/rain_storm.h"
#include "services/time_helpers.h"
#include "support/test_game.h"

namespace perch {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

constexpr const char* KEY = "00112233445566778899aabbccddeeff";

// The reader is lenient: a number where text is due becomes text, unknown fields are passed over,
// an unknown icon becomes None, and 0.58 becomes the whole index 1. A value of -999 is read as no
// value, so the temperature and the sunset come back empty.
TEST(ForecastService, ReadsWhatALiveServiceSends) {
  const auto forecast = ForecastService::GetForecast(R"({
    "timezone": "Europe/Oslo", "offset": -7, "novel": {"a": [1]},
    "currently": {"icon": "hail", "precipType": null, "uvIndex": 0.58, "temperature": -999},
    "daily": {"data": [{"icon": "partly-cloudy-night", "sunriseTime": 86400, "sunsetTime": -999}]},
    "flags": {"own-stations": ["x"], "isd-stations": ["y"]}})");
  ASSERT_TRUE(forecast);
  EXPECT_EQ(forecast->Offset, "-7");
  EXPECT_EQ(forecast->Currently.Icon, Icon::None);
  EXPECT_EQ(forecast->Currently.UvIndex, 1);
  EXPECT_FALSE(forecast->Currently.Temperature);
  EXPECT_EQ(forecast->Today()->Icon, Icon::PartlyCloudyNight);
  EXPECT_EQ(forecast->Today()->TimeZone, "Europe/Oslo");
  // 86400 seconds are one day, hence 2 January 1970.
  EXPECT_EQ(forecast->Today()->SunriseDateTime(), DateTime(1970, 1, 2));
  EXPECT_FALSE(forecast->Today()->SunsetDateTime());
  EXPECT_THAT(forecast->Flags.ProviderStations, testing::ElementsAre("x"));
  EXPECT_THAT(LocalWeather::DebugForecast(&*forecast), Not(HasSubstr("Sunset")));
}

TEST(TimeHelpers, CountFromTheStartOf1970EitherWay) {
  // 1'715'731'261 is 19'858 whole days and 61 seconds, which gives 00:01:01. The smallest 64-bit
  // value lies far before year 1 and is held at the earliest date instead of overflowing.
  const std::pair<int64_t, const char*> cases[] = {{0, "1970-01-01 00:00:00"},
                                                   {86'400, "1970-01-02 00:00:00"},
                                                   {-1, "1969-12-31 23:59:59"},
                                                   {1'715'731'261, "2024-05-15 00:01:01"},
                                                   {INT64_MIN, "0001-01-01 00:00:00"}};
  for (const auto& [seconds, shown] : cases) {
    EXPECT_EQ(TimeHelpers::ToDateTimeOffset(seconds).ToString(), shown) << seconds;
    EXPECT_EQ(LongExtensions::ToDateTimeOffsetFromUnixTimestamp(seconds).ToString(), shown);
  }
  EXPECT_EQ(TimeHelpers::BaseUnixTime.Kind(), DateTimeKind::Utc);
}

TEST(ForecastService, RefusesWhatIsNoForecast) {
  // These fail in different ways: no JSON, JSON that is no object, values of the wrong type, a
  // time too large for a 64-bit integer, and 200'000 open brackets, which could exhaust the stack
  // of a parser that recurses without limit.
  for (const std::string& body : std::vector<std::string>{
           "", "null", "[]", "<html>", R"({"latitude": null})",
           R"({"currently": {"temperature": {}}})", R"({"currently": 3})",
           R"({"daily": {"data": [{"sunriseTime": 1e30}]}})", std::string(200'000, '[')}) {
    EXPECT_FALSE(ForecastService::GetForecast(body)) << body.substr(0, 60);
  }
}

// A game whose forecasts come from a server on this machine.
class Weather : public testing::Test {
protected:
  Weather() {
    _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      // Held while the answer is made, so Answer and Asked wait for as long as a slow answer
      // sleeps.
      const std::unique_lock lock(_mutex);
      _asked = request.target;
      _answer(response);
    });
    // The port is free to vary, so binding has to come before the address is built from it.
    const int port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::jthread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
    // Keeps curl from sending these local requests to a proxy named in the environment.
    setenv("no_proxy", "127.0.0.1", 1);
    game.Provide<HttpClient>(MakeCurlClient());
    game.Get<ForecastService>() = {fmt::format("http://127.0.0.1:{}/forecast/", port), KEY};
  }
  // Ends the listening loop. Without it the thread's destructor would wait for ever to join.
  ~Weather() override { _server.stop(); }

  void Answer(std::function<void(httplib::Response&)> answer) {
    const std::unique_lock lock(_mutex);
    _answer = std::move(answer);
  }
  void AnswerWith(std::string body) {
    Answer([body](httplib::Response& response) { response.body = body; });
  }
  std::string Asked() {
    const std::unique_lock lock(_mutex);
    return _asked;
  }

  // Steps about as fast as a real game, or with a shorter pause between steps, but for the second
  // before anything is sent.
  void StepUntil(const std::function<bool()>& done, std::chrono::milliseconds pause = 15ms) {
    game.RunFor(0.95f);
    // At most 600 steps, or at least 9 seconds with the usual pause, so a promise that never
    // settles ends the wait instead of hanging the test.
    for (int step = 0; !done() && step < 600; ++step) {
      const auto before = std::chrono::steady_clock::now();
      game.Step();
      // Times the step alone, without the sleep, to show whether a request ever holds up a frame.
      LongestStep = std::max(LongestStep, std::chrono::steady_clock::now() - before);
      std::this_thread::sleep_for(pause);
    }
  }
  template <class T>
  T Await(const Promise<T>& forecast, std::chrono::milliseconds pause = 15ms) {
    StepUntil([&] { return !forecast.Pending(); }, pause);
    return forecast.Value();
  }
  Forecast Fetch(std::chrono::milliseconds pause = 15ms) {
    return Await(BirdCore::Get().GetLocalWeather().GetForecast(), pause);
  }

  TestGame game;
  std::chrono::steady_clock::duration LongestStep{};

private:
  httplib::Server _server;
  std::mutex _mutex;
  // An empty object is a readable forecast with nothing in it, so a test that sets no answer still
  // gets a fetch that succeeds.
  std::function<void(httplib::Response&)> _answer = [](auto& response) { response.body = "{}"; };
  std::string _asked;
  // Declared last and so destroyed first: the thread is joined while the server, mutex and answer
  // that it uses still exist.
  std::jthread _thread;
};

TEST_F(Weather, EachKindReachesTheSky) {
  game.SetAge(1);
  game.Start();
  const SceneObject& leaf = *World::Current().FindScene("Leaf");
  const auto falling = [&](const char* name) {
    return leaf.FindChild(name)->Get<ParticleSystem>()->IsPlaying();
  };
  // Rain comes without an intensity here, and none of them with a daily point.
  for (const std::string icon : {"sleet", "snow", "fog", "clear-day"}) {
    AnswerWith(R"({"currently": {"icon": ")" + icon + R"("}})");
    Fetch();
    // The storm's bank takes 8 s to rise, and its clouds 5 s more to fade.
    game.RunFor(14);
    EXPECT_EQ(falling("Drops"), icon == "sleet") << icon;
    EXPECT_EQ(leaf.FindChild("Bank")->ChildCount() > 0, icon == "sleet") << icon;
    EXPECT_EQ(falling("Flakes"), icon == "snow") << icon;
    EXPECT_EQ(leaf.FindChild("Cloud Sheets")->Active(), icon == "fog") << icon;
  }
  // With no location from the device, the request carries the default coordinates.
  EXPECT_EQ(
      Asked(),
      fmt::format("/forecast/{}/39.74204,-104.9915?exclude=minutely,hourly,alerts,flags", KEY));
  EXPECT_THAT(game.Logged.Errors, testing::IsEmpty());
}

TEST(WeatherSystem, OnlySnowAndDaylightPutOutTheStars) {
  TestGame game;
  game.SetAge(1);
  game.Start();
  DayTimeCore& hour = BirdCore::Get().GetDayTimeCore();
  const auto& stars = *World::Current().FindScene("Leaf")->FindChild("Scatter");
  // Both are needed, since a system may go on playing on an inactive object or be stopped on an
  // active one.
  const auto shining = [&] { return stars.Active() && stars.Get<ParticleSystem>()->IsPlaying(); };
  struct Step {
    // Empty keeps the hour of the step before. The first step sets night, which holds through the
    // fourth; the fifth sets day, which still hides the stars in the sixth once the snow has gone.
    std::optional<bool> day;
    Icon icon;
    bool stars;
  };
  // The snow's last flakes have gone by the time the next weather comes.
  const Step steps[] = {{false, Icon::Rain, true},   {{}, Icon::Snow, false},
                        {{}, Icon::Cloudy, true},    {{}, Icon::Snow, false},
                        {true, Icon::Snow, false},   {{}, Icon::Cloudy, false},
                        {false, Icon::Cloudy, true}, {{}, Icon::Fog, true}};
  for (const Step& step : steps) {
    if (step.day) hour.DebugSetDayTime(*step.day);
    Forecast forecast;
    forecast.Currently.Icon = step.icon;
    BirdCore::Get().WeatherUpdated(forecast);
    game.RunFor(6);
    EXPECT_EQ(shining(), step.stars) << &step - steps;
  }
}

TEST_F(Weather, EveryBadAnswerEndsInTheFallbackAndKeepsTheKeyOutOfTheLog) {
  // A good forecast of rain, so that using any of these bodies by mistake would show as Rain and
  // not as the Cloudy fallback. It is static so that the lambdas can name it without a capture.
  static const std::string RAIN = R"({"currently": {"icon": "rain"}})";
  struct Case {
    std::function<void(httplib::Response&)> answer;
    testing::Matcher<std::string> reason;
    std::chrono::milliseconds pause = 15ms;
  };
  // Each case pairs an answer with the one warning it must cause. The oversized body is sound JSON
  // followed by LARGEST_BODY spaces, so nothing but its size can refuse it.
  const Case answers[] = {
      {[](auto& response) { response.body = "Not JSON"; }, "Failed to parse forecast."},
      {[](auto& response) { response.body = ""; }, HasSubstr("empty answer")},
      {[](auto& response) { response.body = RAIN, response.status = 403; }, "HTTP status 403"},
      // A redirect that names no place to go is not followed, and its body is no forecast.
      {[](auto& response) { response.body = RAIN, response.status = 301; }, "HTTP status 301"},
      {[](auto& response) { response.body = RAIN + std::string(HttpClient::LARGEST_BODY, ' '); },
       "Answer too large"},
      {[](auto& response) {
         // Promises 9 bytes more than it sends and then breaks off. What did arrive is complete
         // JSON, so the failure has to be told as a broken transfer and not as a parse error.
         response.set_content_provider(RAIN.size() + 9, "text/plain",
                                       [](size_t, size_t, auto& sink) {
                                         sink.write(RAIN.data(), RAIN.size());
                                         return false;
                                       });
       },
       Not(HasSubstr("parse"))},
      // The game gives up after as long in game time as the client does in real time. So that
      // the game's own limit is the one reached, however slow the machine, its steps here
      // follow each other with no pause: game time then runs well ahead of real time.
      {[](auto& response) { std::this_thread::sleep_for(4s), response.body = RAIN; },
       "Failed to connect to the internet. Reason: timed out.", 0ms}};
  // The service's own first request, made as it comes up, is out of the way.
  Fetch();
  for (const auto& [answer, reason, pause] : answers) {
    Answer(answer);
    // Leaves only the warnings of the coming fetch to be counted.
    game.Logged.Warnings.clear();
    EXPECT_EQ(Fetch(pause).Currently.Icon, Icon::Cloudy);
    // Beside what is said of the place and of the sun, the failure is told once, as what it was.
    std::vector<std::string> told;
    std::ranges::copy_if(game.Logged.Warnings, std::back_inserter(told), [](const auto& warning) {
      return !warning.starts_with("Location") && warning.find("daily point") == warning.npos;
    });
    EXPECT_THAT(told, testing::ElementsAre(reason));
  }
  // One answer above took 4 seconds, so a step that waited for the network would exceed this.
  EXPECT_LT(LongestStep, 1500ms);
  EXPECT_FALSE(game.Logged.Contains(KEY));
}

TEST_F(Weather, SunTimesAreSavedOnlyWhenTheyAreOfTheForecastsDayAndInOrder) {
  // Local midnight is therefore 22:00 UTC of the day before, and a date worked out in UTC would be
  // the wrong one.
  Clock::Manual().SetUtcOffset(TimeSpan::FromHours(2));
  constexpr int64_t DAY = 1'715'724'000;  // Midnight of 15 May 2024, two hours east.
  const auto answer = [](int64_t day, double sunrise, double sunset) {
    // Doubled braces come out as single ones, which leaves three places to fill.
    return fmt::format(
        R"({{"daily": {{"data": [{{"time": {}, "sunriseTime": {}, "sunsetTime": {}}}]}}}})", day,
        sunrise, sunset);
  };
  const auto saved = [] {
    return std::pair(SaveLoad::GetLastSunriseTime(), SaveLoad::GetLastSunsetTime());
  };
  AnswerWith(answer(DAY, DAY + 5.5 * 3600, DAY + 21 * 3600));
  Fetch();
  // 5.5 hours after midnight is 5:30 and 21 hours after is 21:00. These differ from every time
  // below, so an overwrite would show.
  const auto good = std::pair(SimpleTime{5, 30}, SimpleTime{21, 0});
  ASSERT_EQ(saved(), good);

  const std::tuple<int64_t, double, double> absurd[] = {
      {DAY, 1e11, -1e11},                       // Years away, on both sides.
      {DAY, DAY + 6 * 3600, DAY + 6 * 3600},    // No day at all.
      {DAY, DAY + 20 * 3600, DAY + 7 * 3600},   // Sets before it rises.
      {DAY, 0, 0},                              // The times that a service has none.
      {0, 0, 3600},                             // Nor is there a day.
      {DAY, DAY + 30 * 3600, DAY + 40 * 3600},  // Of the next day.
      {DAY, DAY - 18 * 3600, DAY - 4 * 3600}};  // Of the day before.
  for (const auto& [day, sunrise, sunset] : absurd) {
    AnswerWith(answer(day, sunrise, sunset));
    Fetch();
    EXPECT_EQ(saved(), good) << sunrise << " " << sunset;
  }
  // Nor is what came with a failure taken.
  Answer([&](auto& response) {
    response.body = answer(DAY, DAY + 7 * 3600, DAY + 19 * 3600), response.status = 301;
  });
  Fetch();
  EXPECT_EQ(saved(), good);

  // Far north, a summer's sun sets after midnight.
  AnswerWith(answer(DAY, DAY + 2 * 3600, DAY + 24.5 * 3600));
  Fetch();
  // 24.5 hours after midnight is 0:30 on the next day. As clock times the sunset now comes before
  // the sunrise, so the order has to be judged on the full timestamps. A sunset may fall on the
  // next day, though a sunrise may not.
  EXPECT_EQ(saved(), std::pair(SimpleTime{2, 0}, SimpleTime{0, 30}));
}

TEST_F(Weather, TheKeyIsOneSegmentOfThePathWhateverItHolds) {
  // A key made up of two dots is escaped whole, because a segment of that kind means one level up
  // and would vanish from the path. Within a longer segment the dots stay, and only the reserved
  // characters are escaped.
  const std::pair<const char*, const char*> keys[] = {
      {"../../etc?x=#", "..%2F..%2Fetc%3Fx%3D%23"}, {"..", "%2E%2E"}, {"a b/c", "a%20b%2Fc"}};
  for (const auto& [key, segment] : keys) {
    game.Get<ForecastService>().Key = key;
    Fetch();
    EXPECT_EQ(Asked(), fmt::format("/forecast/{}/39.74204,-104.9915?exclude=minutely,hourly,"
                                   "alerts,flags",
                                   segment));
  }
}

TEST_F(Weather, AChosenPlaceThatCannotBeFetchedLeavesThePageWaiting) {
  LocalWeather& weather = BirdCore::Get().GetLocalWeather();
  std::vector<std::string> unhandled;
  EventUnhandledRejection().Subscribe(game.Logged, [&](std::string_view, std::string_view reason) {
    unhandled.emplace_back(reason);
  });
  AnswerWith("Not JSON");
  const Promise<Forecast> page = weather.GetForecastWithFakeLocation({"", 1, 2});
  // Waits for the unhandled rejection, because the page's own promise never settles and Await
  // would run out of steps.
  StepUntil([&] { return !unhandled.empty(); });
  game.RunFor(5);
  EXPECT_TRUE(page.Pending());
  EXPECT_THAT(unhandled, testing::ElementsAre("Failed to parse forecast."));
  AnswerWith(R"({"currently": {"icon": "snow"}})");
  // A new request for the same place works, so the failure leaves nothing stuck behind it.
  EXPECT_EQ(Await(weather.GetForecastWithFakeLocation({"", 1, 2})).Currently.Icon, Icon::Snow);
}

// The answer comes so long after the fetch began, which sends its request a second in.
TEST(LocalWeather, AnAnswerWithinFourSecondsIsReadAndALaterOneIsNever) {
  // A client that answers a set stretch of game time after the request. No real clock or thread
  // takes part, so times just either side of the limit give the same result on every run.
  struct Slow : HttpClient {
    explicit Slow(float delay) : Delay(delay) {}
    std::unique_ptr<HttpRequest> Get(const std::string&, float) override {
      struct Request : HttpRequest {
        explicit Request(double at) : At(at) {}
        std::optional<HttpResponse> Poll() override {
          // An empty result means that the answer is still on its way.
          if (Time::Precise() < At) return {};
          return HttpResponse{.Status = 200, .Body = R"({"currently": {"icon": "snow"}})"};
        }
        double At;
      };
      return std::make_unique<Request>(Time::Precise() + Delay);
    }
    float Delay;
  };
  const struct {
    float answer;
    Icon icon;
    bool timedOut;
  } cases[] = {{3.9f, Icon::Snow, false}, {4.2f, Icon::Cloudy, true}};
  for (const auto& c : cases) {
    TestGame game;
    // The request leaves a second into the fetch, so a delay of 2.9 brings the answer at 3.9
    // seconds, and one of 3.2 brings it at 4.2.
    game.Provide<HttpClient>(std::make_shared<Slow>(c.answer - 1));
    game.Get<ForecastService>() = {"https://forecast.test/forecast/", KEY};
    const Promise<Forecast> fetch = BirdCore::Get().GetLocalWeather().GetLocalWeather({"", 1, 2});
    game.RunFor(6);
    EXPECT_EQ(fetch.IsRejected(), c.timedOut) << c.answer;
    EXPECT_EQ(fetch.Reason(),
              c.timedOut ? "Failed to connect to the internet. Reason: timed out." : "")
        << c.answer;
    // Even when the promise is rejected, a cloudy forecast is in place for those who ask for the
    // recent one.
    EXPECT_EQ(BirdCore::Get().GetLocalWeather().GetRecentForecast()->Currently.Icon, c.icon)
        << c.answer;
  }
}

// A grey day that nobody is told of would stand in for the staged sky in the bird's talk and in
// the next scene's sky.
TEST_F(Weather, DebugWeatherOutlastsAFetchThatFailsAfterItCame) {
  LocalWeather& weather = BirdCore::Get().GetLocalWeather();
  Answer([](auto& response) { response.status = 500; });
  const Promise<Forecast> fetch = weather.GetForecast();
  // The rain is staged between the start of the fetch and its failure. The failed fetch then
  // resolves with that rain, where it would otherwise give the cloudy fallback.
  weather.DebugToggleRain();
  EXPECT_EQ(Await(fetch).Currently.Icon, Icon::Rain);
  EXPECT_EQ(weather.GetRecentForecast()->Currently.Icon, Icon::Rain);
}

TEST_F(Weather, AnOvertakenRequestGetsTheNewerAnswerAndARefreshWaitsThreeHours) {
  LocalWeather& weather = BirdCore::Get().GetLocalWeather();
  const Promise<Forecast> earlier = weather.GetForecastWithFakeLocation({"", 1, 2});
  Await(weather.GetForecastWithFakeLocation({"", -41.2865, 174.7762}));
  // The first promise is not dropped when a second request replaces it; it settles along with the
  // newer one.
  EXPECT_TRUE(earlier.IsResolved());
  EXPECT_THAT(Asked(), HasSubstr("/-41.2865,174.7762?"));

  // This is 20 seconds short of three hours, so the refresh resolves at once with what is there.
  // The next 30 seconds pass the limit, and the refresh has to wait for an answer.
  Clock::Manual().Advance(TimeSpan::FromSeconds(10'780));
  EXPECT_TRUE(weather.UpdateForecastIfNecessary().IsResolved());
  Clock::Manual().Advance(TimeSpan::FromSeconds(30));
  EXPECT_TRUE(weather.UpdateForecastIfNecessary().Pending());
}

TEST_F(Weather, DebugWeatherIsSentOnceAndNeverFailsARefresh) {
  struct Listener : IWeatherListener {
    void WeatherUpdated(const Forecast& forecast) override {
      Icons.push_back(forecast.Currently.Icon);
    }
    std::vector<Icon> Icons;
  } listener;
  LocalWeather& weather = BirdCore::Get().GetLocalWeather();
  BirdCore::Get().SubscribeWeatherListener(listener);
  // Drops anything received on subscribing, so only what follows the toggle is counted.
  listener.Icons.clear();
  weather.DebugToggleRain();
  // The device's location is off here, which is said once at the start.
  game.Logged.Warnings.clear();
  // The second round is more than three hours on, when a refresh would normally send a request;
  // the staged weather must still stand and not be announced again.
  for (const int seconds : {60, 10'800}) {
    Clock::Manual().Advance(TimeSpan::FromSeconds(seconds));
    EXPECT_TRUE(weather.UpdateForecastIfNecessary().IsResolved());
    BirdCore::Get().GetLocalWeather();
    game.Step();
  }
  EXPECT_THAT(listener.Icons, testing::ElementsAre(Icon::Rain));
  EXPECT_THAT(game.Logged.Warnings, testing::IsEmpty());
  // The listener is local while the fixture's game lives on, so it must be taken off before it
  // goes out of scope.
  BirdCore::Get().UnsubscribeWeatherListener(listener);
}

TEST_F(Weather, TheBirdTalksOfTheForecastItHasOrOfANewOneOnceTheLastRequestIsLongPast) {
  AnswerWith(R"({"currently": {"icon": "rain"}})");
  // A new component holds no forecast of its own, so each one shows what happens when there is
  // nothing to reuse.
  const auto fresh = [](const char* name) -> LocalWeather& {
    return World::Current().Persistent().AddChild(name).Add<LocalWeather>();
  };
  LocalWeather& recent = fresh("Recent");
  EXPECT_EQ(Await(WeatherConvo::GetRecentForecast(recent)).Currently.Icon, Icon::Cloudy);
  // The cloudy forecast came without any request reaching the server.
  EXPECT_EQ(Asked(), "");

  // One second over three hours, after which a component with no forecast does send a request.
  Clock::Manual().Advance(TimeSpan::FromSeconds(10'801));
  LocalWeather& stale = fresh("Stale");
  EXPECT_EQ(Await(WeatherConvo::GetRecentForecast(stale)).Currently.Icon, Icon::Rain);
  EXPECT_THAT(Asked(), HasSubstr(KEY));
  AnswerWith(R"({"currently": {"icon": "snow"}})");
  // The server has snow by now, but the rain already held is recent enough to be used again.
  EXPECT_EQ(Await(WeatherConvo::GetRecentForecast(stale)).Currently.Icon, Icon::Rain);

  // Each weather is news to the bird twice.
  Fetch();
  const auto memory = std::make_shared<BirdMemory>();
  std::vector<std::string> talks;
  for (int talk = 0; talk < 3; ++talk) {
    memory->Remember();
    const std::string key = Await(WeatherConvo::TalkAboutTheWeather(BirdCore::Get(), memory)).Key;
    // The part before the first underscore names the kind of talk; the rest is cut off so that the
    // exact line does not matter.
    talks.push_back(key.substr(0, key.find('_')));
  }
  EXPECT_THAT(talks,
              testing::ElementsAre("WeatherSnowRare", "WeatherSnowRare", "WeatherSnowRegular"));
  EXPECT_EQ(MemorySaveLoad::GetNumTimesSnowed(), 3);
}

TEST_F(Weather, ThePlaceIsUsedWhileAllowedAndRememberedAfterwards) {
  game.Provide<LocationManager>(MakeFixedLocation("51.5074, -0.1278"));
  Fetch();
  EXPECT_THAT(Asked(), HasSubstr("/51.5074,-0.1278?"));
  // Saved while the device's place is in use, this becomes the place to ask about once the
  // location is switched off.
  SaveLoad::SaveCurrentLocation({"", 3, 4});
  SettingsSaveLoad::SetLocationEnabled(false);
  Fetch();
  EXPECT_THAT(Asked(), HasSubstr("/3,4?"));
  // One number, words, three numbers, a longitude beyond 180, and a value that is no number at
  // all.
  for (const char* bad : {"51.5", "north,west", "1,2,3", "0,181", "nan,0"}) {
    EXPECT_THROW(MakeFixedLocation(bad), StartError) << bad;
  }
}

TEST(Location, OverlappingRequestsBothTimeOutWhenTheDeviceIsSilent) {
  // Says that it may be used but never reports a place, so nothing but the timeout can settle a
  // request.
  struct Silent : LocationManager {
    bool ServicesEnabled() const override { return true; }
    LocationAuthorisation Authorisation() const override { return LocationAuthorisation::Always; }
  };
  TestGame game;
  game.Provide<LocationManager>(std::make_shared<Silent>());
  LocationHelper& helper = BirdCore::Get().GetLocationHelper();
  // The second call comes while the first is pending, and one wait of just over ten seconds must
  // settle both.
  const auto first = helper.GetLocation(), second = helper.GetLocation();
  game.RunFor(10.1f);
  EXPECT_EQ(first.Reason(), "Timed out finding location.");
  EXPECT_TRUE(second.IsRejected());
}

TEST(Location, OnlyAccessAlwaysOrInUseIsRememberedAsGranted) {
  TestGame game;
  // The result is dropped; the call is there so that the helper is listening before the first
  // event is raised.
  BirdCore::Get().GetLocationHelper();
  using enum LocationAuthorisation;
  // Granted and refused take turns, so each row has to change the stored value and none can pass
  // on what the row before left.
  const std::pair<LocationAuthorisation, bool> statuses[] = {
      {Always, true},      {NotDetermined, false}, {WhenInUse, true},
      {Restricted, false}, {Always, true},         {Denied, false}};
  for (const auto& [status, granted] : statuses) {
    game.Get<LocationManager>().EventAuthorisationChanged.Raise(status);
    EXPECT_EQ(SettingsSaveLoad::GetLocationAuthorised(), granted) << static_cast<int>(status);
  }
}

TEST(RainStorm, ABankCalledBackOnItsWayUpBringsItsOwnCloudsAndAllFadeBeforeTheyGo) {
  App app;
  SceneObject& scene = World::Current().AddScene("Test");
  SceneObject& bank = scene.AddChild("Bank");
  const MaterialPtr material = Material::Create("Cloud");
  auto& storm = scene.Add<RainStorm>({.material = material,
                                      .cloudSprites = {nullptr, nullptr},
                                      .cloudStripPositions = {{0, 0, 0}},
                                      .startPositions = {{0, 0, 0}},
                                      .rightMax = 1,
                                      .leftMax = -1,
                                      .moveSpeedRange = {60, 60}},
                                     scene.Add<ParticleSystem>({.playOnAwake = false}), bank);
  const auto grain = [&] { return material->GetColor("_GrainColor").a; };
  storm.Play();
  app.RunFor(9);
  EXPECT_EQ(bank.ChildCount(), 2u);
  EXPECT_FLOAT_EQ(grain(), 1);

  storm.Stop();
  // After 4 seconds of its 8-second rise the bank is called back. The two old clouds are still
  // there, and the new call adds two of its own.
  app.RunFor(4);
  storm.Play();
  app.RunFor(9);
  EXPECT_EQ(bank.ChildCount(), 4u);

  storm.Stop();
  // The bank is up after 8 seconds, but its clouds have only begun to fade and none has been
  // removed.
  app.RunFor(8.1f);
  EXPECT_EQ(bank.ChildCount(), 4u);
  app.RunFor(2.5f);
  // 10.6 seconds after Stop, about half of the 5-second fade is over. At 13.2 seconds it has ended
  // and the clouds are gone.
  EXPECT_NEAR(grain(), 0.5f, 0.1f);
  EXPECT_EQ(bank.ChildCount(), 4u);
  app.RunFor(2.6f);
  EXPECT_EQ(bank.ChildCount(), 0u);
}

TEST(Clouds, ASheetOnItsWayInOrOutStartsAfreshAndAShownOneIsLeftAlone) {
  App app;
  SceneObject& scene = World::Current().AddScene("Test");
  SceneObject& parent = scene.AddChild("Sheets");
  const MaterialPtr shown = Material::Create("Cloud"), half = Material::Create("Cloud");
  // An alpha of 0.96 is near enough to full to count as shown, so this sheet is left as it is,
  // while the one at 0.5 counts as still fading and starts again from 0.
  shown->SetColor("_Color", {1, 1, 1, 0.96f});
  half->SetColor("_Color", {1, 1, 1, 0.5f});
  auto& clouds = scene.Add<Clouds>({.sheets = {{shown}, {half}}, .fadeTime = 2}, parent);
  const auto alpha = [](const MaterialPtr& sheet) { return sheet->GetColor("_Color").a; };
  clouds.ShowClouds();
  EXPECT_FLOAT_EQ(alpha(half), 0);
  app.RunFor(1);
  // One second into a fade of two.
  EXPECT_NEAR(alpha(half), 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(alpha(shown), 0.96f);

  clouds.HideClouds();
  app.RunFor(1);
  clouds.ShowClouds();
  EXPECT_FLOAT_EQ(alpha(half), 0);
  // A second of hiding has taken this sheet below the shown level, so it now restarts from 0 like
  // the other.
  EXPECT_FLOAT_EQ(alpha(shown), 0);
  app.RunFor(2.1f);
  EXPECT_FLOAT_EQ(alpha(half), 1);
  EXPECT_TRUE(parent.Active());

  clouds.HideClouds();
  app.RunFor(2.1f);
  EXPECT_FLOAT_EQ(alpha(shown), 0);
  // The parent is switched off only after the fade has run its full 2 seconds.
  EXPECT_FALSE(parent.Active());
}

TEST(RainStorm, ASingleCloudPictureGoesRoundWhileTheBankComesDown) {
  App app;
  SceneObject& scene = World::Current().AddScene("Test");
  SceneObject& bank = scene.AddChild("Bank");
  auto& storm = scene.Add<RainStorm>({.material = Material::Create("Cloud"),
                                      .cloudSprites = {nullptr},
                                      .startPositions = {{0, 0, 0}},
                                      .rightMax = 1,
                                      .leftMax = -1,
                                      .moveSpeedRange = {2, 2}},
                                     scene.Add<ParticleSystem>({.playOnAwake = false}), bank);
  // Before the first Play nothing is moving, so there is nothing to wait for.
  EXPECT_FALSE(storm.WaitToStopMoving().Pending());
  EXPECT_FLOAT_EQ(storm.CalculateMoveSpeed(0), 1);
  storm.Play();
  const Promise<> lowered = storm.WaitToStopMoving();
  app.RunFor(5.5f);
  // The strip is 2 wide, from -1 to 1. Going left from 0 at 1 a second, a cloud reaches -1 after
  // 1, 3 and 5 seconds and starts again at 1 each time, which puts it at 0.5 after 5.5.
  EXPECT_NEAR(bank.Child(0).LocalPosition().x, 0.5f, 0.05f);
  EXPECT_TRUE(lowered.Pending());
  app.RunFor(3);
  // 8.5 seconds after Play the bank has come down and the wait is over.
  EXPECT_FALSE(lowered.Pending());
}

}  // namespace
}  // namespace perch
