#pragma once

#include "activities/poetry/poem.h"
#include "mind/abstract_convo.h"

namespace perch {

class BirdSong;
class InputOption;
class MainUIAudio;

// Writes a poem with the player. The bird shows it with one line missing, the player types that
// line, and the bird sings the whole to the tune of its age. The book of poems uses the recital.
class PoetryConvo : public AbstractConvo {
public:
  // Seconds that a recited poem stays up.
  static constexpr float POEM_APPRECIATION_TIME = 3;

  // The effects are an object with a particle system. The book of poems has no sound bank.
  void Init(Template poetryEffects, MainUIAudio* audio, BirdSong* birdSong);

  std::string GetNextPoemNode() const;
  Promise<> StartFirstPoemIfNotAlready(std::string poem);
  // With no introduction given, the bird picks one.
  Promise<> FullPoetrySequence(std::string poem, std::string introduction = "");
  Promise<> FinalPoetrySequence();
  // The age counts the stages of life from 0.
  Promise<> ReciteCompletedPoem(Poem poem, int age, bool inPoetryScene);

  // With no position, the sparkles appear where their template puts them.
  void PlayEffects(std::optional<Vec3> position = std::nullopt);
  void StopEffects();

  Promise<> IntroDialogue();
  Promise<> TrailerConvo() { return PlayDialogueNode("TrailerWritePoems"); }
  // Breaks off a poem, just before the game reloads.
  void Clear();

  // From the introduction until the bird is back on its branch.
  bool InPoem = false;

private:
  Promise<> PoemSequence(std::string poem, std::string introduction, bool finalPoem);
  Promise<std::string> WriteLine(std::string poem, bool finalPoem);
  Promise<std::string> AskForLine(Poem draft, bool finalPoem);

  Template _poetryEffects;
  Ref<SceneObject> _activePoetryEffects;
  Ref<MainUIAudio> _audio;
  Ref<BirdSong> _birdSong;
  Ref<InputOption> _inputOption;
};

}  // namespace perch
