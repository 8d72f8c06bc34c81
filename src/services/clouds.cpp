#include "services/clouds.h"

namespace perch {
namespace {

// The alpha from which a sheet counts as shown.
constexpr float SHOWN = 0.95f;

}  // namespace

// A sheet that is all but there stays; one that is not yet, or is going, comes in afresh.
void Clouds::ShowClouds() {
  if (BlockUpdates) return;
  _cloudParent->SetActive(true);
  StartFade();
  for (const Sheet& sheet : _settings.sheets) {
    const Color colour = sheet.material->GetColor("_Color");
    if (colour.a >= SHOWN) continue;
    sheet.material->SetColor("_Color", WithAlpha(colour, 0));
    Fade(*sheet.material, 1);
  }
}

void Clouds::HideClouds() {
  if (BlockUpdates) return;
  StartFade();
  for (const Sheet& sheet : _settings.sheets) Fade(*sheet.material, 0);
  _fade.OnComplete([this] { _cloudParent->SetActive(false); });
}

// A new fade takes over from the last, which would otherwise go on to hide what this one shows.
void Clouds::StartFade() {
  _fade.Kill();
  _fade = tween::Sequence(*this);
}

void Clouds::Fade(Material& sheet, float alpha) {
  _fade.Join(sheet.TweenAlpha(*this, "_Color", alpha, _settings.fadeTime).SetEase(Ease::InOutQuad));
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
