// How a visit begins, and the two moods that it can begin in: asleep and sad.

#include <algorithm>

#include "audio/bird_song.h"
#include "audio/main_ui_audio.h"
#include "body/bird_behaviour.h"
#include "body/bird_talking.h"
#include "body/bird_tickler.h"
#include "core/bird_config.h"
#include "core/bird_core.h"
#include "core/camera/camera_move.h"
#include "dialogue/dialogue_runner.h"
#include "dialogue/mirl_custom_commands.h"
#include "engine/scene/world.h"
#include "mind/bird_brain.h"
#include "mind/bird_memory.h"
#include "mind/day_planner.h"
#include "mind/free_mode_convo.h"
#include "mind/growing_up_convo.h"
#include "mind/intro_convos.h"
#include "mind/memory_save_load.h"
#include "mind/opening.h"
#include "mind/poetry_convo.h"
#include "mind/regular_convo.h"
#include "services/notifications.h"
#include "speech/bird_dialogue.h"
#include "speech/bird_words.h"
#include "speech/dialogue_config.h"

namespace perch {
namespace {

// Seconds for the player to take in the scene before the bird speaks.
constexpr float SETTLE_TIME = 2;
constexpr float LAST_DAY_SETTLE_TIME = 1;
constexpr float SAD_SETTLE_TIME = 4;

}  // namespace

// Finds the runner and the dialogue first, because each driver is initialised with both of them.
void BirdBrain::AddDrivers() {
  _dialogueRunner = BirdCore::Get().GetDialogueRunner().Value();
  _birdDialogue = Find<BirdDialogue>();
  _birdDialogue->SetOldAgeShakeyText(MemorySaveLoad::LastDay());
  if (auto* voice = Find<BirdTalking>()) {
    voice->InitSpeech(*_birdDialogue);
    if (MemorySaveLoad::LastDay()) voice->SetLastDay();
  }

  // Creates one driver on the bird's own object and stores it in the member passed in. The
  // template parameter takes the driver's type from that member.
  const auto add = [this]<class T>(Ref<T>& driver) {
    driver = Object().Add<T>();
    driver->Initialise(*_dialogueRunner, _memory, _birdDialogue.Get(), _viewManager.Get());
  };
  add(_introConvos);
  add(_poetryConvo);
  add(_freeModeConvo);
  add(_regularConvo);
  add(_growingUpConvo);
  _poetryConvo->Init(_settings.poetryEffects, Find<MainUIAudio>(), Find<BirdSong>());

  using enum ActionType;
  // The planner passes over types in its cycle that are not unlocked. Stories and reminders are
  // missing here because they are planned apart from the cycle.
  for (const ActionType type : {Conversation, Drawing, Poem, Music}) {
    MemorySaveLoad::UnlockAction(type);
  }
}

// Sets up the drivers and plays the opening that fits the day. Most openings end in free mode;
// sleep and sadness return early with _busy still set, and WakeUp or HandleSparklesTriggered takes
// over from there.
Routine BirdBrain::BeginActions(bool firstLoad) {
  _busy = true;
  // A visit starts as if the goodbye had been said, or EnableFreeMode would say it right after the
  // greeting when nothing is ready.
  if (!FORCE_NOT_SAID_GOODBYE()) SAID_GOODBYE() = true;
  AddDrivers();
  // Needed before the opening is played: a life talk counts the queue, and an ordinary greeting
  // looks for ready actions in it.
  _allActions = DayPlanner::ReadQueue();
  if (BirdCore::Get().TrailerMode) co_return EnableFreeMode();

  const bool skipFormalities = SkipFormalities(*_memory, firstLoad);
  switch (DecideOpening(*_memory, firstLoad)) {
    case Opening::LifeTalk: co_await PlayAgeStageConvo(); break;
    case Opening::LastDay: co_await Seconds(LAST_DAY_SETTLE_TIME); break;
    case Opening::Sleep:
      _sleeping = true;
      _birdBehaviour->SetSleeping(true);
      co_return;
    case Opening::AfterLifeTalk:
      if (!skipFormalities) co_await Seconds(SETTLE_TIME);
      if (firstLoad) co_await _regularConvo->StillThinkingAboutLife();
      break;
    case Opening::Sad: co_await BeginSadDay(); co_return;
    case Opening::Ordinary:
      if (!skipFormalities) co_await OrdinaryOpening(firstLoad);
  }
  EnableFreeMode();
}

// May be called only when ReadyForAgeStage gives a stage, since the result is used unchecked.
Promise<> BirdBrain::PlayAgeStageConvo() {
  const int stage = *GrowingUpConvo::ReadyForAgeStage(*_memory);
  // Counts the actions about to be dropped, so this must run before the list is cleared. With two
  // conversations, a poem and a story queued the count is 3, and the cycle goes back three places
  // to plan those again.
  const auto calledOff = std::ranges::count_if(_allActions, [](const Notification& alert) {
    const ActionType type = alert.Action.Type;
    return type == ActionType::Conversation || type == ActionType::Drawing ||
           type == ActionType::Poem;
  });
  Notifications::CancelAllScheduledNotifications();
  _allActions.clear();
  if (!MemorySaveLoad::LastDay()) DayPlanner::RewindQueue(static_cast<int>(calledOff));

  // The talk begins away from the bird, and the camera drifts home.
  _cameraMove->SetPosition(true);
  if (stage == BirdConfig::AgeStages - 1) {
    _cameraMove->MoveSlowDefault();
  } else {
    _cameraMove->Move(false, false);
  }
  // The talk closes the subject for today, so EnableFreeMode adds no goodbye to it.
  SAID_GOODBYE() = true;
  co_await PlayStoryAction(GrowingUpConvo::GetLifeConvoForAgeStage(stage));
}

// On a first load with nothing ready, the earliest introduction that is still missing is taken up,
// and the opening ends with it. Otherwise the bird greets the player and speaks of what is ready.
Promise<> BirdBrain::OrdinaryOpening(bool firstLoad) {
  co_await Seconds(SETTLE_TIME);
  const std::vector<BirdAction> ready = GetReadyActions(true);
  if (!ready.empty() || !firstLoad) {
    // Lets a pause that was asked for during the start begin now.
    SetBusy(false);
  } else if (!_memory->SetNames) {
    co_return co_await _introConvos->NamesIntroWithIris();
  } else if (!_memory->SeenWeather) {
    co_return co_await _introConvos->WeatherIntroFromQuit();
  } else if (!_memory->SeenNotifRequest) {
    co_await PlaySomeBirdWords(BirdWords::UnfinishedIntro);
    co_return IntroConvos::NotifIntro();
  }
  // No greeting comes before a talk about growing up. An empty list passes the test, so the bird
  // says hello then too.
  if (std::ranges::none_of(ready, GrowingUpConvo::IsGrowingUpConvo, &BirdAction::OptionalData)) {
    co_await HelloAndHowAreYouSequence();
  }
  co_await ActionsReadyIntro();
}

// The actions are counted at the moment of the call, so those that fell due during the greeting
// are included.
Promise<> BirdBrain::ActionsReadyIntro() {
  return _regularConvo->ActionsReadyIntro(GetReadyActions().size());
}

// Completes the opening that BeginActions left at Opening::Sleep. The bird stays busy until it is
// fully awake, and a waiting pause can begin after that.
Routine BirdBrain::WakeUp() {
  _birdBehaviour->SetSleeping(false);
  _sleeping = false;
  co_await WakeUpSequence();
  SetBusy(false);
  co_await TryHowAreYouSequence();
  co_await ActionsReadyIntro();
  EnableFreeMode();
}

Promise<> BirdBrain::BeginSadDay() {
  _birdBehaviour->SetSad(true);
  co_await Seconds(SAD_SETTLE_TIME);
  _dialogueRunner->DispatchDialogueCommand(MirlCustomCommands::PAUSE_SHY);
  // With at most one day marked as sad, the player hears the first explanation. From the second
  // such day on, it is one of the ordinary lines.
  const bool first = std::ranges::count_if(MemorySaveLoad::GetSadDays(), &SadData::Sad) <= 1;
  co_await (first ? PlayDialogueNode(DialogueConfig::FIRST_SAD_DAY)
                  : PlaySomeBirdWords(BirdWords::BadBirdDay));
  _dialogueRunner->DispatchDialogueCommand(MirlCustomCommands::UNPAUSE_SHY);
  SetSadMode(true);
}

// A sad bird can be tickled in spite of its pose, and it takes less to make it sparkle.
void BirdBrain::SetSadMode(bool sad) {
  // Both directions go through here, so that the subscription, the fast tickling and the pose are
  // switched together. The timer restarts either way.
  _sad = sad;
  _timeSadModeStarted = Time::Precise();
  _birdBehaviour->ShyPaused = sad;
  _birdBehaviour->SetOverrideUniqueAnim(sad);
  _birdBehaviour->SetFastTickle(sad);
  _tickler->SetFastTickle(sad);
  if (sad) {
    _tickler->EventSparklesTriggered.Subscribe(*this, &BirdBrain::HandleSparklesTriggered);
  } else {
    _tickler->EventSparklesTriggered.Unsubscribe(*this);
  }
}

Routine BirdBrain::RemindOfBellyRub() {
  // Set before and after the words, so the time they take does not count towards the next wait.
  _timeSadModeStarted = Time::Precise();
  co_await PlaySomeBirdWords(BirdWords::BellyRubReminder);
  _timeSadModeStarted = Time::Precise();
}

// The day is stored and sad mode left before the first wait. Quitting during the cheering keeps
// the result, and more sparkles cannot start this a second time, as the subscription is gone.
Routine BirdBrain::HandleSparklesTriggered() {
  MemorySaveLoad::SetSadDay(_memory->DaysOld, true, true);
  _birdBehaviour->SetSad(false);
  SetSadMode(false);
  co_await CheerUpSequence();
  co_await ActionsReadyIntro();
  EnableFreeMode();
}

}  // namespace perch
