#include "body/input_follow_clean.h"

#include <numeric>

#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/trail_renderer.h"
#include "pond/theremin.h"

namespace perch {
namespace {

// No trail starts in slow motion, or behind the pause menu.
constexpr float MIN_TIME_SCALE = 0.8f;

}  // namespace

void InputFollowClean::Awake() {
  _camera = BirdCore::Get().GetCameraCore().GetCamera();
  _waterfall = Object().Root().GetInChildren<Theremin>(true);
}

bool InputFollowClean::WaterfallIsPlayed() const { return _waterfall && _waterfall->OnWaterfall; }

void InputFollowClean::Update() {
  const bool off = _paused || WaterfallIsPlayed();
  std::erase_if(_followers, [off](const auto& entry) {
    // A finger that has just come down may have been given the number of one that has just left.
    const Touch* touch = Input::FindTouch(entry.first);
    if (!off && touch && touch->Phase != TouchPhase::Began) return false;
    entry.second.object->template Get<TrailRenderer>()->Tuning.autodestruct = true;
    return true;
  });
  if (off) return;
  for (const Touch& touch : Input::Touches()) Follow(touch);
}

void InputFollowClean::Follow(const Touch& touch) {
  if (!_followers.contains(touch.FingerId) && Time::Scale() < MIN_TIME_SCALE) return;
  auto& [object, recent] = _followers[touch.FingerId];
  if (!object) object = Object().Instantiate("Follower", _settings.follower);

  recent.push_back(_camera->ScreenToWorldPoint({touch.Position, _settings.zLocked}));
  if (recent.size() >= _settings.smoothing && recent.size() > 1) recent.pop_front();
  object->SetPosition(std::accumulate(recent.begin(), recent.end(), Vec3(0)) /
                      static_cast<float>(recent.size()));
}

}  // namespace perch
