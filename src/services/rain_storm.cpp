#include "services/rain_storm.h"

#include <utility>

#include "engine/render/sprite_renderer.h"

namespace perch {

void RainStorm::Play() {
  if (_rain->IsPlaying()) return;
  _rain->Play();
  // Clouds of a bank that was on its way up drift on beside the new ones.
  MakeClouds();
  MoveBank(0);
}

void RainStorm::Stop() {
  if (_currentClouds.empty()) {
    tween::Kill(*_cloudParent);
    _cloudParent->SetLocalPosition({0, _settings.parentOffscreenPos, 0});
  } else if (_rain->IsPlaying()) {
    MoveBank(_settings.parentOffscreenPos).OnComplete([this] { HideClouds(); });
  }
  _rain->Stop();
}

void RainStorm::SetRainAmount(float amount) {
  _rain->SetEmissionRate(Lerp(MIN_RAINFALL, MAX_RAINFALL, amount));
}

void RainStorm::TimeOfDayChanged(bool day) {
  if (std::exchange(_dayTime, day) == day || _currentClouds.empty()) return;
  (day ? _settings.daySettings : _settings.nightSettings)
      .FadeTo(*this, *_settings.material, _settings.fadeTime);
}

Promise<> RainStorm::WaitToStopMoving() {
  while (tween::IsTweening(*_cloudParent)) co_await EndOfFrame();
}

void RainStorm::MakeClouds() {
  const Settings& s = _settings;
  tween::Kill(*s.material);
  (_dayTime ? s.daySettings : s.nightSettings).Apply(*s.material);
  s.material->SetColor("_GrainColor", WithAlpha(s.material->GetColor("_GrainColor"), 0));
  s.material->TweenAlpha(*this, "_GrainColor", 1, s.fadeTime).SetEase(Ease::InOutQuad);

  int order = s.sortingOrder;
  const auto add = [&](SpritePtr sprite, Vec3 position, float scale) -> SpriteRenderer& {
    SceneObject& cloud = _cloudParent->AddChild("Cloud", position).SetLocalScale(scale);
    _currentClouds.push_back(cloud);
    return cloud.Add<SpriteRenderer>(std::move(sprite), s.material, order++);
  };
  for (const Vec3& position : s.cloudStripPositions) add(s.stripSprite, position, 1.45f);
  for (const Vec3& position : s.startPositions) {
    Drift(add(GetNextCloud(), position, 1.4f), CalculateMoveSpeed(position.x));
  }
}

void RainStorm::Drift(SpriteRenderer& cloud, float seconds) {
  tween::LocalMoveX(*this, cloud.Object(), _settings.leftMax, seconds)
      .SetEase(Ease::Linear)
      .OnComplete([this, &cloud] { RecycleCloud(cloud); });
}

void RainStorm::RecycleCloud(SpriteRenderer& cloud) {
  const Settings& s = _settings;
  cloud.SetSprite(GetNextCloud());
  cloud.Object().SetLocalPosition(
      {s.rightMax, Random::Range(s.heightRange.x, s.heightRange.y), s.startPositions.front().z});
  Drift(cloud, Random::Range(s.moveSpeedRange.x, s.moveSpeedRange.y));
}

// Deals the pictures from a bag, and never the same one twice running while there is another.
SpritePtr RainStorm::GetNextCloud() {
  if (_cloudIds.empty()) {
    for (size_t id = 0; id < _settings.cloudSprites.size(); ++id) _cloudIds.push_back(id);
  }
  size_t pick = Random::Index(_cloudIds.size());
  if (_cloudIds[pick] == _lastCloud) pick = (pick + 1) % _cloudIds.size();
  _lastCloud = _cloudIds[pick];
  _cloudIds.erase(_cloudIds.begin() + pick);
  return _settings.cloudSprites[_lastCloud];
}

Tween RainStorm::MoveBank(float y) {
  tween::Kill(*_cloudParent);
  return tween::LocalMoveY(*this, *_cloudParent, y, _settings.cloudParentMoveSpeed)
      .SetEase(Ease::InOutQuad);
}

// The bank is up by now, and its lowest clouds fade from the top of the sky before they go. A new
// set that comes meanwhile stops the fade, and these stay with it.
void RainStorm::HideClouds() {
  Material& material = *_settings.material;
  tween::Kill(material);
  material.TweenAlpha(*this, "_GrainColor", 0, _settings.fadeTime)
      .SetEase(Ease::InOutQuad)
      .OnComplete([this] {
        for (const auto& cloud : std::exchange(_currentClouds, {})) {
          if (cloud) cloud->Destroy();
        }
      });
}

}  // namespace perch
