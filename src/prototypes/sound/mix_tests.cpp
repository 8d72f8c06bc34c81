#include "prototypes/sound/mix_tests.h"

#include "audio/audio_core.h"
#include "core/bird_core.h"
#include "pond/theremin.h"

namespace perch {

WaterfallTest::WaterfallTest(Theremin& theremin) : _theremin(theremin) {}

void WaterfallTest::PlayOne() { _theremin->ForceAgeUpdate(0); }
void WaterfallTest::PlayTwo() { _theremin->ForceAgeUpdate(1); }
void WaterfallTest::PlayThree() { _theremin->ForceAgeUpdate(2); }
void WaterfallTest::PlayFour() { _theremin->ForceAgeUpdate(3); }

// Both wait until the rest of the scene has had its say about the mix.
Routine WaterfallTest::SetMix() {
  co_await Frames(3);
  BirdCore::Get().GetAudioCore().ScreenChanged(ScreenPosition::Left);
  PlayOne();
}

Routine SingingTestScene::SetMix() {
  co_await Frames(5);
  BirdCore::Get().GetAudioCore().ScreenChanged(ScreenPosition::PoemReading);
}

}  // namespace perch
