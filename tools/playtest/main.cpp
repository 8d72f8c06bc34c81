/*
 * Turns the command line into one of three kinds of play and returns its result as the exit code.
 * The subcommands share a single Options object, and their own settings land in plain locals, so
 * the defaults are whatever these hold before parsing. An exception that escapes the play is
 * printed to stderr and ends in exit code 1.
 */
#include <CLI/CLI.hpp>

#include "playtest/run.h"

using namespace perch::playtest;

int main(int argc, char** argv) {
  CLI::App command("Plays Perch by touches and keys, on a simulated clock.", "playtest");
  // Exactly one subcommand must be given, which is why the last choice below can take whatever is
  // neither life nor monkey to be kill.
  command.require_subcommand(1);
  Options options;
  // Binds the same fields for each subcommand. They are held by reference, so options must outlive
  // the parsing.
  const auto add = [&](const char* name, const char* description) {
    CLI::App* test = command.add_subcommand(name, description);
    test->add_option("--seed", options.Seed, "The same seed plays the same game");
    test->add_option("--language", options.Language, "The device's language")
        ->check(CLI::IsMember({"en", "fr", "it", "de", "es", "zh-hans", "zh-hant", "ko", "ja"}));
    test->add_option("--size", options.Size, "The window's size")->type_name("WxH");
    test->add_option("--save-dir", options.SaveFolder, "Keep the save here")->type_name("DIR");
    test->add_option("--shots", options.Shots, "Put screenshots here")->type_name("DIR");
    test->add_flag("--verbose", options.Verbose, "Show the whole log");
    return test;
  };

  // Zero days means no limit, so a life then runs until enough eggs have hatched. With --days 3,
  // PlayLife makes at most six visits, numbered 0 to 5.
  int days = 0, lives = 1, visits = 20, rounds = 20;
  Habit habit = Habit::Orderly;
  const std::map<std::string, Habit> habits = {{"orderly", Habit::Orderly},
                                               {"night", Habit::Night},
                                               {"rare", Habit::Rare},
                                               {"idle", Habit::Idle},
                                               {"rewinding", Habit::Rewinding}};
  CLI::App* life = add("life", "Visits twice a day, and does all that is offered");
  life->add_option("--days", days, "Stop after so many days");
  life->add_option("--lives", lives, "Stop when so many eggs have hatched");
  life->add_option("--habit", habit,
                   "night: comes only at night; rare: skips weeks; idle: never draws or plants; "
                   "rewinding: sets the clock back")
      ->transform(CLI::CheckedTransformer(habits).description(""))
      ->type_name("NAME");
  life->add_option("--transcript", options.Transcript, "Write day, key and text of each line")
      ->type_name("FILE");
  life->add_option("--audio", options.Audio, "Record the sound as WAV")->type_name("FILE");
  CLI::App* monkey = add("monkey", "Random touches, keys, resizes, quits and clock jumps");
  monkey->add_option("--visits", visits, "How many visits");
  add("kill", "Kills a playing game, and checks what the next start finds")
      ->add_option("--rounds", rounds, "How many kills");
  // Returns from main by itself on a bad argument or a request for help.
  CLI11_PARSE(command, argc, argv);

  try {
    if (life->parsed()) return PlayLife(options, habit, days, lives);
    return monkey->parsed() ? PlayMonkey(options, visits) : PlayKill(options, rounds);
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
  }
}
