/*
 * Builds the pads and leaves for a life stage, then turns pad events into two outcomes: a song
 * from the bird or a seed that rises. Both run on countdowns that are stopped before they are set
 * again, so repeated events leave one pending. The lilypad effect and the floaty puzzle share one
 * handler for success, which leads through RevealSeed to the gardener.
 */
#include "pond/music_elements_loader.h"

#include "activities/garden/seed_manager.h"
#include "audio/game_mixer.h"
#include "audio/pond_notes.h"
#include "core/bird_core.h"
#include "engine/math/random.h"
#include "mind/bird_memory.h"
#include "mind/memory_save_load.h"
#include "pond/lilipad_simple.h"
#include "pond/lilypad_floaty_distributor.h"
#include "pond/waterfall_lilypad_effect.h"
#include "pond/waterfall_shrub_gardener.h"

namespace perch {
namespace {

constexpr int PADS_FOR_A_SONG = 3;

bool SeedLeftToday() {
  // A reload drops the memory a moment before the scene closes.
  const auto& memory = BirdCore::Get().Memory;
  // The null check comes first, because the later tests read through the memory.
  return memory && !memory->SangToday() && !SeedManager::GetLockedSeeds().empty();
}

}  // namespace

MusicElementsLoader::MusicElementsLoader(Settings settings, Parts parts)
    : _settings(std::move(settings)), _parts(std::move(parts)) {}

void MusicElementsLoader::Awake() {
  using Self = MusicElementsLoader;
  _parts.LilypadEffect->EventAllOpened.Subscribe(*this, &Self::FloatyCombinationReached);
  LilypadFloatyDistributor& puzzle = *_parts.FloatyDistributor;
  puzzle.EventCombinationReached.Subscribe(*this, &Self::FloatyCombinationReached);
  puzzle.EventCombinationNotReached.Subscribe(*this, &Self::FloatyCombinationLost);
}

bool MusicElementsLoader::PlantIsAvailable() {
  // Debug mode skips both the seed and the life checks.
  return BirdCore::Get().DebugMode || (SeedLeftToday() && !MemorySaveLoad::BirdIsDead());
}

Promise<MusicElementsLoader::Pads> MusicElementsLoader::LoadElements(int ageStage) {
  if (MemorySaveLoad::BirdIsDead()) co_return Pads();
  // The screen's shape has settled by then.
  co_await EndOfFrame();
  co_await EndOfFrame();
  // A stage of 0 or 7 is built as stage 1, so the builders below get a value from 1 to 4.
  if (ageStage < 1 || ageStage > 4) ageStage = 1;
  const Platform platform = CustomLayoutConfig::Get().GetPlatform();
  BuildLilypads(ageStage, platform);
  _parts.LotusHolder->Instantiate("Lotus Leaves", [&](SceneObject& leaves) {
    _settings.lotusLeaves(leaves, ageStage, platform);
  });
  co_return _lilipads;
}

void MusicElementsLoader::BuildLilypads(int ageStage, Platform platform) {
  const SceneObject& pond = _parts.LilypadHolder->Instantiate(
      "Lily Pads", [&](SceneObject& pads) { _settings.lilypads(pads, ageStage, platform); });
  _lilipads.clear();
  // The index counts children that are not pads too: a pad that is the second child takes the
  // second loop even if the first child is no pad.
  for (size_t i = 0; i < pond.ChildCount(); ++i) {
    auto* pad = pond.Child(i).Get<LilipadSimple>();
    if (!pad) continue;
    pad->Init(GetClipForAge(ageStage, GetSetForLilipad(i)), *_parts.Ripples);
    pad->EventLilypadSwitched.Subscribe(*this, &MusicElementsLoader::PadSwitch);
    _lilipads.emplace_back(pad);
  }
  _parts.LilypadEffect->SetLilypads(_lilipads, !PlantIsAvailable());
  // With a seed to come, the bird saves its song for that.
  _couldSing = !SeedLeftToday();
}

const AudioClip* MusicElementsLoader::GetClipForAge(int age, const AudioSet& set) {
  return Sound(
      ForStage(age, set.BabyClipName, set.YoungClipName, set.GrownClipName, set.OldClipName));
}

const MusicElementsLoader::AudioSet& MusicElementsLoader::GetSetForLilipad(size_t index) const {
  // With five loops, the pad at index 5 and those after it fall back to loop 0.
  return _settings.padClips[index < PAD_LOOPS ? index : 0];
}

std::array<MusicElementsLoader::AudioSet, MusicElementsLoader::PAD_LOOPS>
MusicElementsLoader::BakedPadClips() {
  std::array<AudioSet, PAD_LOOPS> sets;
  for (int pad = 0; pad < PAD_LOOPS; ++pad) {
    // Stages are numbered from 1 but pads from 0.
    sets[pad] = {pond_notes::PadLoopName(1, pad), pond_notes::PadLoopName(2, pad),
                 pond_notes::PadLoopName(3, pad), pond_notes::PadLoopName(4, pad)};
  }
  return sets;
}

void MusicElementsLoader::PadSwitch(LilipadSimple&, bool turnedOn) {
  if (!turnedOn || !_couldSing) return;
  // A new tap calls off the pending song. If three pads played, two were silenced and one came
  // back on, just two play now and no new countdown starts. Switching a pad off returns earlier
  // and leaves the countdown running.
  _singCountdown.Stop();
  const auto playing = std::ranges::count_if(_lilipads, [](const auto& pad) { return pad->On(); });
  if (playing < PADS_FOR_A_SONG) return;
  _singCountdown = After(*this, Random::Range(3.f, 7.f), [this] { EnoughPadsOnForASong.Raise(); });
}

// The gardener is told at once, but the seed waits for COMBINATION_WAIT_TIME, during which a lost
// combination can still cancel it.
void MusicElementsLoader::FloatyCombinationReached() {
  _parts.ShrubGardener->SeedRaised();
  _revealCountdown.Stop();
  _revealCountdown = After(*this, COMBINATION_WAIT_TIME, [this] {
    // This is not awaited, so the event below does not wait for the seed to finish rising.
    RevealSeed();
    EventCombinationReached.Raise();
  });
}

void MusicElementsLoader::FloatyCombinationLost() {
  _revealCountdown.Stop();
  // StopPlaying is not a tap, so it raises no switch event that would come back to the puzzle as
  // another mistake.
  for (const auto& pad : _lilipads) pad->StopPlaying();
}

Routine MusicElementsLoader::RevealSeed() {
  co_await _parts.LilypadEffect->RevealSeed();
  // The position is read after the reveal has finished, so the plant is unlocked where the seed
  // has come to rest.
  _parts.ShrubGardener->UnlockNextSeed(_parts.LilypadEffect->GetSeedPos());
  EventReadyForPlant.Raise();
}

}  // namespace perch
