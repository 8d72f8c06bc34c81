#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/app.h"
#include "engine/platform/date_time.h"
#include "engine/platform/files.h"
#include "playtest/player/player.h"

namespace perch::playtest {

struct Options {
  uint64_t Seed = 1;
  std::string Language = "en";
  std::string Size = "540x960";
  std::filesystem::path SaveFolder;  // Empty for one that is thrown away.
  std::filesystem::path Shots;
  std::filesystem::path Transcript;
  std::filesystem::path Audio;
  bool Verbose = false;
};

// What a player has to show for their time, as the store has it.
struct Holdings {
  int Age = 0;
  std::vector<std::string> Drawings;
  std::vector<std::string> Poems;
  std::vector<std::string> Plants;
  std::vector<std::string> EarlierBirds;

  static Holdings Read();
  bool operator==(const Holdings&) const = default;
};

// One playtest: a save folder, the visits paid to it, and the record of what happened.
class Run {
public:
  explicit Run(Options options);
  ~Run();

  // Starts the game at that local time, lets `play` have it, and quits. False if the player got
  // stuck.
  bool Visit(const DateTime& time, Player::Habits habits, const std::function<void(Player&)>& play);

  // Adds whatever is new among these to the totals.
  void Count(const Holdings& now);
  // Counts and reports a fault that the game itself did not log.
  void Fail(const std::string& what);
  // Prints the closing line, and gives the exit code.
  int Finish() const;

  const Options& Settings() const { return _options; }
  const Holdings& Held() const { return _held; }
  int Days = 0;

private:
  class SoundFile;

  void Record(Player& player);
  void Shoot(const std::string& subject);

  Options _options;
  std::optional<TemporaryFolder> _scratch;
  std::ofstream _transcript;
  std::unique_ptr<SoundFile> _sound;
  Holdings _held;
  std::vector<std::string> _shotThisVisit;
  int _visits = 0, _shots = 0;
  // Of the lines shown in a language other than English, the share that may be in English.
  static constexpr int ENGLISH_PERCENT_BORNE = 2;
  int _englishLines = 0;
  int _lines = 0, _drawings = 0, _poems = 0, _plants = 0, _stuck = 0, _errors = 0;
  double _gameSeconds = 0;
};

// When a player with a habit pays their visits: the nth, counted from 0.
enum class Habit { Orderly, Night, Rare, Idle, Rewinding };
DateTime TimeOfVisit(int visit, Habit habit = Habit::Orderly);

// The three playtests. Each gives the exit code.
int PlayLife(const Options& options, Habit habit, int days, int lives);
int PlayMonkey(const Options& options, int visits);
int PlayKill(Options options, int rounds);

}  // namespace perch::playtest
