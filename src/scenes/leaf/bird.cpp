/*
 * Sets up the main scene's sounds, perches and bird, and stores them in the Leaf for the other
 * builders. The steps depend on one another: the bird needs the main perch and the audio, and the
 * position manager needs the bird's body. The kit has to be ready beforehand, as the bird's
 * material joins its night fade and its colours.
 */
#include "scenes/bird/bird.h"

#include "audio/main_ui_audio.h"
#include "body/bird_position_manager.h"
#include "body/walkable_branch.h"
#include "engine/render/material.h"
#include "pond/edge_replacement.h"
#include "scenes/leaf/leaf.h"

namespace perch {

void BuildBird(Leaf& leaf) {
  leaf.Audio = &leaf.Root.AddChild("Sounds").Add<MainUIAudio>();

  // The perches and the bird belong to no screen's group, since it flies between them.
  SceneObject& perches = leaf.Root.AddChild("Perches");
  WalkableBranch& mainPerch = AddPerch(perches, "Main", stage::MAIN_PERCH);

  leaf.Bird = AddBird(leaf.Root, {.perch = &mainPerch,
                                  .sortingOrder = stage::order::BIRD,
                                  .effectsOrder = stage::order::EFFECTS,
                                  .material = {},
                                  .audio = leaf.Audio});
  leaf.Kit.FollowNight(leaf.Bird.Material, 0.25f);
  leaf.Kit.Colours().BirdMats.push_back(leaf.Bird.Material);
  leaf.Bird.Material->SetTag(EdgeReplacement::TAG);

  // The waterfall perch has a scale of its own, while the main and front ones keep AddPerch's
  // default.
  leaf.BirdPositions = &perches.Add<BirdPositionManager>(
      BirdPositionManager::Settings{},
      BirdPositionManager::Parts{
          .bird = leaf.Bird.Body,
          .defaultBranch = mainPerch,
          .leftBranch =
              AddPerch(perches, "Waterfall", stage::WATERFALL_PERCH, stage::WATERFALL_BIRD_SCALE),
          .frontSmallerBranch = AddPerch(perches, "Front", stage::FRONT_PERCH),
          .colours = leaf.Kit.Colours()});
}

}  // namespace perch
