/*
 * Adds the developer's tools to the pause menu, and two pages that open from it: a forecast page
 * and a capture page. Rows of small buttons call the pause menu, the developer menu or the core's
 * day and weather directly. The paused page and the pause menu must exist beforehand, and
 * DeveloperMenu receives its parts in one go, after all the tools have been made.
 */
#include "core/bird_core.h"
#include "core/time/day_time_core.h"
#include "scenes/leaf/menu_pages.h"
#include "scenes/shared/paper.h"
#include "screens/menus/developer_menu.h"
#include "screens/menus/weather_test_menu.h"
#include "screens/overlays/screen_size_debug.h"
#include "services/local_weather.h"

namespace perch {
namespace {

// Tool buttons of one width, from left to right across the page.
struct ToolRow {
  SceneObject& parent;
  float y;
  // Must match the number of Add calls, since it sets the width: too low and the last buttons run
  // off the page, too high and a gap is left on the right. It must not be 0.
  int count;
  int placed = 0;

  Button& Add(const std::string& caption, std::function<void()> action) {
    // The page is 900 wide around x = 0. With a count of 5 each button gets 180, so the centres
    // are -360, -180, 0, 180 and 360, and each is drawn 174 wide to leave a gap of 6.
    const float width = 900.f / static_cast<float>(count);
    const float x = -450 + width * (static_cast<float>(placed++) + 0.5f);
    Button& button = paper::AddToolButton(parent, caption, {x, y}, width - 6);
    button.EventClick.Subscribe(button, std::move(action));
    return button;
  }
};

// The row is a single box in testSwitches, so it can be shown or hidden as a whole. Six buttons
// follow: day, four kinds of weather and season.
void AddTestSwitches(SceneObject& tools, DeveloperMenu::Parts& parts) {
  SceneObject& switches = ui::AddBox(tools, "TestSwitches", {});
  parts.testSwitches.push_back(switches);
  ToolRow row{switches, 420, 6};
  parts.dayFace = paper::AddLitFace(
      row.Add("Day", [] { BirdCore::Get().GetDayTimeCore().DebugToggleDayTime(); }));
  // The pointer to the member function is captured by value, because the parameter is gone by the
  // time of the click. The core is likewise looked up at the click, not while the page is built.
  const auto weather = [&](const char* caption, WeatherType type, void (LocalWeather::*fake)()) {
    parts.weatherFaces[type] = paper::AddLitFace(
        row.Add(caption, [fake] { (BirdCore::Get().GetLocalWeather().*fake)(); }));
  };
  weather("Clear", WeatherType::ClearSky, &LocalWeather::DebugToggleClearSky);
  weather("Cloud", WeatherType::Cloudy, &LocalWeather::DebugToggleCloudy);
  weather("Rain", WeatherType::Raining, &LocalWeather::DebugToggleRain);
  weather("Snow", WeatherType::Snowing, &LocalWeather::DebugToggleSnow);
  // The season button has no lit face, unlike the other five.
  row.Add("Season", DeveloperMenu::DebugChangeSeason);
}

// The tools go in one box and the given heading is named as its counterpart, so DeveloperMenu can
// treat them as two sets. The lambdas hold references to the menu and the developer menu, which
// must therefore outlive the buttons.
void AddTools(Menus& menus, SceneObject& heading) {
  PauseMenu& menu = menus.Menu;
  auto& developer = menus.Canvas.Add<DeveloperMenu>();
  SceneObject& page = menus.Parts.pausedGroup->Object();
  SceneObject& tools = ui::AddBox(page, "DeveloperTools", {});
  DeveloperMenu::Parts parts{.debugObjects = tools, .nonDebugObjects = heading};
  // Left empty here; UpdateSummary is subscribed to the pause event below, so the text is renewed
  // at each pause.
  parts.summary = ui::AddLabel(tools, "Summary", {{-60, 770}, {740, 210}}, "",
                               {.size = 38, .alignment = TextAlignment::TopLeft}, paper::SEPIA);

  ToolRow actions{tools, 630, 5};
  actions.Add("+1 hour", [&developer] { developer.AddOneDebugHour(); });
  actions.Add("+12 hours", [&developer] { developer.AddDebugHours(); });
  actions.Add("Reload", [&menu] { menu.Reload(false); });
  actions.Add("Clear alerts", DeveloperMenu::ClearNotifications);
  actions.Add("Clear save", [&developer] { developer.ClearSaveData(); });
  ToolRow places{tools, 525, 4};
  places.Add("Forecast", [&menu] { menu.OpenWeatherMenu(); });
  places.Add("Capture", [&menu] { menu.OpenTrailerMenu(); });
  places.Add("Full garden", [&menu] { menu.OpenSecretGarden(); });
  // The face of this button joins the same list as the row of switches, so its light goes along
  // with the row that it toggles.
  parts.testSwitches.push_back(
      paper::AddLitFace(places.Add("Switches", [&developer] { developer.ToggleDebug(); })));
  AddTestSwitches(tools, parts);

  // Added to the page and not to the tools' box, so it stays within reach while the tools are
  // hidden. With a pressed scale of 1 it doesn't move under the finger and looks like plain text.
  Button& version = ui::AddButton(page, "Version", {{375, -855}, {220, 120}});
  version.PressedScale = 1;
  ui::AddCaption(version, "v " PERCH_VERSION, 36, paper::SEPIA);
  version.EventClick.Subscribe(developer, &DeveloperMenu::DebugButtonPressed);
  menu.EventPaused.Subscribe(developer, &DeveloperMenu::UpdateSummary);
  // Comes last because the parts are moved away here; anything added to them afterwards would be
  // lost.
  developer.Wire(std::move(parts));
}

// The title is shown as given, untranslated, and also names the page: "Forecast" makes
// "ForecastPage". Since the way to close it differs from page to page, the caller passes that as a
// member function of PauseMenu.
CanvasGroup& AddToolPage(Menus& menus, const std::string& title, void (PauseMenu::*close)()) {
  CanvasGroup& page = paper::AddPage(menus.Canvas, title + "Page");
  ui::AddLabel(page.Object(), "Title", {.at = {0, 770}}, title, {.size = 92}, paper::INK);
  paper::AddMainButton(page.Object(), "UI_Back", {0, -760}, 380)
      .EventClick.Subscribe(menus.Menu, close);
  return page;
}

void AddForecast(Menus& menus, SceneObject& page) {
  // The box reaches from 660 down to -260, clear of the place's name at -330. A long forecast
  // shrinks from 44 to no less than 24.
  TextLabel& text = ui::AddLabel(
      page, "Text", {{0, 200}, {840, 920}}, "",
      {.size = 44, .minSize = 24, .alignment = TextAlignment::TopLeft, .balance = false},
      paper::INK);
  TextLabel& place = ui::AddLabel(page, "Place", {.at = {0, -330}}, "", {.size = 56}, paper::RUST);
  // Both labels are created empty and given to the test menu, which the arrows and the refresh
  // button then call.
  auto& test = menus.Canvas.Add<WeatherTestMenu>(text, place);
  paper::AddArrow(page, "PreviousPlace", {-340, -330}, true)
      .EventClick.Subscribe(test, &WeatherTestMenu::TestLocationLeft);
  paper::AddArrow(page, "NextPlace", {340, -330}, false)
      .EventClick.Subscribe(test, &WeatherTestMenu::TestLocationRight);
  paper::AddToolButton(page, "Refresh", {0, -450}, 300)
      .EventClick.Subscribe(test, &WeatherTestMenu::RefreshWeatherStats);
}

void AddScreenSize(SceneObject& page) {
  SceneObject& row = ui::AddBox(page, "ScreenSize", {.at = {0, -590}});
  const auto label = [&](const char* name, float x, const char* text) -> TextLabel& {
    return ui::AddLabel(row, name, {.at = {x, 0}}, text, {.size = 38}, paper::SEPIA);
  };
  label("Name", -90, "Outlines");
  // Runs from a quarter to double and starts at 1, the unchanged scale.
  Slider& slider = ui::AddSlider(row, "OutlineScale", {{180, 0}, {240, 100}},
                                 {"menu/track", "menu/fill", "menu/ladybird"},
                                 {.min = 0.25f, .max = 2, .value = 1});
  row.Add<ScreenSizeDebug>(label("Size", -320, ""), slider, label("Scale", 405, ""));
}

}  // namespace

// The order matters within each page: its group has to be stored in the parts before its contents
// are added through it.
void BuildDeveloperPages(Menus& menus, SceneObject& heading) {
  AddTools(menus, heading);
  menus.Parts.weatherGroup = AddToolPage(menus, "Forecast", &PauseMenu::CloseWeatherMenu);
  AddForecast(menus, menus.Parts.weatherGroup->Object());
  AddScreenSize(menus.Parts.weatherGroup->Object());
  menus.Parts.trailerGroup = AddToolPage(menus, "Capture", &PauseMenu::CloseTrailerMenu);
  // In trailer mode the page stays bare apart from its title and the back button, which leaves the
  // space for that mode's own buttons. In other modes the hint fills it.
  if (BirdCore::Get().TrailerMode) return;
  ui::AddLabel(menus.Parts.trailerGroup->Object(), "Hint", {.size = {760, 400}},
               "Shots overwrite the save, so they have a mode of their own: perch --mode trailer",
               {.size = 50}, paper::SEPIA);
}

}  // namespace perch
