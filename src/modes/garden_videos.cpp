/*
 * Waits a frame, takes the stage, moves the bird's words down and, a second later, runs the
 * Perform that the derived script gives; destroying the component puts the words back at the local
 * origin.
 */
#include "modes/garden_videos.h"

#include "activities/garden/garden_scene.h"
#include "speech/bird_dialogue.h"

namespace perch {

GardenVideo::GardenVideo(GardenScene& garden) : _garden(garden) {}

Routine GardenVideo::Play() {
  co_await EndOfFrame();
  TakeTheStage();
  _birdDialogue->Object().SetLocalPosition({0, -240, 0});
  co_await Seconds(1);
  co_await Perform();
}

void GardenVideo::OnDestroy() {
  if (_birdDialogue) _birdDialogue->Object().SetLocalPosition({});
}

Promise<> TrailerGardenLogic::Perform() { return _garden->StartPlantingSequence(); }

Promise<> QuillowGardenLogic::Perform() {
  co_await PlayDialogueNode("QuillowGardenIntro");
  // Not awaited, so the bird talks over the planting.
  PlayDialogueNode("QuillowPlanting");
  co_await _garden->StartPlantingSequence();
  co_await PlayDialogueNode("QuillowPlanted");
  co_await WaitFor(3);
  co_await PlayDialogueNode("QuillowBeautiful");
}

}  // namespace perch
