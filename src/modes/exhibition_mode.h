#pragma once

#include <string>
#include <vector>

#include "dialogue/node_playlist.h"
#include "engine/scene/component.h"
#include "screens/screen_position.h"

namespace perch {

class CanvasGroup;
class DialogueRunner;
class GameViewManager;

// Makes the main scene a show piece that needs no attendant. A passer-by's touch starts a short
// talk; with nobody there the view wanders by itself; and the weather and the hour change all the
// while. After a few talks, or a minute alone, it closes and hands over to the end screen.
class ExhibitionMode : public Component {
public:
  // In pixels: less than this is a mouse on a table that has been bumped.
  static constexpr float MIN_INACTIVE_MOUSE_MOVE = 15;
  static constexpr float FULL_TIMEOUT_TIMER = 60;

  enum class DemoState {
    Locked,
    Inactive,
    Busy,
    Cooldown,
    ScreenCooldown,
    WaitingForScreenChange,
    EndScreen
  };

  // Times are in seconds, and a range is the least and the most.
  struct Settings {
    std::vector<std::string> startDemoNodes;  // For the branch.
    std::vector<std::string> startArtNodes;   // For the weather screen.
    // With no input for this long, a talk is cut off.
    float inactiveConversationTimer = 35;
    // The waits before the view moves on: when idle, and after a talk.
    Vec2 inactiveScreenRange{14, 20};
    Vec2 cooldownRange{8, 11};
    // After a pan, input starts nothing for this long.
    float screenCooldown = 2.5f;
    int numConvosBeforeTimeout = 3;
    Vec2 weatherChangeRange{25, 45};
    Vec2 daytimeChangeRange{50, 80};
  };

  // Each group holds one of the view's side arrows.
  ExhibitionMode(Settings settings, CanvasGroup& arrowLeft, CanvasGroup& arrowRight);

  Routine Init();
  // Ends the demo, from the weather screen only.
  void ResetGameViaButton();

  DemoState State() const { return _demoState; }

private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  bool TimedOut() const;
  void UpdateState();
  void UpdateWeather();
  void UpdateTimeOfDay();
  bool UserInput();
  void Enter(DemoState state);
  void ResetTimers() { _timer = _timeoutTimer = 0; }

  void PlaySomeDialogueMaybe();
  Routine PlaySomeDialogue(std::string node);
  void CutOffDialogue();
  Routine DoTheNextThing();
  void HandleScreenMoveStarted(ScreenPosition position);
  void HandleScreenChanged(ScreenPosition position);
  void FadeArrows(bool left, bool right, float delay = 0);
  Routine EndDemo();

  Settings _settings;
  Ref<CanvasGroup> _arrowLeft;
  Ref<CanvasGroup> _arrowRight;
  NodePlaylist _demoNodes;
  NodePlaylist _artNodes;
  Ref<GameViewManager> _viewManager;
  Ref<DialogueRunner> _dialogueRunner;

  DemoState _demoState = DemoState::Locked;
  float _timer = 0;
  float _nextWaitTimer = 0;
  float _timeoutTimer = 0;  // Since the last input or the end of the last talk.
  float _weatherTimer = 0;
  float _daytimeTimer = 0;
  Vec2 _lastRecordedMousePosition{0};
  int _numConvos = 0;
  bool _seenWaterfall = false;
  bool _seenWeather = false;
};

}  // namespace perch
