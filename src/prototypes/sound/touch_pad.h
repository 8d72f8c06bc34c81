#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/forward.h"

namespace perch {

// A collider that is played like a key: it sounds when a finger lands on it or slides onto it, and
// again only after that finger has left.
class TouchPad : public Component {
public:
  TouchPad(Camera& camera, Collider& collider);

  virtual void PlayNote() { EventPlayed.Raise(); }

  bool Activated = true;
  Event<> EventPlayed;

private:
  void Update() override;

  Ref<Camera> _camera;
  Ref<Collider> _collider;
  std::optional<int> _downFinger;
};

// A pad that reports its number.
class PDPad : public TouchPad {
public:
  PDPad(Camera& camera, Collider& collider, int padId)
      : TouchPad(camera, collider), _padId(padId) {}

  void PlayNote() override {
    TouchPad::PlayNote();
    EventPadSelected.Raise(_padId);
  }

  Event<int> EventPadSelected;

private:
  int _padId;
};

// A pad that plays its own sound.
class MusicalNote : public TouchPad {
public:
  MusicalNote(Camera& camera, Collider& collider, AudioSource& source)
      : TouchPad(camera, collider), _source(source) {}

  void PlayNote() override {
    TouchPad::PlayNote();
    if (_source) _source->Play();
  }

private:
  Ref<AudioSource> _source;
};

// Adds the place of one pad to a rectangle of a camera canvas, which is cut into rows from the top
// and each row into columns. The pad's object has a rectangle and this collider.
Collider& AddPadCell(SceneObject& grid, std::string name, glm::ivec2 cell, glm::ivec2 cells);

}  // namespace perch
