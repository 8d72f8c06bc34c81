#pragma once

#include "core/listeners.h"
#include "engine/scene/component.h"

namespace perch {

class BirdCore;
class LeafSounds;

// Chooses the ambience, and the notes of the leaves, for the bird's stage of life or for the time
// after it.
class SeasonalSounds : public Component, public IDayTimeListener {
public:
  explicit SeasonalSounds(Ref<LeafSounds> leafSounds) : _leafSounds(std::move(leafSounds)) {}

  // The age is the life stage, 1 to 4.
  void Init(BirdCore& core, int age, bool dead);
  void TimeOfDayChanged(bool day) override;

private:
  Ref<LeafSounds> _leafSounds;
  int _age = 1;
  bool _dead = false;
};

}  // namespace perch
