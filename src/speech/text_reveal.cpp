// The half of TextEffectsPlayer that brings a text in and lets it go.

#include <numeric>
#include <utility>

#include "core/localisation/language.h"
#include "core/util/list_extentions.h"
#include "engine/math/random.h"
#include "engine/text/unicode.h"
#include "engine/tween/tween.h"
#include "engine/ui/text_label.h"
#include "speech/text_effects_player.h"

namespace perch {
namespace {

using Player = TextEffectsPlayer;

constexpr float NO_CHARACTERS_RETRY = 0.25f;

// Gives one code point for each laid-out character, so the same index fits the text, the block and
// the quads.
std::u32string CharactersOf(const TextLabel& label) {
  std::u32string text;
  for (const TextCharacter& character : label.Block().characters) text += character.codePoint;
  return text;
}

bool InEllipsis(std::u32string_view text, size_t index) {
  const auto dot = [text](size_t i) { return i < text.size() && text[i] == '.'; };
  // At index 0 the subtractions wrap to huge values, which dot rejects by its size test. In "Oh...
  // no" the three dots and the space after them all count, while a single full stop does not.
  return (dot(index - 1) && dot(index - 2)) || (dot(index) && (dot(index + 1) || dot(index - 1)));
}

// Empty unless a word begins at the index.
std::string WordAt(std::u32string_view text, size_t index) {
  if (index > 0 && text[index - 1] != ' ' && text[index - 1] != '\n') return {};
  // With no separator left the length is larger than the rest, and substr cuts it to the end. A
  // space or line break at the index gives an empty word.
  return unicode::Encode(text.substr(index, text.find_first_of(U" \n", index) - index));
}

// Ellipses take 0.2 s a character in any language, but Fast ignores them. Elsewhere the language
// factor applies: Normal in Japanese waits 0.025 * 2.76 = 0.069 s.
float DelayBefore(std::u32string_view text, size_t index, TextSpeed speed) {
  if (speed == TextSpeed::Fast) {
    return Player::TIME_BETWEEN_CHARACTERS_FAST * Player::GetLanguageSpeedOffset();
  }
  if (InEllipsis(text, index)) return Player::TIME_BETWEEN_ELLIPSES;
  return Player::GetLanguageSpeedOffset() * (speed == TextSpeed::Normal
                                                 ? Player::TIME_BETWEEN_CHARACTERS
                                                 : Player::TIME_BETWEEN_CHARACTERS_SLOW);
}

// Finds the line that holds the index and spreads its characters evenly over that line's times.
// For "ab\ncd" with (0, 3) and (4, 6), index 4 is character 1 of 2 in the second line, so it is
// due at 5. lineTimes must not be empty.
float TimeOf(std::u32string_view text, size_t index, std::span<const Vec2> lineTimes) {
  for (size_t end; lineTimes.size() > 1 && (end = text.find('\n')) != text.npos;) {
    if (index <= end) {
      text = text.substr(0, end + 1);
      break;
    }
    text.remove_prefix(end + 1);
    index -= end + 1;
    lineTimes = lineTimes.subspan(1);
  }
  return std::lerp(lineTimes[0].x, lineTimes[0].y, float(index) / float(text.size()));
}

}  // namespace

float TextEffectsPlayer::GetLanguageSpeedOffset() {
  switch (CurrentLanguage::Get()) {
    case Language::ChineseSimplified:
    case Language::ChineseTraditional: return CHINESE_SPEED_OFFSET;
    case Language::Japanese: return JAPANESE_SPEED_OFFSET;
    case Language::Korean: return KOREAN_SPEED_OFFSET;
    default: return 1;
  }
}

Promise<> TextEffectsPlayer::FadeIn(TextSpeed speed) { return BeginReveal(speed, {}); }

Promise<> TextEffectsPlayer::FadeInOverLengths(std::vector<Vec2> lineTimes) {
  return BeginReveal(TextSpeed::Poem, std::move(lineTimes));
}

// The text must already be set: a fade-out still pending here is cut short, and the label emptied
// with it.
Promise<> TextEffectsPlayer::BeginReveal(TextSpeed speed, std::vector<Vec2> lineTimes) {
  if (_fadeOutPromise.Pending()) ForceClear();
  CancelFadeIn(false);
  // Saved while the marks are still in it, so that FadeBackIn can reveal the text afresh.
  _originalText = Label().Text();
  const Promise<> shown = _fadeInPromise = {};
  StartReveal(speed, std::move(lineTimes));
  return shown;
}

void TextEffectsPlayer::StartReveal(TextSpeed speed, std::vector<Vec2> lineTimes) {
  _state = State::FadingIn;
  Label().SetAlpha(0);
  // ApplyMarkup stands first so that it runs in any case. Given line times outrank a slow mark.
  if (ApplyMarkup() && lineTimes.empty()) speed = TextSpeed::Slow;
  ShowBackground();
  if (lineTimes.empty() && _settings.sendWordEvents && _currentEffect != TextEffect::None) {
    EventSentenceStarted.Raise(_currentEffect, _bold, _rainbow);
  }
  Reveal(speed, std::move(lineTimes));
}

Routine TextEffectsPlayer::Reveal(TextSpeed speed, std::vector<Vec2> lineTimes) {
  // Copies, so the indices hold through the waits even if ReplaceText changes the label meanwhile.
  const TextBlock block = Label().Block();
  const std::u32string text = CharactersOf(Label());
  const float fadeTime = speed == TextSpeed::Fast ? FADE_TIME_FAST : FADE_TIME;
  const double start = Time::Precise();
  for (size_t i = 0; i < text.size(); ++i) {
    const std::string word = _settings.sendWordEvents ? WordAt(text, i) : "";
    if (i > 0) {
      const bool newLine = block.characters[i].line != block.characters[i - 1].line;
      if (newLine && speed == TextSpeed::Poem) EventLineBreak.Raise();
      if (_bold) {
        const bool slow = speed == TextSpeed::Slow;
        if (!word.empty()) {
          co_await Seconds(slow ? TIME_BETWEEN_WORDS_BOLD_SLOW_SETTING : TIME_BETWEEN_WORDS_BOLD);
        }
      } else if (!lineTimes.empty()) {
        // Counted from the start, since waits rounded up to whole steps would lag behind the song.
        const double due = start + TimeOf(text, i, lineTimes);
        if (due > Time::Precise()) co_await Seconds(float(due - Time::Precise()));
      } else {
        co_await Seconds(DelayBefore(text, i, speed));
      }
    }
    if (!word.empty()) EventWordStarted.Raise(word, _currentEffect, speed);
    // Characters that are not visible skip the fade but have still taken their wait.
    if (block.characters[i].visible) {
      // Bold characters start at full alpha, so they appear at once with no tween.
      FadeCharacter(i, WithAlpha(ColourOf(i), _bold ? 1 : 0), 1, fadeTime, 0);
    }
  }
  // Lets the last character finish its fade before the text counts as shown.
  co_await Seconds(fadeTime);
  _state = State::FadedIn;
  // Resolved through a copy, since code that was waiting may begin another reveal and replace the
  // member.
  Promise(_fadeInPromise).Resolve();
  EventSentenceEnded.Raise();
}

void TextEffectsPlayer::FadeCharacter(size_t index, Color from, float alpha, float seconds,
                                      float delay) {
  const auto paint = [this, index, from](float value) {
    // The quads are fetched on every step, and the index checked, because the text may have
    // changed or become shorter during the fade.
    const std::span<CharacterQuad> quads = Label().Quads();
    if (index < quads.size()) quads[index].Colour = WithAlpha(from, value);
  };
  // Painted at once, so the starting colour also holds during the delay.
  paint(from.a);
  if (from.a == alpha) return;
  tween::Value(*this, from.a, alpha, seconds, paint).SetEase(Ease::InOutQuad).SetDelay(delay);
}

void TextEffectsPlayer::CancelFadeIn(bool ignoreEvents) {
  if (_state == State::FadingIn) {
    _state = State::Cancelled;
    StopAnimating();
  }
  // Raised even when no reveal was running, so BeginReveal sends it before each text if word
  // events are on.
  if (!ignoreEvents && _settings.sendWordEvents) EventTextCancelled.Raise();
}

// A running reveal is cancelled first, and so begins again from its first character, at normal
// speed and without its line times. StartReveal keeps the promise, so whoever waited for the first
// reveal is answered by this one.
void TextEffectsPlayer::FadeBackIn() {
  CancelFadeIn(true);
  if (_state != State::FadedIn && _state != State::Cancelled) return;
  ApplyPendingColour();
  if (_state == State::FadedIn) return Label().SetAlpha(1);
  Label().SetText(_originalText);
  StartReveal(TextSpeed::Normal, {});
}

Promise<> TextEffectsPlayer::FadeOut(bool slow) {
  // A second call joins the fade that is already running.
  if (_fadeOutPromise.Pending()) return _fadeOutPromise;
  const Promise<> gone = _fadeOutPromise = {};
  if (std::exchange(_state, State::FadingOut) == State::FadingIn) {
    // The rest of the line will never show, and nobody should be left waiting for it.
    StopAllRoutines();
    gone.Forward(_fadeInPromise);
    if (_settings.sendWordEvents) EventTextCancelled.Raise();
  }
  Dissolve(slow);
  return gone;
}

Routine TextEffectsPlayer::Dissolve(bool slow) {
  if (slow && _bold) co_await Seconds(TIME_BETWEEN_WORDS_BOLD_SLOW_SETTING);
  if (unicode::Trim(Label().Text()).empty()) {
    if (_background) _background->FadeOutBackgroundLines();
    co_return _fadeOutPromise.Resolve();
  }
  // A text that has not been set out yet has no characters to fade, so it is tried again later.
  while (Label().Quads().empty()) co_await Seconds(NO_CHARACTERS_RETRY);
  std::vector<size_t> order(Label().Quads().size());
  std::iota(order.begin(), order.end(), 0);
  ListExtentions::Shuffle(order);
  // Ends fades that are still bringing characters in, so that no two tweens paint the same one.
  // Each then fades from the alpha it has reached.
  tween::KillOwnedBy(*this);
  for (const size_t i : order) {
    FadeCharacter(i, Label().Quads()[i].Colour, 0, FADE_OUT_TIME,
                  Random::Range(0.f, MAX_FADEOUT_DELAY));
  }
  // The longest fade takes 0.2 + 0.15 = 0.35 s, so the background begins to go after 0.175 s.
  const float half = (FADE_OUT_TIME + MAX_FADEOUT_DELAY) / 2;
  co_await Seconds(half);
  if (_background) _background->FadeOutBackgroundLines();
  co_await Seconds(half);
  StopEffects();
  tween::KillOwnedBy(*this);
  co_await EndOfFrame();
  _state = State::None;
  // Last, because it resolves the promise: by then the effects have stopped and the state is None.
  Clear();
}

}  // namespace perch
