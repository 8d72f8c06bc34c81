/*
 * Gives audio tests a running app, an empty scene and the mixer, with helpers to add sounds and
 * list what is playing.
 */
#pragma once

#include <gmock/gmock.h>

#include "audio/game_mixer.h"
#include "engine/app.h"
#include "engine/audio/audio_recorder.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"
#include "support/listening.h"

namespace perch {

struct SoundFixture : testing::Test {
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return scene.AddChild("Sound").Add<T>(std::forward<Args>(args)...);
  }

  // The clips that are playing, oldest first, by their names under "Audio/" + prefix.
  std::vector<std::string> Playing(const std::string& prefix = "") {
    std::vector<std::string> names;
    for (const AudioSource* source : app.Get<AudioSystem>().Playing()) {
      const std::string& name = source->Clip()->Name;
      // With the prefix "poem/chord_", "Audio/poem/chord_1" becomes "1"; the 6 is the length of
      // "Audio/".
      if (name.starts_with("Audio/" + prefix)) names.push_back(name.substr(6 + prefix.size()));
    }
    return names;
  }

  // Declared first because members are built in order, and the two below look up current objects.
  App app;
  SceneObject& scene = World::Current().AddScene("Test");
  GameMixer& mixer = GameMixer::Current();
};

}  // namespace perch
