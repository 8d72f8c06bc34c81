// Moving between the gallery's pictures. After the first they hang in pairs, an odd one above and
// the next even one below, and an arrow leads to either picture of the neighbouring pair.
#include "activities/gallery/art_gallery.h"
#include "activities/gallery/artwork.h"
#include "audio/galleries_audio.h"
#include "body/bird_flight.h"
#include "body/walkable_branch.h"
#include "core/bird_core.h"
#include "dialogue/dialogue_runner.h"
#include "dialogue/dialogue_scripts.h"
#include "engine/math/random.h"
#include "speech/json_helper.h"

namespace perch {
namespace {

constexpr float FLIGHT_SECONDS = 3;

bool Odd(int index) { return index % 2 != 0; }

}  // namespace

float ArtGallery::PictureX(int index) const { return _artworks[index]->Object().LocalPosition().x; }

bool ArtGallery::CanCycle(bool right) const {
  if (!right) return _current > 0;
  const int endOfPair = Odd(_current) ? _current + 1 : _current;
  return endOfPair + 1 < std::ssize(_artworks);
}

void ArtGallery::Cycle(bool right) {
  if (!CanCycle(right)) return;
  const int step = (Odd(_current) == right ? 2 : 1) + Random::Range(0, 2);
  const int last = static_cast<int>(_artworks.size()) - 1;
  HandleArtworkSelected(*_artworks[std::clamp(_current + (right ? step : -step), 0, last)]);
}

void ArtGallery::HandleArtworkSelected(Artwork& artwork) {
  const int index =
      static_cast<int>(std::ranges::find(_artworks, Ref(artwork)) - _artworks.begin());
  if (!_picturesUnlocked || index == _current) return;
  BirdCore::Haptics().Trigger(HapticKind::ImpactLight);
  _settings.audio->Arrow();
  _current = index;
  tween::Kill(*_settings.cameraPivot);
  tween::LocalMoveX(*this, *_settings.cameraPivot, PictureX(index), 1).SetEase(Ease::InOutQuad);
  ShowArrows(CanCycle(false), CanCycle(true));

  // A flight under way goes on until the next one takes over, but leads to no talk.
  _visit.Stop();
  if (!_birdIsDead) _visit = FlyAndTalk(artwork);
}

Routine ArtGallery::FlyAndTalk(Ref<Artwork> artwork) {
  co_await Seconds(WAIT_DELAY);
  // The bird turns to face the way that it is going.
  SceneObject& bird = _settings.birdFlight->Object();
  bird.SetLocalEuler({0, artwork->Object().Position().x < bird.Position().x ? -90 : 90, 0});
  co_await _settings.birdFlight->BranchToBranch(*artwork->Perch, true, 0.5f, true, FLIGHT_SECONDS);

  const std::string& name = artwork->ArtData.Name;
  const std::vector<std::string> nodes = JsonHelper::JsonParser::GetNodeTitlesWithTags(
      DialogueScripts::Text(_settings.conversationSource), {name.substr(0, name.find('_'))});
  // What it was saying of the last picture ends here, even if it has nothing to say of this one.
  co_await _dialogueRunner->ResetAndClear();
  if (!nodes.empty()) _dialogueRunner->StartDialogue(nodes.front()).Succeeded();
}

}  // namespace perch
