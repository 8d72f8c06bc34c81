/*
 * Plays a waterfall like an instrument: one finger at a time sets pitch by its height and blends
 * two loops by its sideways place. The loops keep running, and touch merely changes levels and
 * pitch on the mixer. Init must come before Update does anything, and SetEnabled gates it as well.
 * While an unlock is awaited, Play also times the hold and raises an event once it is long enough.
 * After the bird's death a toneless loop replaces the two others.
 */
#include "pond/theremin.h"

#include "audio/game_mixer.h"
#include "audio/pond_notes.h"
#include "core/bird_core.h"
#include "engine/input/input.h"
#include "mind/bird_memory.h"
#include "mind/memory_save_load.h"
#include "pond/pond_touch.h"

namespace perch {
namespace {

// A finger that is lifted for no longer than this carries on the same note.
constexpr double BREATH = 0.7;

constexpr const char* PITCH = "WaterfallPitch";
constexpr const char* CLEAN_VOLUME = "WaterfallCleanVolume";
constexpr const char* VIBRATO_VOLUME = "WaterfallVibratoVolume";
constexpr const char* NO_TONE_VOLUME = "WaterfallNoToneVolume";

}  // namespace

Theremin::Theremin(Settings settings, Collider& collider)
    : _settings(std::move(settings)), _collider(collider) {}

void Theremin::Awake() {
  _cleanSource = AddLoop(Object(), Bus::WaterfallClean);
  _vibratoSource = AddLoop(Object(), Bus::WaterfallVibrato);
  _noToneSource = AddLoop(Object(), Bus::WaterfallNoTone, "waterfall/no_tone");
}

void Theremin::Init(const BirdMemory& memory) {
  _initialised = true;
  _endGame = MemorySaveLoad::BirdIsDead();
  // The mixer outlives the scene, and keeps whatever an earlier one left in it: a first touch in
  // the lowest step would sound the last visit's note.
  Release();
  SetNoToneVolume(SILENCE);
  _lastStep = 0;
  const bool stepped = _settings.steppedPitch && !_endGame && !_settings.pitchSteps.empty();
  // ShapeTone leaves the pitch alone while the step is unchanged, so the mixer has to start in
  // agreement with _lastStep.
  GameMixer::Current().SetFloat(PITCH, stepped ? _settings.pitchSteps[_lastStep] : 1);
  // ForceAgeUpdate counts ages from 0 and adds the 1 back when it picks its clips.
  _endGame ? _noToneSource->Play() : ForceAgeUpdate(memory.AgeStage() - 1);
}

void Theremin::ForceAgeUpdate(int age) {
  _cleanSource->SetClip(pond_notes::WaterfallClean(age + 1));
  _vibratoSource->SetClip(pond_notes::WaterfallVibrato(age + 1));
  _cleanSource->Play();
  _vibratoSource->Play();
}

void Theremin::SetEnabled(bool enabled) {
  _playable = enabled;
  if (enabled) return;
  Release();
  // Update no longer runs its fade once _playable is false, so the loop is silenced here at once.
  SetNoToneVolume(SILENCE);
  EventReset.Raise();
}

void Theremin::BeginWaitingForUnlock(int numUnlocked) {
  const std::vector<float>& steps = _settings.unlockSteps;
  // Without hold times there is nothing to wait for.
  _readyToUnlockSound = !steps.empty();
  if (steps.empty()) return;
  // With three hold times, a count of 5 uses the last of them.
  _nextUnlockTime = steps[std::clamp<int>(numUnlocked, 0, int(steps.size()) - 1)];
}

void Theremin::StopWaitingForUnlock() {
  _readyToUnlockSound = false;
  _startedPlaying = false;
}

float Theremin::HoldProgress() const {
  return _startedPlaying ? Clamp01((Time::Precise() - _timeStartedPlaying) / _nextUnlockTime) : 0;
}

void Theremin::Update() {
  if (!_playable || !_initialised) return;
  for (const Touch& touch : Input::Touches()) {
    // Once a finger holds the waterfall, others are ignored until it lifts. If it slides off the
    // collider it keeps its last note, as a miss releases nothing.
    if (_fingerOnWaterfall && _fingerOnWaterfall != touch.FingerId) continue;
    if (touch.Lifted()) {
      if (_fingerOnWaterfall) Release();
    } else if (const auto hit = pond_touch::Hit(*_collider, touch.Position)) {
      _fingerOnWaterfall = touch.FingerId;
      Play(hit->Point);
    }
  }
  // Release leaves the toneless loop sounding, and it dies away here at a steady rate in decibels.
  if (!OnWaterfall && _noToneFadingVolume > SILENCE) {
    SetNoToneVolume(
        MoveTowards(_noToneFadingVolume, SILENCE, _settings.noToneFadeSpeed * Time::Delta()));
  }
}

void Theremin::Play(Vec3 point) {
  // OnWaterfall is still false on the first frame of a touch, so holding does not repeat the tap.
  if (!OnWaterfall) BirdCore::Haptics().Trigger(HapticKind::ImpactMedium);
  OnWaterfall = true;
  OnWaterfallPosition = point;
  _endGame ? SetNoToneVolume(_settings.noToneVolume) : ShapeTone(point);
  if (_readyToUnlockSound) TimeHold(point);
}

void Theremin::ShapeTone(Vec3 point) {
  const Bounds area = _collider->WorldBounds();
  const float x = InverseLerp(area.Min.x, area.Max.x, point.x);
  const float y = InverseLerp(area.Min.y, area.Max.y, point.y);
  GameMixer& mixer = GameMixer::Current();
  const Vec2 levels = _settings.volumeRange;
  mixer.SetFloat(CLEAN_VOLUME, Lerp(levels.x, levels.y, x));
  // The two levels mirror each other: a quarter of the way across, the clean loop is at 0.25 of
  // the range and the vibrato at 0.75.
  mixer.SetFloat(VIBRATO_VOLUME, Lerp(levels.x, levels.y, 1 - x));

  if (!_settings.steppedPitch) {
    return mixer.SetFloat(PITCH, Lerp(_settings.pitchRange.x, _settings.pitchRange.y, y));
  }
  // Rounds to the nearest step: with five steps, a height of 0.6 gives 4 * 0.6 = 2.4, so step 2.
  const int step = std::lrint((_settings.pitchSteps.size() - 1) * y);
  // Without this a still finger would start the pitch tween afresh each frame.
  if (step == _lastStep) return;
  _lastStep = step;
  mixer.TweenFloat(PITCH, _settings.pitchSteps[step], _settings.pitchShiftSpeed)
      .SetEase(Ease::InOutQuad);
}

void Theremin::TimeHold(Vec3 point) {
  const double now = Time::Precise();
  if (!_startedPlaying) {
    _startedPlaying = true;
    // A short gap counts towards the hold: started at 10, lifted at 11 and back at 11.5, it has
    // lasted 1.5 seconds.
    if (!_releaseTime || now - *_releaseTime > BREATH) _timeStartedPlaying = now;
  } else if (now - _timeStartedPlaying >= _nextUnlockTime) {
    // Waiting ends before the event goes out, so a listener may begin the next wait without having
    // it cancelled here.
    StopWaitingForUnlock();
    EventUnlockedSound.Raise(point);
  }
}

void Theremin::Release() {
  // Recorded just for a timed hold, as the moment from which BREATH is measured.
  if (_startedPlaying) _releaseTime = Time::Precise();
  _startedPlaying = false;
  _fingerOnWaterfall.reset();
  OnWaterfall = false;
  GameMixer::Current().SetFloat(CLEAN_VOLUME, SILENCE);
  GameMixer::Current().SetFloat(VIBRATO_VOLUME, SILENCE);
}

void Theremin::SetNoToneVolume(float decibels) {
  _noToneFadingVolume = decibels;
  GameMixer::Current().SetFloat(NO_TONE_VOLUME, decibels);
}

}  // namespace perch
