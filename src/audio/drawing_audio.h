#pragma once

#include <set>

#include "engine/audio/audio_source.h"

namespace perch {

// The brush on the paper: a loop that is heard while any stroke is under way, at a pitch for each
// colour. The canvas's builder subscribes the two handlers to its line events.
class DrawingAudio : public Component {
public:
  void SetColour(int colour) { _currentColour = colour; }
  void HandleLineStarted(int lineId);
  void HandleLineStopped(int lineId);

private:
  void Awake() override;
  void OnEnable() override { _source->Play(); }

  Ref<AudioSource> _source;
  std::set<int> _lineStatus;
  int _currentColour = 0;
};

}  // namespace perch
