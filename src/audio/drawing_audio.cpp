/*
 * Keeps one stroke loop playing and only fades its volume, up as a line starts and down once the
 * last has stopped.
 */
#include "audio/drawing_audio.h"

#include "audio/game_mixer.h"

namespace perch {
namespace {

constexpr std::array PITCH_SHIFTS{0.75f, 0.82f, 0.9f, 1.0f, 1.08f, 1.17f, 1.26f, 1.35f};
constexpr float FADE_TIME = 0.1f;

}  // namespace

void DrawingAudio::Awake() {
  _source = AddLoop(Object(), Bus::Effects, "drawing/stroke");
  _source->Volume = 0;
}

void DrawingAudio::HandleLineStarted(int lineId) {
  // Only a line not yet under way sets the pitch; colours past 7 share the last.
  if (_lineStatus.insert(lineId).second) {
    _source->Pitch = PITCH_SHIFTS[std::clamp<int>(_currentColour, 0, PITCH_SHIFTS.size() - 1)];
  }
  _source->FadeTo(1, FADE_TIME);
}

void DrawingAudio::HandleLineStopped(int lineId) {
  _lineStatus.erase(lineId);
  if (_lineStatus.empty()) _source->FadeTo(0, FADE_TIME);
}

}  // namespace perch
