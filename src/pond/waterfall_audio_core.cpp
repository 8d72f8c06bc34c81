/*
 * Passes one on/off switch to the pads, the dots and the waterfall, and runs the bird's song on a
 * countdown. Awake ties singing to the loader's events, and Init starts a load of the pads that
 * finishes later. ToggleEnabled can come before that load is done, so _toysOn remembers the wish
 * and LoadPads applies it.
 */
#include "pond/waterfall_audio_core.h"

#include "audio/bird_song.h"
#include "core/bird_core.h"
#include "engine/math/random.h"
#include "mind/bird_memory.h"
#include "mind/memory_save_load.h"
#include "pond/bouncing_music_dot_manager.h"
#include "pond/lilipad_simple.h"
#include "pond/music_elements_loader.h"
#include "pond/theremin.h"

namespace perch {

WaterfallAudioCore::WaterfallAudioCore(Settings settings, Parts parts)
    : _settings(settings), _parts(std::move(parts)) {}

void WaterfallAudioCore::Awake() {
  MusicElementsLoader& loader = *_parts.Loader;
  loader.EventCombinationReached.Subscribe(*this, &WaterfallAudioCore::SingIfAllowed);
  loader.EventReadyForPlant.Subscribe(*this, [this] { EventBirdStartedSinging.Raise(); });
  loader.EnoughPadsOnForASong.Subscribe(*this, [this] {
    // A song under way keeps its countdown here, whereas a reached combination draws a new length
    // even in mid-song.
    if (!_singing) SingIfAllowed();
  });
}

void WaterfallAudioCore::Init(const BirdMemory& memory) {
  const bool dead = MemorySaveLoad::BirdIsDead();
  _noSingingAllowed = dead;
  _birdSong = Object().Root().GetInChildren<BirdSong>();
  _parts.BouncingDots->Init(memory.AgeStage(), dead);
  LoadPads(memory.AgeStage());
}

Routine WaterfallAudioCore::LoadPads(int ageStage) {
  _lilipads = co_await _parts.Loader->LoadElements(ageStage);
  // A scene that opens on the waterfall switches the toys on before the pads are there.
  if (!_toysOn) co_return;
  for (const auto& pad : _lilipads) pad->ToggleEnabled(true);
}

void WaterfallAudioCore::ToggleEnabled(bool enabled) {
  _toysOn = enabled;
  _singing = false;
  // Switching off stops the song in any case; switching on leaves it alone when singing is barred.
  if (_birdSong && (!_noSingingAllowed || !enabled)) _birdSong->StopSinging(true);
  _parts.BouncingDots->Enabled = enabled;
  for (const auto& pad : _lilipads) pad->ToggleEnabled(enabled);
  _parts.Instrument->SetEnabled(enabled);
}

void WaterfallAudioCore::SingIfAllowed() {
  // Trailer mode overrides both bars, the ban on singing and the toys being off.
  if (!BirdCore::Get().TrailerMode && (_noSingingAllowed || !_toysOn)) return;
  if (_birdSong) _birdSong->StartSinging(true, true, false, false);
  _nextSingTime = Random::Range(_settings.singLengthRange.x, _settings.singLengthRange.y);
  _singing = true;
}

void WaterfallAudioCore::StopSinging() {
  if (_birdSong) _birdSong->StopSinging(false);
  _singing = false;
}

void WaterfallAudioCore::Update() {
  if (_noSingingAllowed || !_toysOn || !_singing) return;
  // The length drawn at the start is used up frame by frame, and only while the toys are on.
  _nextSingTime -= Time::Delta();
  if (_nextSingTime <= 0) StopSinging();
}

}  // namespace perch
