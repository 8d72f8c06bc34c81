/*
 * Turns whether speech is going on into one value from 0 to 1, _gathered, which drives the cloud's
 * visibility, alpha and width each frame.
 */
#include "activities/garden/speech_cloud.h"

#include "core/bird_core.h"
#include "dialogue/dialogue_runner.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "speech/bird_dialogue.h"

namespace perch {
namespace {

// In seconds. It is there by the time that the first word can be read.
constexpr float GATHERING = 0.25f;
constexpr float LINGERING = 0.6f;
constexpr float MELTING = 1.4f;

}  // namespace

void SpeechCloud::Start() {
  BirdCore::Get().GetDialogueRunner().Then(*this, [this](DialogueRunner* runner) {
    _runner = runner;
    _speech = Find<BirdDialogue>();
  });
}

void SpeechCloud::LateUpdate() {
  const bool talking = _runner && (_runner->DialogueRunning || _speech->Visible());
  // Refilled on every talking frame, so a gap shorter than 0.6 seconds between lines doesn't start
  // the melting.
  _lingerLeft = talking ? LINGERING : _lingerLeft - Time::Delta();
  // Melting divides by a negative time, so the same sum falls: after 0.7 seconds of it, a full
  // cloud is at 0.5.
  _gathered = Clamp01(_gathered + Time::Delta() / (_lingerLeft > 0 ? GATHERING : -MELTING));

  auto& cloud = *Object().Get<SpriteRenderer>();
  cloud.SetEnabled(_gathered > 0);
  cloud.SetAlpha(SmoothStep(0, 1, _gathered));
  Object().SetLocalScale({SmoothStep(1.1f, 1, _gathered), 1, 1});
}

}  // namespace perch
