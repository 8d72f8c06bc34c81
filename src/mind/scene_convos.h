#pragma once

#include "mind/abstract_convo.h"
#include "speech/bird_words.h"
#include "speech/dialogue_config.h"

// What the bird says in the rooms that are scenes of their own. The book of poems has PoetryConvo.
namespace perch {

class ArtGallerySceneConvo : public AbstractConvo {
public:
  Promise<> IntroDialogue() { return PlayDialogueNode(DialogueConfig::ART_GALLERY_INTRO); }
};

class GardenSceneConvo : public AbstractConvo {
public:
  Promise<> IntroDialogue() { return PlayDialogueNode(DialogueConfig::GARDEN_INTRO); }
  Promise<> IntroDialogueComplete() { return PlayDialogueNode(DialogueConfig::GARDEN_INTRO_DONE); }
  Promise<> GardenCompleted() { return PlayDialogueNode(DialogueConfig::GARDEN_COMPLETED); }
  Promise<> PlantInfo() { return PlaySomeBirdWords(BirdWords::Planting); }
  Promise<> TrailerPlantInfo() { return PlayDialogueNode("TrailerPlantFlowers"); }
  // The words on the button that plants the seed.
  LocalisableDialogue GetPlantingString() const { return BirdWords::PlantingChoose(*_memory); }
};

}  // namespace perch
