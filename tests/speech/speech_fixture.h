#pragma once

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "engine/ui/text_label.h"
#include "scenes/shared/speech.h"
#include "speech/bird_dialogue.h"
#include "speech/text_effects_player.h"
#include "support/test_game.h"

namespace perch {

// The speech canvas by itself, with no bird and no script behind it.
class SpeechFixture : public testing::Test {
protected:
  // Game seconds until the promise resolves.
  float SecondsUntil(const Promise<>& promise) {
    const double start = Time::Precise();
    EXPECT_TRUE(game.RunUntil([&] { return promise.IsResolved(); }, 90));
    return float(Time::Precise() - start);
  }
  void TearDown() override { EXPECT_THAT(game.Logged.Errors, testing::IsEmpty()); }

  TestGame game;
  SceneObject& scene = World::Current().AddScene("Test");
  Speech speech = AddSpeech(scene);
  TextEffectsPlayer& regular = *speech.View.GetBirdText().Get<TextEffectsPlayer>();
  TextEffectsPlayer& bold = *speech.View.GetBoldText().Get<TextEffectsPlayer>();
};

}  // namespace perch
