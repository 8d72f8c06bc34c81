/*
 * Runs the game one visit at a time on a shared save folder and keeps the tallies. Each visit
 * builds a new app, sets its time, language and store, and listens to the log and the player
 * before the game starts. Afterwards the store is compared with what it held before, to count what
 * was made. Errors in the log, missing content, failed writes and stuck players all add up, and
 * Finish turns them into an exit code.
 */
#include "playtest/run.h"

#include <sndfile.h>

#include <regex>

#include "activities/garden/garden_save_load.h"
#include "core/bird_core.h"
#include "core/localisation/localisation_manager.h"
#include "core/save/prefs_codec.h"
#include "core/save/save_keys.h"
#include "core/save/save_load.h"
#include "engine/audio/audio_recorder.h"
#include "engine/platform/desktop.h"
#include "engine/platform/manual_clock.h"
#include "engine/platform/system_language.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/text/rich_text.h"
#include "mind/memory_save_load.h"
#include "scenes/catalogue.h"
#include "speech/speech_markup.h"

namespace perch::playtest {
namespace {

// The game gets by without a line, a pose or a clip, and only warns. A playtest does not.
bool ReportsMissingContent(std::string_view warning) {
  return warning.find("not found") != warning.npos;
}

// A line that a translated game showed in its English. A line of nothing but names reads the same
// in every language, so it is not counted.
bool ShownInEnglish(const std::string& key) {
  const Language language = BirdCore::Language();
  if (language == Language::English || key.empty()) return false;
  const std::string english = LocalisationManager::GetLocalisedText(key, "", Language::English);
  // Strips names in brackets, closing tags and whatever is not a plain letter. "[Name]!" leaves
  // nothing, while "[Name], hello" leaves "hello". The bracket form must come first in the
  // pattern, or the brackets would go one by one and the name would stay.
  static const std::regex NOT_WORDS(R"(\[\w+\]|/\w+\}|[^A-Za-z])");
  if (std::regex_replace(english, NOT_WORDS, "").empty()) return false;
  return LocalisationManager::GetLocalisedText(key, "", language) == english;
}

}  // namespace

// One stereo file for the whole run, to which every visit adds. It is closed when the Run is
// destroyed.
class Run::SoundFile {
public:
  explicit SoundFile(const std::filesystem::path& path) {
    SF_INFO format{.samplerate = AudioRecorder::RATE,
                   .channels = 2,
                   .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    _file.reset(sf_open(path.c_str(), SFM_WRITE, &format));
    if (!_file) throw std::runtime_error("Could not write " + path.string());
  }
  void Append(const std::vector<float>& samples) {
    // Counts single samples, not pairs, so the two channels must come interleaved and in equal
    // number.
    sf_write_float(_file.get(), samples.data(), std::ssize(samples));
  }

private:
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> _file{nullptr, sf_close};
};

// Reads whichever store is installed, so Visit calls it after InstallSaveFolder.
Holdings Holdings::Read() {
  Holdings held{.Age = MemorySaveLoad::GetAge(),
                .Drawings = PrefsCodec::GetStringArray(SaveKeys::SAVED_DRAWINGS),
                .Poems = SaveLoad::GetCompletedPoems(),
                .Plants = GardenSaveLoad::GetPlantedShrubs(),
                .EarlierBirds = SaveLoad::GetOldBirdNames()};
  return held;
}

Run::Run(Options options) : _options(std::move(options)) {
  // The temporary folder belongs to the Run, so all visits share it. Its path is written back to
  // the options, where Settings() shows it.
  if (_options.SaveFolder.empty()) _options.SaveFolder = _scratch.emplace().Path();
  if (!_options.Shots.empty()) std::filesystem::create_directories(_options.Shots);
  if (!_options.Audio.empty()) _sound = std::make_unique<SoundFile>(_options.Audio);
  if (_options.Transcript.empty()) return;
  _transcript.open(_options.Transcript);
  if (!_transcript) throw std::runtime_error("Could not write " + _options.Transcript.string());
}

// Defined here because the unique_ptr needs the whole of SoundFile to destroy it, and the header
// only declares it.
Run::~Run() = default;

bool Run::Visit(const DateTime& time, Player::Habits habits,
                const std::function<void(Player&)>& play) {
  // Made from the run's seed and the time of the visit, so repeating both gives the same seed.
  const uint64_t seed = _options.Seed * 1'000'003 + time.Ticks() / 1000;
  // Declared before the app and so destroyed after it. The owner of the log subscription is still
  // there while the app shuts down.
  Owner listener;
  App app;
  Log::SetVerbose(_options.Verbose);
  Log::EventMessage().Subscribe(listener, [this](LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) ++_errors;
    if (level == LogLevel::Warning && ReportsMissingContent(message)) Fail(std::string(message));
  });
  Random::Seed(seed);
  Clock::Manual().Set(time);
  SystemLanguages::Current() = SystemLanguages::Parse(_options.Language);
  InstallSaveFolder(_options.SaveFolder);
  InstallOffscreenWindow(app, ParseWindowSize(_options.Size));
  // What the folder held before the first visit is the baseline, so it is not counted as the
  // player's work. This must come after the folder is installed and before the game can add to it.
  if (_visits++ == 0) _held = Holdings::Read();

  // The complement gives the player a different seed from the game's, so their choices do not
  // follow the same sequence.
  Player player(~seed, habits);
  // Subscribed before the game starts, so that its first lines are not missed.
  Record(player);
  StartGame();
  bool finished = true;
  try {
    play(player);
  } catch (const Stuck& stuck) {
    fmt::print(stderr, "playtest: {}, on day {} at {}\n", stuck.what(), MemorySaveLoad::GetAge(),
               time.ToString());
    Shoot("stuck");
    ++_stuck;
    finished = false;
  }
  // Done for a stuck player too, so what they made before that still counts.
  Count(Holdings::Read());
  _gameSeconds += Time::UnscaledNow();
  return finished;
}

void Run::Record(Player& player) {
  // A row is the age, the key and the text, parted by tabs. Line breaks become spaces to keep it
  // on one line. Without a transcript the stream was never opened, and these writes do nothing.
  const auto row = [this](const std::string& key, std::string text) {
    std::ranges::replace(text, '\n', ' ');
    _transcript << MemorySaveLoad::GetAge() << '\t' << key << '\t' << text << '\n';
  };
  // Takes its own copy of `row`, which is gone once this method returns.
  player.EventLine.Subscribe(player, [this, row](const std::string& key, const std::string& text) {
    ++_lines;
    _englishLines += ShownInEnglish(key);
    // Markup comes off in layers, the line's first, then the effects, then the rich text, to leave
    // the words alone.
    row(key, RichText::Plain(EffectMarkup::Read(LineMarkup::Read(text).Text, false).Text));
  });
  player.EventReply.Subscribe(player, [row](const std::string& text) { row(">", text); });

  _shotThisVisit.clear();
  player.Sightseeing = !_options.Shots.empty();
  player.EventMoment.Subscribe(player, [this](const std::string& subject) { Shoot(subject); });
  if (!_sound) return;
  AudioRecorder& recorder = AudioRecorder::Install();
  player.Hands.EventStepped.Subscribe(player, [&] { _sound->Append(recorder.Take()); });
}

// Keeps one picture of each subject from each visit. It takes no step, so it changes nothing.
void Run::Shoot(const std::string& subject) {
  if (_options.Shots.empty() || std::ranges::count(_shotThisVisit, subject) > 0) return;
  _shotThisVisit.push_back(subject);
  auto& renderer = App::Current().Get<RenderSystem>();
  renderer.Draw();
  // The number runs on across visits, so names sort in the order taken: the seventh, on day 3, is
  // "0007-day03-pond.jpg".
  const auto file = _options.Shots / fmt::format("{:04}-day{:02}-{}.jpg", ++_shots,
                                                 MemorySaveLoad::GetAge(), subject);
  if (!renderer.Capture().Save(file)) Fail("Could not write " + file.string());
}

void Run::Count(const Holdings& now) {
  // An item is new if no equal one was held before. From {rose} to {rose, rose, fern, fern} adds
  // 2, the ferns. Items that have gone take nothing off.
  const auto added = [&](std::vector<std::string> Holdings::* list) {
    return std::ranges::count_if(now.*list, [&](const std::string& item) {
      return std::ranges::count(_held.*list, item) == 0;
    });
  };
  _drawings += added(&Holdings::Drawings);
  _poems += added(&Holdings::Poems);
  _plants += added(&Holdings::Plants);
  // Must follow all three counts, which compare with the old holdings.
  _held = now;
}

void Run::Fail(const std::string& what) {
  fmt::print(stderr, "playtest: {}\n", what);
  ++_errors;
}

int Run::Finish() const {
  // Doubled braces print as single ones, which makes this a line of JSON. It goes to standard
  // output, and complaints go to standard error.
  fmt::print(R"({{"days": {}, "lines": {}, "english_lines": {}, "drawings": {}, "poems": {}, )"
             R"("plants": {}, "stuck": {}, "errors": {}, "game_seconds": {:.0f}}})"
             "\n",
             Days, _lines, _englishLines, _drawings, _poems, _plants, _stuck, _errors,
             _gameSeconds);
  // A few untranslated lines can be borne, and a bird that speaks half in English cannot.
  const bool untranslated = _englishLines * 100 > _lines * ENGLISH_PERCENT_BORNE;
  if (untranslated) {
    fmt::print(stderr, "playtest: {} of {} lines were shown in English\n", _englishLines, _lines);
  }
  return _stuck + _errors > 0 || untranslated ? 1 : 0;
}

}  // namespace perch::playtest
