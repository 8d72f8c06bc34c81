#pragma once

#include <span>
#include <string>

#include "engine/render/forward.h"
#include "engine/scene/scene_object.h"

namespace perch {

class BirdBehaviour;
class BirdBranchWalk;
class BirdFlight;
class BirdHalo;
class BirdMovement;
class BirdSong;
class BirdTalking;
class BirdTickler;
class CharacterBlink;
class MainUIAudio;
class WalkableBranch;

// The world direction that the bird's beak points in.
enum class BirdFacing { MinusX, PlusX };

struct BirdOptions {
  // Where it stands at first. It may be null, as long as the bird is given one before it walks.
  WalkableBranch* perch = nullptr;
  BirdFacing facing = BirdFacing::MinusX;
  // At 1 it is 1.46 units tall.
  float scale = 1;
  // The bird takes the 40 orders from here up, and its sparkles, tears and snores lie at the other.
  int sortingOrder = 0;
  int effectsOrder = 300;
  // A "Sprite" material; empty for one of its own.
  MaterialPtr material;
  // For the sounds of sleeping and eating; may be null.
  MainUIAudio* audio = nullptr;
};

// A built bird. It stands still until the scene calls Movement->Init().
struct Bird {
  // All that belongs to it, the feet and the effects too. Destroy this when the bird is dead.
  SceneObject* Holder = nullptr;
  // The body, whose origin is the point between the feet. Its components are on it.
  SceneObject* Body = nullptr;
  SceneObject* Head = nullptr;
  BirdBehaviour* Behaviour = nullptr;
  BirdMovement* Movement = nullptr;
  BirdBranchWalk* Walk = nullptr;
  BirdFlight* Flight = nullptr;
  BirdTalking* Talking = nullptr;
  BirdSong* Song = nullptr;
  BirdTickler* Tickler = nullptr;
  CharacterBlink* Eyes = nullptr;
  BirdHalo* Halo = nullptr;
  // The blushing cheek: clear, on an inactive object.
  SpriteRenderer* Blush = nullptr;
  MaterialPtr Material;
};

// The parent must be neither turned nor scaled.
Bird AddBird(SceneObject& parent, const BirdOptions& options);

// A branch for a bird of that scale. The points are the Bezier curve of its top edge in the
// parent's space, from the bird's tail to its beak.
WalkableBranch& AddPerch(SceneObject& parent, std::string name, std::span<const Vec3> points,
                         float birdScale = 1);

}  // namespace perch
