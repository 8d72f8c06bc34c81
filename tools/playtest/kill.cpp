// Each round plays in a child process, which tells the parent what it has saved as it goes and is
// then killed. The parent opens the save folder and checks that nothing is missing.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "core/save/save_load.h"
#include "engine/platform/desktop.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_image.h"
#include "mind/memory_save_load.h"
#include "playtest/run.h"

namespace perch::playtest {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Holdings, Age, Drawings, Poems, Plants, EarlierBirds)

namespace {

namespace fs = std::filesystem;

enum class Moment { Any, SavingADrawing, BeginningANewLife };

// What a child last said before it died.
struct Report {
  int Visit = 0;
  Holdings Held;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Report, Visit, Held)

// The signal comes from the kernel, so it falls in the middle of whatever the game is doing.
void DieWithin(RandomSource& dice, float milliseconds) {
  sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
  const auto nanoseconds = static_cast<long>(dice.Value() * milliseconds * 1e6) + 1;
  const itimerspec when{.it_value = {nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000}};
  timer_t timer;
  timer_create(CLOCK_MONOTONIC, &event, &timer);
  timer_settime(timer, 0, &when, nullptr);
}

// The reset follows the hatching light as it goes to black.
bool LightHasGoneOut() {
  const SceneObject* scene = World::Current().FindScene("Leaf");
  const SceneObject* canvas = scene ? scene->FindChild("Last Light") : nullptr;
  const UiImage* light = canvas ? canvas->GetInChildren<UiImage>() : nullptr;
  return light && light->GetColor().r < 0.0005f;
}

[[noreturn]] void PlayUntilKilled(const Options& options, Moment moment, Report report,
                                  FILE* parent) {
  RandomSource dice(options.Seed);
  bool doomed = false;
  const auto doom = [&](float milliseconds) {
    if (!std::exchange(doomed, true)) DieWithin(dice, milliseconds);
  };
  if (moment == Moment::Any) doom(1500);

  Run run(options);
  const auto play = [&](Player& player) {
    const auto tell = [&] {
      fmt::print(parent, "{}\n", nlohmann::json(report).dump());
      std::fflush(parent);
    };
    tell();
    player.Hands.EventStepped.Subscribe(player, [&] {
      if (moment == Moment::BeginningANewLife && !doomed && LightHasGoneOut()) doom(3);
      if (Time::FrameCount() % 20 != 0) return;
      if (const Holdings now = Holdings::Read(); std::exchange(report.Held, now) != now) tell();
    });
    Log::EventMessage().Subscribe(player, [&](LogLevel level, std::string_view message) {
      if (level == LogLevel::Error) _exit(1);
      if (moment == Moment::SavingADrawing && message.find("savedrawing") != message.npos) doom(30);
    });
    player.Visit();
  };
  while (run.Visit(TimeOfVisit(++report.Visit), {}, play)) {
  }
  _exit(1);
}

// Empty if the child ended in any other way than by being killed.
std::optional<Report> PlayRound(const Options& options, Moment moment, Report report) {
  int ends[2];
  if (pipe(ends) != 0) return {};
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) PlayUntilKilled(options, moment, report, fdopen(ends[1], "w"));
  close(ends[1]);

  std::string said;
  char bytes[4096];
  for (ssize_t count; (count = read(ends[0], bytes, sizeof bytes)) > 0;) said.append(bytes, count);
  close(ends[0]);
  std::istringstream lines(said);
  for (std::string line; std::getline(lines, line) && !lines.eof();) {
    report = nlohmann::json::parse(line);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
    return {};
  }
  return report;
}

// A newer drawing of the same thing takes an older one's place, under another number.
std::string Subject(const std::string& drawing) { return drawing.substr(0, drawing.rfind('_')); }

// Opens the save as the next start would, and gives what is wrong with it.
std::string FindLoss(const fs::path& folder, const Holdings& before, Holdings& now) {
  App app;
  LogCapture log;
  InstallSaveFolder(folder);
  SaveLoad::FinishSavingDrawings();
  now = Holdings::Read();
  for (const std::string& drawing : now.Drawings) {
    if (!SaveLoad::LoadImage(drawing)) return "the picture of " + drawing + " does not load";
  }
  if (log.Contains("damaged")) return "the store was damaged";
  if (!log.Errors.empty()) return log.Errors.front();

  if (now.EarlierBirds != before.EarlierBirds) {
    const bool once = now.EarlierBirds.size() == before.EarlierBirds.size() + 1;
    const bool whole =
        now.Age <= 1 && now.Drawings.size() <= 1 && now.Poems.empty() && now.Plants.empty();
    return once && whole ? "" : "half of a life was left";
  }
  // The first introduction and a late talk about growing up both turn the age back a little.
  if (now.Age < before.Age - 1) {
    return fmt::format("days were lost: the bird was {} days old, and is {}", before.Age, now.Age);
  }
  for (const auto list : {&Holdings::Drawings, &Holdings::Poems, &Holdings::Plants}) {
    for (const std::string& item : before.*list) {
      const auto same = [&](const std::string& kept) {
        return list == &Holdings::Drawings ? Subject(kept) == Subject(item) : kept == item;
      };
      if (std::ranges::none_of(now.*list, same)) return item + " was lost";
    }
  }
  return "";
}

// Lives are long and resets rare, so these rounds play a copy of the save whose bird has gone.
void CopyAndAge(const fs::path& from, const fs::path& to, Holdings& held) {
  fs::copy(from, to, fs::copy_options::recursive);
  App app;
  InstallSaveFolder(to);
  MemorySaveLoad::SetAge(held.Age = MemorySaveLoad::GetDeathDay() + 1);
}

}  // namespace

int PlayKill(Options options, int rounds) {
  Run run(options);
  Report report{.Visit = -1};
  int resets = 0, finishedResets = 0;
  for (int round = 1; round <= rounds; ++round) {
    const Moment moment = round % 5 == 0 && !report.Held.Drawings.empty()
                              ? Moment::BeginningANewLife
                          : round % 5 == 2 ? Moment::SavingADrawing
                                           : Moment::Any;
    const TemporaryFolder copy;
    Options play = run.Settings();
    play.Seed = options.Seed * 10'000 + round;
    Report start = report;
    if (moment == Moment::BeginningANewLife) {
      CopyAndAge(std::exchange(play.SaveFolder, copy.Path()), copy.Path(), start.Held);
    }

    const std::optional<Report> last = PlayRound(play, moment, start);
    Holdings found;
    const std::string loss =
        last ? FindLoss(play.SaveFolder, last->Held, found) : "the game failed";
    if (!loss.empty()) {
      run.Fail(fmt::format("In round {}, {}.", round, loss));
      break;
    }
    if (moment == Moment::BeginningANewLife) {
      ++resets;
      finishedResets += found.EarlierBirds != start.Held.EarlierBirds;
    } else {
      run.Count(found);
      report = {last->Visit, found};
    }
  }
  run.Days = report.Visit / 2 + 1;
  fmt::print("Of {} kills at a new life's reset, {} fell after its save.\n", resets,
             finishedResets);
  return run.Finish();
}

}  // namespace perch::playtest
