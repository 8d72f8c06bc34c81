/*
 * Polls the instrument each frame, moving towards the finger while there is one and switching the
 * particles when that changes. A reset of the instrument sends the object back to its starting
 * place.
 */
#include "pond/waterfall_trail_follow.h"

#include "engine/render/particle_system.h"
#include "pond/theremin.h"
#include "screens/game_view_manager.h"

namespace perch {

WaterfallTrailFollow::WaterfallTrailFollow(Settings settings, Theremin& theremin)
    : _settings(settings), _theremin(theremin) {}

void WaterfallTrailFollow::Awake() {
  _startPos = Object().Position();
  _particles = Object().GetAllInChildren<ParticleSystem>();
  _theremin->EventReset.Subscribe(*this, &WaterfallTrailFollow::GoHome);
}

void WaterfallTrailFollow::Update() {
  const bool played = _theremin->OnWaterfall;
  if (played) {
    // A new touch jumps straight to the finger, so no spray is drawn across from the last place.
    // After that, at 60 frames a second and a smoothing of 22, each frame covers about 0.37 of the
    // remaining distance.
    const float catchUp = _following ? _settings.followSmoothing * Time::Delta() : 1;
    Object().SetPosition(Lerp(Object().Position(), _theremin->OnWaterfallPosition, catchUp));
  }
  if (played == _following) return;
  _following = played;
  for (ParticleSystem* particles : _particles) played ? particles->Play() : particles->Stop();
}

Routine WaterfallTrailFollow::GoHome() {
  co_await Seconds(GameViewManager::MOVE_SPEED - 0.1f);
  Object().SetPosition(_startPos);
}

}  // namespace perch
