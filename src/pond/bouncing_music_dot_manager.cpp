/*
 * Turns touches on the pond into hopping dots with their notes. Update sifts the frame's touches,
 * AttemptHit makes a dot where one lands, and the Bounce routine sounds the drop, waits out the
 * hops and destroys the dot. Init loads the clips for a life stage or the end of the game; until
 * it has run, the groups are empty and PlayNote stays silent.
 */
#include "pond/bouncing_music_dot_manager.h"

#include "audio/game_mixer.h"
#include "audio/pond_notes.h"
#include "core/bird_core.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/screen.h"
#include "pond/lotus.h"
#include "pond/pond_touch.h"

namespace perch {

BouncingMusicDotManager::BouncingMusicDotManager(Settings settings)
    : GenericMusicPlayer(Bus::Pond), _settings(std::move(settings)) {}

namespace {

using Ranges = BouncingMusicDotManager::AudioClipRanges;

Ranges Names(pond_notes::GroupNames groups) {
  Ranges ranges;
  for (auto& names : groups) ranges.push_back({std::move(names)});
  return ranges;
}

std::vector<AudioClips> Load(const Ranges& ranges) {
  std::vector<AudioClips> groups;
  for (const auto& range : ranges) groups.push_back(LoadSounds(range.ClipNames));
  return groups;
}

}  // namespace

Ranges BouncingMusicDotManager::BakedWater() { return Names(pond_notes::WaterNames()); }

Ranges BouncingMusicDotManager::BakedLotus(int age) { return Names(pond_notes::LotusNames(age)); }

BouncingMusicDotManager::AudioClipRange BouncingMusicDotManager::BakedEndGame() {
  return {pond_notes::EndGameNames()};
}

void BouncingMusicDotManager::Init(int age, bool endGame) {
  _endGame = endGame;
  const Settings& s = _settings;
  _loadedDotClips =
      endGame ? std::vector(1, LoadSounds(s.dotsSoundsEndGame.ClipNames)) : Load(s.dotsSounds);
  _loadedLotus = endGame ? _loadedDotClips
                         : Load(ForStage(age, s.lotusTonesBaby, s.lotusTonesYoung,
                                         s.lotusTonesGrown, s.lotusTonesOld));
}

BouncingMusicDot& BouncingMusicDotManager::CreateDot(Vec3 position, bool special) {
  const auto build = [&](SceneObject& dot) {
    dot.SetPosition(position);
    (special ? _settings.bouncingDotSpecial : _settings.bouncingDot)(dot);
  };
  return *Object().Instantiate("Dot", build).Get<BouncingMusicDot>();
}

void BouncingMusicDotManager::SetBouncingDotHeading(BouncingMusicDot& dot, Vec2 heading) {
  // The pitch is read from where the dot shows now, so it must already be in place.
  const Vec2 screenPoint = pond_touch::View().WorldToScreenPoint(dot.Object().Position());
  Bounce(dot, {.StartPitch = PitchAt(screenPoint)}, heading);
}

void BouncingMusicDotManager::Update() {
  if (!Enabled) return;
  for (const Touch& touch : Input::Touches()) {
    if (DropsDot(touch)) AttemptHit(touch);
  }
}

bool BouncingMusicDotManager::DropsDot(const Touch& touch) const {
  if (touch.Phase != TouchPhase::Moved) return touch.Phase == TouchPhase::Began;
  // A moving finger is measured from its last recorded drop, and without one it makes no dot. By
  // default, a move of 60 pixels drops nothing after 0.1 s but does after 0.3 s.
  const auto last = _lastDrops.find(touch.FingerId);
  return last != _lastDrops.end() && Time::Precise() - last->second.Time > _settings.minHoldTime &&
         glm::distance(touch.Position, last->second.Position) >= _settings.minHoldDistance;
}

void BouncingMusicDotManager::AttemptHit(const Touch& touch) {
  const auto hit = pond_touch::Hit(touch.Position);
  if (!hit) return;
  const bool onLotus = hit->Object->Tag == pond_touch::LOTUS_TAG;
  if (!onLotus && hit->Object->Tag != pond_touch::WATER_TAG) return;

  Lotus* lotus = hit->Object->Get<Lotus>();
  if (lotus) lotus->Nod();
  _lastDrops[touch.FingerId] = {touch.Position, Time::Precise()};
  BirdCore::Haptics().Trigger(HapticKind::ImpactLight);
  Bounce(CreateDot(hit->Point, false), {PitchAt(touch.Position), onLotus, lotus ? lotus->Index : 0},
         std::nullopt);
}

float BouncingMusicDotManager::PitchAt(Vec2 screenPoint) const {
  const Rect& range = _settings.pondRange;
  const Vec2 point = screenPoint / Screen::Size();
  // Outside the range the pitch is 0, which picks the first group. Inside the default one, x = 540
  // on a screen 1080 wide gives 0.5.
  return range.Contains(point) ? InverseLerp(range.Min.x, range.Max.x, point.x) : 0;
}

// The origin is taken by value, as the routine outlives the call that starts it. The landings are
// subscribed to before the dot sets off, so that none is missed.
Routine BouncingMusicDotManager::Bounce(Ref<BouncingMusicDot> dot, BouncingMusicDot::Origin origin,
                                        std::optional<Vec2> heading) {
  PlayNote(-1, origin);
  dot->EventTouchedSurface.Subscribe(*this, &BouncingMusicDotManager::PlayNote);
  co_await dot->StartBouncing(origin, heading);
  dot->Object().Destroy();
}

void BouncingMusicDotManager::PlayNote(int hops, const BouncingMusicDot::Origin& origin) {
  const std::vector<AudioClips>& groups = origin.OnLotus ? _loadedLotus : _loadedDotClips;
  if (groups.empty()) return;
  const int last = static_cast<int>(groups.size()) - 1;
  // The pitch is rounded to a group: with five, 0.6 gives 4 * 0.6 = 2.4, so group 2. The end game
  // has a single group, and the clamp brings any leaf's index down to it.
  const int group = origin.OnLotus ? origin.LotusIndex : std::lrint(last * origin.StartPitch);
  const AudioClips& clips = groups[std::clamp(group, 0, last)];
  if (clips.empty()) return;

  const bool inOrder = origin.OnLotus || _endGame ? _settings.lotusScale : _settings.scale;
  // Played in order, the notes step down from the last clip and wrap round: of five, hops of -1
  // (the drop itself), 0 and 4 play clips 4, 3 and 4.
  PlaySound(inOrder ? clips[clips.size() - 1 - (hops + 1) % clips.size()] : GetRandomClip(clips),
            origin.OnLotus ? _settings.lotusVolume : 1);
}

}  // namespace perch
