/*
 * Carries one set of options from its texts to the player's answer. RunOptions starts the PutUp
 * coroutine, which waits for the previous buttons to finish moving, sorts the texts into buttons,
 * silent timers and an automatic choice, and lays the buttons out; LateUpdate then keeps the tray
 * in place. A press, the automatic choice or the timer raises EventOptionSelected, and the set
 * stays running until SelectOption, Clear or the next RunOptions stops it. _shown links each
 * button to its option for layout, presses and removal alike.
 */
#include "speech/dialogue_options.h"

#include "audio/dialogue_audio.h"
#include "core/flow/scene_core.h"
#include "core/util/text_utils.h"
#include "dialogue/mirl_custom_commands.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "mirl/results.h"
#include "speech/dialogue_helper.h"
#include "speech/dialogue_option.h"

namespace perch {
namespace {

// Only the text is lowered, so a marker has to be in lower case to match.
bool HasMarker(std::string_view text, std::string_view marker) {
  return TextUtils::Contains(TextUtils::ToLower(text), marker);
}

// The pause menu stops game time while it is open.
bool Paused() { return Time::Scale() == 0; }

}  // namespace

DialogueOptions::DialogueOptions(Settings settings, SceneObject& tray, DialogueAudio* audio)
    : _settings(std::move(settings)),
      _tray(tray),
      _audio(audio),
      _options(tray.GetAllInChildren<DialogueOption>()) {}

bool DialogueOptions::IsSayNothingOption(std::string_view text) {
  return HasMarker(text, MirlCustomCommands::SAY_NOTHING);
}

void DialogueOptions::Init() {
  for (size_t button = 0; button < _options.size(); ++button) {
    DialogueOption& option = *_options[button];
    option.Init(_settings.config->GetInfo());
    option.EventOptionSelected.Unsubscribe(*this);
    // Unsubscribing first keeps a repeated Init from answering one press twice. The handler looks
    // in _shown at the time of the press, so it serves every later set.
    option.EventOptionSelected.Subscribe(*this, [this, button](int) {
      if (button < _shown.size()) HandleOptionSelected(_shown[button]);
    });
    option.EventOptionHovered.Unsubscribe(*this);
    option.EventOptionHovered.Subscribe(*this, [this](int) {
      if (_audio) _audio->PlayHover();
    });
  }
}

void DialogueOptions::RunOptions(const mirl::Options& options) {
  Stop();
  _running = true;
  PlayAppear();
  _optionsRoutine = PutUp(options.options);
}

// Takes the texts by value, because the coroutine outlives the call that started it.
Routine DialogueOptions::PutUp(std::vector<std::string> texts) {
  // Emptied before the wait, so that a press on an outgoing button finds no option.
  _shown.clear();
  do {
    co_await EndOfFrame();
  } while (Transitioning());

  _fullOptionsCount = int(texts.size());
  for (DialogueOption* option : _options) option->SetActive(false);
  std::optional<std::pair<float, int>> silence;
  for (int i = 0; i < _fullOptionsCount; ++i) {
    if (IsSayNothingOption(texts[i])) {
      const std::pair timer(DialogueHelper::ExtractSayNothingTimer(texts[i]), i);
      // Pairs compare by seconds, then by index, so the shortest wait wins: 8 seconds at index 1
      // and 5 at index 3 leave (5, 3).
      silence = std::min(timer, silence.value_or(timer));
    } else if (HasMarker(texts[i], MirlCustomCommands::AUTO)) {
      // Only the buttons gathered so far appear. Later texts are not looked at, and a silence
      // found earlier starts no timer.
      ShowButtons(texts);
      // Nothing is chosen under the pause menu, and this choice would be lost if it were refused.
      co_await Until([] { return !Paused(); });
      HandleOptionSelected(i);
      co_return;
    } else if (_shown.size() < _options.size()) {
      // With "Yes", a say-nothing option and "No", _shown becomes {0, 2}, so the second button
      // reports 2.
      _shown.push_back(i);
    }
  }
  ShowButtons(texts);
  if (silence) _sayNothingTimer = SayNothingAfter(silence->first, silence->second);
}

void DialogueOptions::ShowButtons(const std::vector<std::string>& texts) {
  if (_shown.empty()) return;
  // The window may have changed its shape since the last set.
  const OptionsInfo& info = _settings.config->GetInfo();
  const Platform platform = _settings.config->GetPlatform();
  const bool wideScreen = platform == Platform::Tablet || platform == Platform::Desktop;
  const int firstSlot = _shown.size() == 1 && wideScreen ? OptionsInfo::LONE_SLOT : 0;
  // A brush stroke that strays onto a button must not choose it.
  const auto* scene = Find<SceneCore>();
  const bool easyClick = !scene || !scene->Drawing();

  // Starts at the first slot in use, since an empty rectangle would draw the origin into the
  // bounds. Places (0, 100) and (300, 40) give a shift of (-150, -40).
  Rect places{info.EndPositions[firstSlot], info.EndPositions[firstSlot]};
  for (size_t button = 0; button < _shown.size(); ++button) {
    const int slot = firstSlot + int(button);
    // Rows hold two buttons, so of three the last has a row to itself, while of two neither has.
    const bool aloneInRow = button % 2 == 0 && button + 1 == _shown.size();
    DialogueOption& option = *_options[button];
    option.Init(info);
    option.SetActive(true);
    option.SetRoom(aloneInRow ? _settings.wideRoom : 0);
    option.Set(DialogueHelper::Extract(texts[_shown[button]]).Shown, slot, easyClick);
    const Vec2 place = info.EndPositions[slot];
    places = {glm::min(places.Min, place), glm::max(places.Max, place)};
  }
  // However many there are, the buttons gather in the middle, with their lowest row at the foot.
  _trayShift = -Vec2(places.Centre().x, places.Min.y);
}

void DialogueOptions::LateUpdate() {
  if (!_running) return;
  const float sunk = std::max(0.f, -Object().LocalPosition().y);
  // With a resting edge of 100 and a lowest edge of 60, sinking by 30 leaves the height at 100,
  // and sinking by 70 raises it to 130.
  const float height = std::max(_settings.restingEdge, _settings.lowestEdge + sunk);
  _tray->Get<UiRect>()->SetAnchoredPosition(_trayShift + Vec2(0, height));
}

Routine DialogueOptions::SayNothingAfter(float seconds, int index) {
  Log::Info("Starting say nothing timer.... Gonna wait {}seconds", seconds);
  co_await Seconds(seconds);
  Log::Info("Say nothing complete!");
  // Raised directly, so silence makes no selection sound.
  EventOptionSelected.Raise(index, true);
}

void DialogueOptions::HandleOptionSelected(int option) {
  if (Paused()) return;
  // Stopped before the event, or silence could answer the same set a second time.
  _sayNothingTimer.Stop();
  if (option < 0 || option >= _fullOptionsCount) {
    return Log::Info("Option index {} out of range.", option);
  }
  PlaySelect();
  EventOptionSelected.Raise(option, false);
}

// An index without a button, such as that of a silence, hides them all.
void DialogueOptions::SelectOption(int index) {
  Stop();
  for (size_t button = 0; button < _options.size(); ++button) {
    DialogueOption& option = *_options[button];
    const auto deactivate = [&option] { option.SetActive(false); };
    if (button < _shown.size() && _shown[button] == index) {
      option.Select(deactivate);
    } else {
      option.Hide(deactivate);
    }
  }
}

void DialogueOptions::Clear() {
  Stop();
  for (DialogueOption* option : _options) option->SetActive(false);
}

// Leaves the buttons as they are; the callers decide how those go.
void DialogueOptions::Stop() {
  _running = false;
  _sayNothingTimer.Stop();
  _optionsRoutine.Stop();
}

bool DialogueOptions::Transitioning() const {
  return std::ranges::any_of(_options, &DialogueOption::Transitioning);
}

void DialogueOptions::SetFont(const Font* font) {
  for (DialogueOption* option : _options) option->SetFont(font);
}

void DialogueOptions::PlayAppear() {
  if (_audio) _audio->PlayAppear();
}

void DialogueOptions::PlaySelect() {
  if (_audio) _audio->PlaySelect();
}

}  // namespace perch
