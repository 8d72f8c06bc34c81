#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/ref.h"
#include "engine/render/forward.h"
#include "engine/scene/scene_object.h"
#include "pond/leaf_colour_handler.h"

namespace perch {

class LeavesTapper;
class TapSway;

// What every outdoor scene is dressed with: paints that follow the bird's life stage, moonlight at
// night, and plants that sway and answer a finger. Keep one for the length of a scene's builder.
class SceneryKit {
public:
  // How a plant moves: a leaf flutters, a frond nods, and a reed barely bends.
  enum class Sway { Leaf, Frond, Reed };
  enum class Hours { DayAndNight, AlwaysDay };

  // Puts the components that keep all this going on a new child of the scene.
  explicit SceneryKit(SceneObject& scene, Hours hours = Hours::DayAndNight);

  // The material for drawings in full colour.
  const MaterialPtr& Flat() const { return _flat; }
  // The material for masks, such as those under "leaves/", in a paint of the seasons' palettes.
  const MaterialPtr& Painted(const std::string& paint);
  // Gives any material the colours of that paint in each season.
  void FollowSeasons(const MaterialPtr& material, std::string_view paint);
  // Lets night fall on a material whose shader has "_Moonlight", fully at a strength of 1.
  void FollowNight(const MaterialPtr& material, float strength = 1);
  void ShowOnlyIn(SceneObject& object, std::vector<AgeGroup> ages);
  // Makes the sprite's object sway about its pivot. Call it once the object is turned as it should
  // rest.
  TapSway& MakeSway(SpriteRenderer& plant, Sway sway);
  // Call it last: gives all of the above the season of the bird's saved age.
  void ApplySeason();

  LeafColourHandler& Colours() const { return _colours; }
  LeavesTapper& Tapper() const { return _tapper; }
  const std::vector<Ref<TapSway>>& Leaves() const { return _leaves; }

private:
  Hours _hours;
  SceneObject& _object;
  LeafColourHandler& _colours;
  LeavesTapper& _tapper;
  MaterialPtr _flat;
  std::map<std::string, MaterialPtr> _painted;
  std::vector<Ref<TapSway>> _leaves;
};

}  // namespace perch
