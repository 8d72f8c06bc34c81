#pragma once

#include <optional>
#include <vector>

#include "mind/abstract_intro_convo.h"
#include "services/notification.h"

namespace perch {

class BirdBehaviour;
class BirdTickler;
class CameraMove;
class FreeModeConvo;
class GrowingUpConvo;
class IntroConvos;
class PoetryConvo;
class RegularConvo;
class SpeechEffects;

// Runs the bird's side of a visit to the main scene. It opens the visit as the day asks
// (bird_brain_opening.cpp), offers what is planned and does it when the bird is touched
// (bird_brain_actions.cpp), and in between leaves the player free to roam
// (bird_brain_free_mode.cpp).
class BirdBrain : public AbstractIntroConvo {
public:
  struct Settings {
    Template poetryEffects;
  };

  BirdBrain(Settings settings, GameViewManager& viewManager);

  // The main scene calls these two, in this order, and only for a living bird.
  void Init();
  Routine BeginActions(bool firstLoad);

  // The action that is on offer or under way.
  const std::optional<BirdAction>& CurrentAction() const { return _nextAction; }
  std::vector<BirdAction> GetReadyActions(bool debug = false) const;
  // The bird is asleep, or has something on offer.
  bool WaitingForTouch() const { return _sleeping || _actionReady; }
  bool Sleeping() const { return _sleeping; }
  bool Sad() const { return _sad; }

  // Fruit holds a conversation at the end of its line. While the brain is busy, that has to wait.
  void SetActionPaused(bool paused);
  void SetFeedingPaused(bool paused) { _feedingPaused = paused; }
  bool AvailableForFruit() const;

  // For the bird's body and the main scene.
  void SetPreoccupied(bool preoccupied);
  void SetTicklingPaused(bool paused);
  void TickleSparkles();
  void SingleTear();
  void HandleSinging();
  void CompleteAndClearAction(const std::optional<BirdAction>& action);
  void CompleteWaterfallStory();
  // The player is leaving, and anything that the bird began now would follow them into the room.
  void OtherSceneLoaded();

  // For the trailer scripts, which leave the plans and the goodbye alone.
  void SetFreeMode(bool on) { ToggleFreeMode(on); }
  // Resolves with the node that was played.
  Promise<std::string> HaveTrailerConvo(std::string node, bool freeModeAtTheEnd);
  Promise<> HaveDrawingConvo(std::string node);
  Promise<> MoveToScreenForTrailer(ScreenPosition position);
  Promise<> PlayPoemForTrailer(std::string poem);

private:
  // What performing an action came to: the action as it was performed, with the subject it was
  // given. Every action is performed to its end.
  struct ActionStatus {
    BirdAction Action;
  };

  // These two outlive the scene, so coming back from another room does not bring a second goodbye.
  // The bird has said goodbye in this run, or needs none.
  static bool& SAID_GOODBYE();
  // Something was begun that the next opening must not count as a goodbye said.
  static bool& FORCE_NOT_SAID_GOODBYE();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void HandleApplicationPause(bool paused);

  void AddDrivers();
  Promise<> PlayAgeStageConvo();
  Promise<> OrdinaryOpening(bool firstLoad);
  Promise<> ActionsReadyIntro();
  Routine WakeUp();
  Promise<> BeginSadDay();
  void SetSadMode(bool sad);
  Routine RemindOfBellyRub();
  Routine HandleSparklesTriggered();

  void HandleScreenChanged(ScreenPosition screen);
  void HandleSwipeStarted(ScreenPosition screen);
  Routine ShowOffer();
  void WithdrawOffer();
  Routine AcceptOffer(BirdAction action);
  Promise<> SwitchToTargetScreenIfNecessaryAndMakeBusy(ScreenPosition screen);
  std::string ChooseSubject(const BirdAction& action) const;
  Promise<ActionStatus> PerformAction(BirdAction action);
  Promise<> PlayStoryAction(std::string data);
  Promise<> PlayWaterfallStory(std::string poem);
  Promise<bool> CompleteAction(BirdAction action);
  Promise<> AnnounceRoom(const char* node, void (GameViewManager::*highlight)(),
                         ScreenPosition flyTo);

  void EnableFreeMode(bool ignoreScreenChange = false, bool scheduleNotifs = true);
  Routine SayGoodbye();
  Routine ResumeFreeMode();
  void ToggleFreeMode(bool on);
  void SetBusy(bool busy);
  void ScheduleNotifications();
  bool HadLifeTalkToday() const;

  Settings _settings;
  Ref<BirdBehaviour> _birdBehaviour;
  Ref<BirdTickler> _tickler;
  Ref<SpeechEffects> _speechEffects;
  Ref<CameraMove> _cameraMove;

  Ref<IntroConvos> _introConvos;
  Ref<PoetryConvo> _poetryConvo;
  Ref<FreeModeConvo> _freeModeConvo;
  Ref<RegularConvo> _regularConvo;
  Ref<GrowingUpConvo> _growingUpConvo;

  std::vector<Notification> _allActions;
  std::optional<BirdAction> _nextAction;
  bool _readyForAlerts = false;
  bool _actionReady = false;
  bool _performing = false;
  bool _sleeping = false;
  bool _sad = false;
  bool _busy = false;
  bool _sayingGoodbye = false;
  bool _actionPaused = false;
  bool _tryingToPause = false;
  bool _feedingPaused = false;
  double _timeSadModeStarted = 0;
  double _timeOfLastStep = 0;  // On the real clock.
};

}  // namespace perch
