/*
 * Runs the egg through wobbling, rising to talk, and sinking back or cracking. Settle records the
 * rest pose, from which the wobble turns and to which SetActive returns. _selected is the shared
 * switch: while it is set, touches are ignored and Wobble does nothing. InitEgg must come before
 * Select, SetActive and Crack, which use what it stores.
 */
#include "body/egg.h"

#include "audio/audio_core.h"
#include "audio/egg_audio.h"
#include "core/bird_core.h"
#include "core/camera/camera_move.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "speech/dialogue_config.h"

namespace perch {
namespace {

constexpr float RISE_SECONDS = 3;
constexpr float WOBBLE_SOUND_DELAY = 0.3f;

}  // namespace

Egg::Egg(Settings settings, EggAudio& audio) : _settings(settings), _eggAudio(audio) {}

void Egg::InitEgg(Camera& camera, CameraMove& cameraMove) {
  _camera = camera;
  _cameraMove = cameraMove;
  _collider = Object().Get<BoxCollider>();
  _crack = Object().Child(0);
}

void Egg::Start() { Settle(); }

Routine Egg::Settle() {
  // Whatever places the nest this frame has done so by its end.
  co_await EndOfFrame();
  _startRot = Object().LocalEuler();
  _startPos = Object().LocalPosition();
  tween::Kill(Object());
  Wobble();
}

void Egg::Update() {
  if (_selected || !_collider || !_camera || Input::Touches().empty()) return;
  const Touch& touch = Input::Touches().front();
  if (touch.Phase != TouchPhase::Began || Pointer::IsOverUi(touch.Position)) return;
  // Only reports the touch; the egg stays selectable until Select is called.
  if (_collider->Raycast(_camera->ScreenPointToRay(touch.Position))) EggSelected.Raise();
}

// Each half starts the other when it completes, so the egg swings between the two turns, by
// default 6 and -6 degrees about z, until _selected breaks the chain.
void Egg::Wobble(bool first) {
  if (_selected) return;
  const Vec3 turn = first ? _settings.rotationOne : _settings.rotationTwo;
  tween::LocalRotate(*this, Object(), _startRot + turn, _settings.moveSpeed)
      .SetEase(_settings.ease)
      .OnComplete([this, first] { Wobble(!first); });
  After(*this, WOBBLE_SOUND_DELAY,
        [this, first] { first ? _eggAudio->PlayEggRotate1() : _eggAudio->PlayEggRotate2(); });
}

void Egg::Select() {
  _selected = true;
  BirdCore::Get().GetAudioCore().SetEggUp(true);
  _eggAudio->PlayEggUp();
  _eggAudio->PlayResetMusic();

  // The wobble only turns the egg, so its height is still that of its rest: from 1 it rises to 1.2
  // by default.
  const float height = Object().LocalPosition().y + _settings.selectedHeight;
  tween::Kill(Object());
  tween::LocalMoveY(*this, Object(), height, RISE_SECONDS).SetEase(Ease::InOutQuint);
  tween::LocalRotate(*this, Object(), _startRot, RISE_SECONDS).SetEase(Ease::InOutQuint);
  _cameraMove->Move(true, false);
  Talk();
}

Routine Egg::Talk() {
  // Holds the dialogue back until the rise is over.
  co_await Seconds(RISE_SECONDS);
  co_await PlayDialogueNode(DialogueConfig::EGG);
  EggTalkOver.Raise();
}

void Egg::SetActive() {
  _cameraMove->Move(false, true);
  BirdCore::Get().GetAudioCore().SetEggUp(false);
  _eggAudio->PlayEggDown();
  _eggAudio->FadeOutAllMusic();

  tween::Kill(Object());
  tween::LocalMove(*this, Object(), _startPos, RISE_SECONDS)
      .SetEase(Ease::InOutQuad)
      .OnComplete([this] {
        // Cleared only once the egg is down, so touches during the descent do nothing. It must
        // precede Wobble, which would otherwise return at once.
        _selected = false;
        Wobble();
      });
}

void Egg::Crack() {
  After(*this, 0.5f, [this] { _eggAudio->PlayResetClimax(); });
  // Counted from the call, not from the climax, which therefore has 4.5 seconds before the music
  // stops for the crack.
  After(*this, 5, [this] {
    _eggAudio->StopAllMusic();
    _crack->SetActive(true);
    _eggAudio->PlayCrack();
  });
}

}  // namespace perch
