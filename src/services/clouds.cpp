#include "services/clouds.h"

namespace perch {

void Clouds::ShowClouds() {
  if (BlockUpdates) return;
  _cloudParent->SetActive(true);
  FadeSheets(1);
}

void Clouds::HideClouds() {
  if (BlockUpdates) return;
  FadeSheets(0);
  _fade.OnComplete([this] { _cloudParent->SetActive(false); });
}

// The same forecast is often sent again, so a fade goes on from where the last one has got to.
void Clouds::FadeSheets(float alpha) {
  _fade.Kill();
  _fade = tween::Sequence(*this);
  for (const Sheet& sheet : _settings.sheets) {
    _fade.Join(sheet.material->TweenAlpha(*this, "_Color", alpha, _settings.fadeTime)
                   .SetEase(Ease::InOutQuad));
  }
}

void Clouds::TimeOfDayChanged(bool day) {
  for (const Sheet& sheet : _settings.sheets) {
    const CloudSettings& colours = day ? sheet.day : sheet.night;
    if (_coloured) {
      colours.FadeTo(*this, *sheet.material, _settings.fadeTime);
    } else {
      colours.Apply(*sheet.material);
    }
  }
  _coloured = true;
}

void Clouds::KillCloudTweens() { tween::KillOwnedBy(*this); }

}  // namespace perch
