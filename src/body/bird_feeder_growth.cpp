/*
 * Gathers the spots where fruit can hang and fills those that are due. Init collects the spots,
 * then GrowFruits either spreads out the first crop's picked times or grows fruit from the save. A
 * spot's index ties it all together: saved fruit, picked time, delay, crop and glitter go by it.
 * Ripening is a comparison of the saved picked time with the game clock, so a spot needs no object
 * until its fruit is due.
 */
#include <numeric>

#include "body/bird_feeder.h"
#include "body/fruit.h"
#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "core/save/save_load.h"
#include "core/time/game_clock.h"
#include "core/util/list_extentions.h"
#include "engine/render/camera.h"
#include "mind/bird_memory.h"
#include "mind/memory_save_load.h"
#include "pond/slow_sine_rotate.h"
#include "screens/custom_layout_config.h"

namespace perch {
namespace {

// The first crop ripens one fruit at a time, from six hours after the waterfall is first seen.
constexpr int FIRST_CROP_HEAD_START = 18;
constexpr int FIRST_CROP_HOURS_APART = 5;
constexpr float DELAY_PER_SPOT = 0.18f;
constexpr float HEAVY_SIZE = 1.1f;

}  // namespace

void BirdFeeder::Init(const BirdMemory& memory) {
  _positions = _settings.fruitPositions;
  for (const auto& [platform, positions] : _settings.platformPositions) {
    if (platform != CustomLayoutConfig::Get().GetPlatform()) continue;
    // The platform's own spots go after the shared ones, so a shared spot keeps its index, and
    // with it its saved fruit, whatever the platform.
    _positions.insert(_positions.end(), positions.begin(), positions.end());
  }
  GrowFruits(memory);
}

void BirdFeeder::GrowFruits(const BirdMemory& memory) {
  if (MemorySaveLoad::BirdIsDead() || MemorySaveLoad::LastDay()) return;
  if (memory.SeenWaterfall) {
    SetupFruitSpots();
  } else {
    StaggerSpots();
  }
}

// The shuffled spots get picked times 18, 13, 8 and 3 hours ago, and a fifth gets 2 hours from
// now. Until the waterfall is seen each call writes them anew, so the wait starts over.
void BirdFeeder::StaggerSpots() const {
  std::vector<int> spots(_positions.size());
  std::iota(spots.begin(), spots.end(), 0);
  ListExtentions::Shuffle(spots);
  DateTime picked = GameClock::Now().AddHours(-FIRST_CROP_HEAD_START);
  for (const int spot : spots) {
    SaveLoad::SetFruitPickedTime(spot, picked);
    picked = picked.AddHours(FIRST_CROP_HOURS_APART);
  }
}

void BirdFeeder::SetupFruitSpots() {
  const std::vector<FruitInfo> stored = SaveLoad::GetPlantedFruits();
  for (int spot = 0; spot < std::ssize(_positions); ++spot) {
    // A stored type outside the list of fruits counts as no fruit, since GrowFruit indexes that
    // list with it.
    const auto grown = std::ranges::find_if(stored, [&](FruitInfo info) {
      return info.Position == spot && info.Type >= 0 && info.Type < std::ssize(_settings.fruits);
    });
    if (grown != stored.end()) {
      GrowFruit(*grown);
    } else if (!SaveLoad::HasFruitPickedTime(spot)) {
      // A spot without a history starts its wait now instead of bearing fruit at once.
      SaveLoad::SetFruitPickedTime(spot, GameClock::Now());
    } else if (IsDue(spot)) {
      const int type = RandomType();
      GrowFruit({type, spot});
      // Saved so that the next setup finds this fruit instead of drawing a new type.
      SaveLoad::SetFruitGrown(type, spot);
    }
  }
}

bool BirdFeeder::IsDue(int spot) const {
  const auto& offsets = _settings.growthOffsets;
  // Spots past the end of the offsets share the last one: with 3 offsets, spot 7 uses entry 2. The
  // list needs at least one entry.
  const int hours = MIN_GROWTH_TIME + offsets[std::min<size_t>(spot, offsets.size() - 1)];
  return GameClock::Now() > SaveLoad::GetLastFruitPickedTime(spot).AddHours(hours);
}

int BirdFeeder::RandomType() const {
  return static_cast<int>(Random::Index(_settings.fruits.size()));
}

// Ignores the picked times and leaves the save as it is.
void BirdFeeder::GrowAllFruits() {
  for (int spot = 0; spot < std::ssize(_positions); ++spot) GrowFruit({RandomType(), spot});
}

void BirdFeeder::GrowFruit(FruitInfo info) {
  const SceneObject& spot = *_positions[info.Position];
  // The spot's scale holds settings: x sizes the fruit, y its held size, and z goes to
  // Fruit::Init. On a prefab of scale 1, x 1.2 and y 1.5 give a heavy fruit, held at 1.8 from
  // MAIN_SCREEN_SPOTS on.
  const Vec3 tuning = spot.LocalScale();
  SceneObject& object = Object().Instantiate("Fruit", _settings.fruits[info.Type]);
  object.SetPosition(spot.Position()).SetRotation(spot.Rotation());
  object.SetLocalScale(object.LocalScale() * tuning.x);

  Fruit& fruit = *object.Get<Fruit>();
  const float heldScale =
      info.Position < MAIN_SCREEN_SPOTS ? fruit.MaximisedSize() : object.LocalScale().x * tuning.y;
  const float delay = static_cast<float>(info.Position) * DELAY_PER_SPOT;
  fruit.Init(BirdCore::Get().GetCameraCore().GetCamera(), _partners.drawingCamera,
             *_partners.birdHead, info, heldScale, tuning.z, delay);
  fruit.SetHeavy(tuning.x > HEAVY_SIZE);
  Listen(fruit);
  if (auto* rocking = object.Get<SlowSineRotate>()) rocking->Delay = delay;
  AddGlitter(fruit, delay);

  Crop& crop = CropOf(info.Position);
  crop.spots.push_back(info.Position);
  crop.soundSpot = info.Position;
}

Routine BirdFeeder::AddGlitter(Ref<Fruit> fruit, float delay) {
  co_await Seconds(delay);
  if (!fruit || !_settings.sparkles) co_return;
  // A quick finger can have the fruit off before its glitter is due.
  const int spot = fruit->Info().Position;
  if (!ListExtentions::Contains(CropOf(spot).spots, spot)) co_return;

  const Vec3 offset =
      spot < MAIN_SCREEN_SPOTS ? _settings.sparkleOffset : _settings.sparkleOffsetRight;
  SceneObject& glitter = Object().Instantiate("Glitter", _settings.sparkles);
  glitter.SetPosition(fruit->Object().Position() + offset);
  glitter.SetLocalScale(glitter.LocalScale() * _positions[spot]->LocalScale().x);
  _sparkleLookup[spot] = glitter;
}

}  // namespace perch
