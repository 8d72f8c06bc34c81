// Turns assets/data/bird/animator.json into the layers of the bird's animation controller.

#include "body/wing_behaviour.h"
#include "engine/assets/assets.h"
#include "scenes/bird/puppet.h"

namespace perch {
namespace {

using Channel = AnimationClip::Channel;

constexpr const char* REST = "Rest";

// How a word of the table moves a bone: the channel takes `base` + `factor` times each key.
struct Mapping {
  std::string_view word;
  Channel channel;
  float base;
  float factor;
};

void AddTracks(AnimationClip& clip, SceneObject& bone, const Data& moves) {
  const Vec3 place = bone.LocalPosition();
  const Mapping mappings[] = {
      {"turn", Channel::RotationX, DeltaAngle(0, bone.LocalEuler().x), 1},
      {"right", Channel::PositionZ, place.z, 1 / Puppet::PIXELS},
      {"down", Channel::PositionY, place.y, -1 / Puppet::PIXELS},
      {"width", Channel::ScaleZ, 0, 1},
      {"height", Channel::ScaleY, 0, 1},
      {"size", Channel::Scale, 0, 1},
  };
  for (const auto& [word, channel, base, factor] : mappings) {
    const Data& given = moves[word];
    if (!given.Exists()) continue;
    const auto keys = given.IsArray() ? given.AsFloats() : std::vector(2, given.AsFloat());
    const float gap = clip.Length / static_cast<float>(keys.size() - 1);
    Curve curve;
    for (const float key : keys) {
      curve.Keys.push_back({gap * static_cast<float>(curve.Keys.size()), base + factor * key});
    }
    clip.Tracks.push_back({bone, channel, std::move(curve)});
  }
}

// Builds one layer, which rests until a state of it is asked for by name.
class LayerBuilder {
public:
  LayerBuilder(const Puppet& puppet, std::shared_ptr<StateBehaviour> wings)
      : _puppet(puppet), _wings(std::move(wings)) {
    Layer.States.push_back({REST, {}, {}});
  }

  // Holds while its flag is set.
  void AddHeld(const Data& row) {
    const float fade = AddState(row, true, 0.25f);
    Link(REST, row.Key(), fade).Flag = row.Key();
    Animator::Transition& back = Link(row.Key(), REST, fade);
    back.Flag = row.Key();
    back.FlagValue = false;
  }

  // Plays once on its trigger.
  void AddOneOff(const Data& row) {
    const float fade = AddState(row, false, 0.1f);
    Link("", row.Key(), fade).Trigger = row.Key();
    Link(row.Key(), REST, fade).AtEnd = true;
  }

  Animator::Layer Layer;

private:
  // Returns the state's fade.
  float AddState(const Data& row, bool loops, float usualFade) {
    Animator::State& state = Layer.States.emplace_back();
    state.Name = row.Key();
    state.Clip.Length = row["length"].AsFloat(1);
    state.Clip.Loops = loops;
    for (const Data& moves : row) {
      if (moves.IsObject()) AddTracks(state.Clip, _puppet[moves.Key()], moves);
    }
    if (row.Has("event")) state.Clip.Events.push_back({Time::STEP, row["event"].AsString()});
    if (row["open"].AsBool()) state.Behaviours.push_back(_wings);
    return row["fade"].AsFloat(usualFade);
  }

  Animator::Transition& Link(std::string from, std::string to, float seconds) {
    Animator::Transition& transition = Layer.Transitions.emplace_back();
    transition.From = std::move(from);
    transition.To = std::move(to);
    transition.Seconds = seconds;
    return transition;
  }

  const Puppet& _puppet;
  std::shared_ptr<StateBehaviour> _wings;
};

}  // namespace

std::vector<Animator::Layer> Puppet::AnimatorLayers(BirdFlight& flight) const {
  const Data& table = Assets::GetData("bird/animator");
  const auto wings = std::make_shared<WingBehaviour>(
      flight, std::vector<Ref<SceneObject>>{(*this)["spread"], (*this)["far-spread"]});

  // A held state has a layer to itself, so that one fades out while the next fades in.
  std::vector<Animator::Layer> layers;
  const auto addEachAlone = [&](const Data& rows) {
    for (const Data& row : rows) {
      LayerBuilder builder(*this, wings);
      builder.AddHeld(row);
      layers.push_back(std::move(builder.Layer));
    }
  };
  addEachAlone(table["moods"]);
  addEachAlone(table["postures"]);
  LayerBuilder gestures(*this, wings);
  for (const Data& row : table["gestures"]) gestures.AddOneOff(row);
  layers.push_back(std::move(gestures.Layer));
  addEachAlone(table["wings"]);
  return layers;
}

}  // namespace perch
