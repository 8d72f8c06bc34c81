#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/ui/ui.h"
#include "scenes/leaf/leaf.h"
#include "screens/screen_position.h"

// The workshop is the main scene with one bench set up in it at a time. Its words are for
// developers, and English in any language.
namespace perch::workshop {

// A bench while it is being built. All that it adds under `World` and `Canvas` wakes once the
// camera has come to its screen.
struct Bench {
  // Adds a button to the row above the bench's label.
  Button& AddTool(const std::string& caption, std::function<void()> action) const;
  // For a bench that needs the foot of the screen.
  void MoveToolsToTop() const;
  // Adds a sheet of paper, 1010 by 1020, in the upper part of a canvas.
  static SceneObject& AddCard(SceneObject& canvas);

  Leaf& Scene;
  SceneObject& World;
  SceneObject& Canvas;
  SceneObject& Tools;
};

struct BenchPlan {
  const char* Name;
  const char* Hint;
  ScreenPosition Screen;
  void (*Build)(Bench&);
};

std::span<const BenchPlan> Benches();
// The piece that the workshop adds to the main scene: the bench that was chosen, or else the menu.
void BuildOpenBench(Leaf& leaf);

// In motion_benches.cpp.
void BuildWalk(Bench& bench);
void BuildCameraTricks(Bench& bench);
void BuildLotusSpiral(Bench& bench);
void BuildFloaties(Bench& bench);
// In sound_benches.cpp.
void BuildFirstSong(Bench& bench);
void BuildKeys(Bench& bench);
void BuildPads(Bench& bench);
void BuildScales(Bench& bench);
void BuildWaterfallVoices(Bench& bench);
void BuildChimes(Bench& bench);
// In tool_benches.cpp.
void BuildTalks(Bench& bench);
void BuildOverlays(Bench& bench);
void BuildOddments(Bench& bench);
void BuildPeeling(Bench& bench);
// In bird_bench.cpp and easel_bench.cpp.
void BuildRehearsal(Bench& bench);
void BuildEasel(Bench& bench);

}  // namespace perch::workshop
