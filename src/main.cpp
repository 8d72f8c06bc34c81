/*
 * Reads the command line, sets up the app, runs the game or one of its modes, and can save the
 * last picture. main fills an Options and hands it to Play, whose failures arrive as exceptions
 * that main logs before it returns 1. In Play the order matters: the screenshot's path is checked
 * against the save folder as given, before a mode moves that folder, and the desktop is installed
 * before anything starts.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <optional>
#include <vector>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/platform/desktop.h"
#include "engine/platform/files.h"
#include "engine/render/render_system.h"
#include "engine/screen.h"
#include "scenes/catalogue.h"
#include "scenes/modes/modes.h"
#include "services/forecast_service.h"

using namespace perch;

namespace {

// An empty Mode, Size or Screenshot means that the option was not given, and Play branches on
// that.
struct Options {
  DesktopOptions Desktop{.Window = {.Title = "Perch"}};
  std::string Mode;
  std::string Size;
  std::optional<int> Frames;
  std::string Screenshot;
  bool Verbose = false;
};

// A picture written into a save could take the place of its store or of a drawing.
void RefuseInsideASave(const std::filesystem::path& screenshot, std::filesystem::path save) {
  // The given folder may be empty, which the loop skips. The usual one is checked as well, even
  // when another was given.
  std::vector<std::filesystem::path> saves{std::move(save)};
  try {
    // This may throw when no usual folder can be found, and then only the given one is checked.
    saves.push_back(Files::DefaultSaveFolder());
  } catch (const std::runtime_error&) {
  }
  for (const auto& folder : saves) {
    if (!folder.empty() && Files::IsInside(screenshot, folder)) {
      throw std::runtime_error("The screenshot " + screenshot.string() +
                               " would be written into the save folder " + folder.string() + ".");
    }
  }
}

// Says what is wrong with a count of frames, or nothing.
std::string WholeNumberOfFrames(const std::string& given) {
  int frames = 0;
  const char* end = given.data() + given.size();
  // from_chars stops at the first character that does not fit, so the end must be reached as well:
  // "12x" reads 12 and is still refused. "", "+5" and a number too large for an int fail through
  // ec.
  if (const auto read = std::from_chars(given.data(), end, frames);
      read.ec == std::errc() && read.ptr == end && frames >= 1 && frames <= 1'000'000'000) {
    // CLI11 takes an empty string from a validator as a pass, and any other as the error to show.
    return "";
  }
  return given + " is not a whole number from 1 to 1000000000";
}

void Play(Options options) {
  if (!options.Size.empty()) options.Desktop.Window.Size = ParseWindowSize(options.Size);
  if (!options.Screenshot.empty())
    RefuseInsideASave(options.Screenshot, options.Desktop.SaveFolder);
  // A mode overwrites names, ages and gardens, so it keeps away from the player's bird, in a given
  // folder as in the usual one.
  if (!options.Mode.empty()) {
    const std::filesystem::path saves = options.Desktop.SaveFolder.empty()
                                            ? Files::DefaultSaveFolder()
                                            : options.Desktop.SaveFolder;
    // A folder D and a mode M give D/modes/M. The name becomes part of a path, and the check on
    // --mode in main limits it to the known modes.
    options.Desktop.SaveFolder = saves / "modes" / options.Mode;
  }

  App app;
  Log::SetVerbose(options.Verbose);
  Random::Seed(std::chrono::system_clock::now().time_since_epoch().count());
  InstallDesktop(app, options.Desktop);
  app.Get<ForecastService>() = ForecastService::FromEnvironment();
  options.Mode.empty() ? StartGame() : StartMode(options.Mode);
  RunMainLoop(app, options.Frames);

  if (options.Screenshot.empty()) return;
  auto& renderer = app.Get<RenderSystem>();
  // A frame that has been shown is gone from the buffer, so the last one is drawn once more.
  if (app.Quitting()) renderer.Draw();
  if (!renderer.Capture().Save(options.Screenshot)) {
    throw std::runtime_error("The screenshot cannot be written to " + options.Screenshot + ".");
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App command("Perch: a small bird, and one life to spend with it.", "perch");
  command.add_option("--save-dir", options.Desktop.SaveFolder, "Where the game is saved")
      ->type_name("DIR");
  std::vector<std::string> modes;
  // The allowed names come from the catalogue, so a mode added to Modes() is accepted here without
  // another change.
  for (const Mode& mode : Modes()) modes.emplace_back(mode.Name);
  command.add_option("--mode", options.Mode, "Start this in place of the game, with its own save")
      ->check(CLI::IsMember(modes))
      ->type_name("NAME");
  command.add_option("--size", options.Size, "The window's size, such as 540x960")
      ->type_name("WxH");
  command.add_option("--frames", options.Frames, "Quit after drawing so many frames")
      ->check(CLI::Validator(WholeNumberOfFrames, ""))
      ->type_name("N");
  command.add_option("--screenshot", options.Screenshot, "Save the last frame as PNG or JPEG")
      ->type_name("FILE");
  command.add_flag("--verbose", options.Verbose, "Show the whole log");
  // The macro returns from main after --help or a failed check, so Play only sees options that
  // passed.
  CLI11_PARSE(command, argc, argv);

  try {
    Play(options);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
  }
}
