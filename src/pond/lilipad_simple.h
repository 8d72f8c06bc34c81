#pragma once

#include "engine/scene/component.h"

namespace perch {

struct AudioClip;
class AudioSource;
class Collider;
class MeshRenderer;
class WaterRipples;

// A lily pad that is a musical switch: a tap starts its loop and sets it turning, and another
// silences it. While it is folded it does neither. Its object carries a collider and an audio
// source, and somewhere below it is the leaf: a mesh whose blend shape folds it.
class LilipadSimple : public Component {
public:
  static constexpr float MIN_RIPPLE_GAP = 0.3f;

  struct Settings {
    float startRippleScale = 0.2f;
    float endRippleScale = 0.35f;
    float speed = 32;  // Degrees a second.
  };
  explicit LilipadSimple(Settings settings) : _settings(settings) {}

  void Init(const AudioClip* clip, WaterRipples& ripples);
  // Whether it answers taps. Disabling it fades its loop out.
  void ToggleEnabled(bool enabled);
  void StopPlaying();

  // Unfolds it and starts its loop.
  void Open();
  void Close();
  void SetOpen() { Fold(false, 0); }
  void SetClosed() { Fold(true, 0); }

  bool On() const { return _playing; }
  bool IsOpen() const { return _open; }

  // Raised for taps only.
  Event<LilipadSimple&, bool> EventLilypadSwitched;

  // How a floaty sits on this pad.
  float FloatyScale = 60;
  Vec3 FloatyOffset{0};

private:
  void Update() override;
  void Fold(bool folded, float seconds);
  void HandleSound();
  void Flash();

  Settings _settings;
  Ref<WaterRipples> _ripples;
  Ref<MeshRenderer> _lilypadRenderer;
  Ref<Collider> _collider;
  Ref<AudioSource> _audioSource;
  bool _answersTaps = false;
  bool _playing = false;
  bool _open = false;
  double _lastRipple = 0;
};

}  // namespace perch
