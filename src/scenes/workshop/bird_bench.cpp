// The bench for what the bird can do, but is never asked to in the game.

#include "audio/bird_song.h"
#include "body/bird_behaviour.h"
#include "body/bird_flight.h"
#include "core/bird_core.h"
#include "dialogue/dialogue_runner.h"
#include "dialogue/dialogue_scripts.h"
#include "dialogue/dialogue_start_point.h"
#include "engine/math/random.h"
#include "pond/leaf_colour_handler.h"
#include "scenes/shared/paper.h"
#include "scenes/workshop/bench.h"
#include "speech/json_helper.h"

namespace perch::workshop {
namespace {

// Flies up one side, over the top and down the other, back to where the bird was. Both references
// must outlast the flight, as they are used again after it.
Routine FlyLoop(BirdFlight& flight, BirdBehaviour& behaviour) {
  const Vec3 home = flight.Object().Position();
  std::vector<Vec3> loop = {home + Vec3(-0.4f, 0.5f, 0), home + Vec3(0, 0.9f, 0),
                            home + Vec3(0.4f, 0.5f, 0), home};
  // Hopping stops before the flight and resumes after the bird has settled at its new position, so
  // the two never move it at once.
  behaviour.CancelHop();
  behaviour.PauseHopping();
  co_await flight.FlyAlongPath(std::move(loop), 2.4f);
  behaviour.SnapToNewPosition(0.5f);
  behaviour.UnpauseHopping();
}

// The list stays empty until a variable first changes, and is then written out afresh at every
// update.
void AddVariableList(Bench& bench) {
  ExampleVariableStorage& store = BirdCore::Get().GetDialogueRunner().Value()->Variables();
  TextLabel& list = ui::AddLabel(bench.Canvas, "Variables", {{70, -70}, {900, 120}, ui::TOP}, "",
                                 {.size = 24}, paper::CREAM);
  store.EventVariableUpdated.Subscribe(
      list, [&](const auto&, const auto&) { list.SetText(store.DebugText()); });
}

}  // namespace

// The tools capture the bird's parts themselves, because the Bench is a local of its caller and is
// gone by the first click.
void BuildRehearsal(Bench& bench) {
  const Bird& bird = bench.Scene.Bird;
  bench.World.Add<DefaultBirdColourScene>(*bench.Scene.Root.GetInChildren<LeafColourHandler>(true));

  bench.AddTool("Loop", [&flight = *bird.Flight, &behaviour = *bird.Behaviour] {
    // A press in mid-air is ignored, or a second loop would take that point for its home.
    if (!flight.InTheAir()) FlyLoop(flight, behaviour);
  });
  bench.AddTool("Next note", [&song = *bird.Song] {
    // The first press starts the song and advances it too, while later ones just advance it.
    if (!song.Singing()) song.StartSingingSingularNote();
    song.AdvanceSongNote();
  });
  bench.AddTool("Hush", [&song = *bird.Song] { song.StopSinging(true); });

  // Asleep from the start, so that no talk begins before a node is chosen.
  auto& start = bench.World.AddChild("Start point").SetActive(false).Add<DialogueStartPoint>("");
  bench.AddTool("Any talk", [&start] {
    start.StartNode = Random::Pick(JsonHelper::JsonParser::GetNodeTitlesWithTags(
        DialogueScripts::Text(DialogueScripts::TALKS), {"Demo"}));
    // Switching off first makes a repeated press work, since waking an object that is already
    // awake changes nothing.
    start.Object().SetActive(false).SetActive(true);
  });
  // Every effect, a blush, a silence that answers and a typed name, in one short node.
  bench.AddTool("Every effect", [&start] {
    start.StartNode = "Rehearsal";
    start.Object().SetActive(false).SetActive(true);
  });
  AddVariableList(bench);
}

}  // namespace perch::workshop
