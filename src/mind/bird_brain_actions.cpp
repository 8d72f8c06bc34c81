// The life of a planned action: it is offered, accepted with a touch, performed and completed.

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/bird_config.h"
#include "core/save/save_load.h"
#include "core/time/game_clock.h"
#include "core/util/text_utils.h"
#include "dialogue/dialogue_scripts.h"
#include "mind/bird_brain.h"
#include "mind/bird_memory.h"
#include "mind/day_planner.h"
#include "mind/growing_up_convo.h"
#include "mind/intro_convos.h"
#include "mind/memory_save_load.h"
#include "mind/poetry_convo.h"
#include "mind/regular_convo.h"
#include "screens/game_view_manager.h"
#include "services/notifications.h"
#include "speech/bird_words.h"
#include "speech/dialogue_config.h"
#include "speech/json_helper.h"
#include "speech/speech_effects.h"

namespace perch {
namespace {

// ShowOffer waits this long and then looks at _actionReady again, so an offer withdrawn within
// these frames shows no exclamation mark.
constexpr int FRAMES_BEFORE_OFFER = 3;
constexpr int FRAMES_AFTER_ACTION = 10;

// The talks that end the stages of life, in their order.
constexpr Promise<> (GrowingUpConvo::* STAGE_TALKS[])() = {
    &GrowingUpConvo::EndOfYouthConvo, &GrowingUpConvo::EndOfYoungAdulthoodConvo,
    &GrowingUpConvo::EndOfMiddleAgedConvo, &GrowingUpConvo::EndOfOldConvo};
// PlayStoryAction indexes the table with a stage number and no check of its own, so a new age
// stage needs its talk here before the code will build.
static_assert(std::size(STAGE_TALKS) == BirdConfig::AgeStages);

// Used both to pick an offer for the screen in view and to lead the player there once it is
// accepted, so the two agree on where an action takes place.
ScreenPosition ScreenFor(const BirdAction& action) {
  return action.Type == ActionType::Drawing ? ScreenPosition::Right : ScreenPosition::Default;
}

// A search and not a comparison, because ChooseSubject may have put the name of a poem behind the
// key.
bool IsWaterfallStory(std::string_view data) {
  return TextUtils::Contains(data, DayPlanner::STORY_WATERFALL);
}

// The story of the waterfall begins with the first poem, whose name follows the story's key.
std::string PoemOfStory(std::string_view data) {
  // Empty when the data is the bare key, which is how the planner first queues the story.
  return std::string(TextUtils::Trim(TextUtils::Replace(data, DayPlanner::STORY_WATERFALL, "")));
}

}  // namespace

// Gives an empty list until there is a memory. With debug on, the whole queue is logged and not
// just the part that is ready.
std::vector<BirdAction> BirdBrain::GetReadyActions(bool debug) const {
  if (!_memory) return {};
  if (debug) {
    for (const auto& [action, due] : _allActions) {
      Log::Info("<color=yellow>Got scheduled {} for time {}</color>", ToString(action.Type),
                due.ToString());
    }
  }
  return DayPlanner::ReadyActions(*_memory, GameClock::Now(), _allActions);
}

// Chooses the offer for the screen that came into view. It does nothing outside free mode or
// during the goodbye, which is how AcceptOffer keeps new offers away while it moves the player
// about.
void BirdBrain::HandleScreenChanged(ScreenPosition screen) {
  if (!_readyForAlerts || _sayingGoodbye) return;
  WithdrawOffer();
  _speechEffects->SetLightGraphic(screen == ScreenPosition::Default && _memory->AgeStage() == 2);
  const std::vector<BirdAction> ready = GetReadyActions();
  if (ready.empty() || (screen != ScreenPosition::Default && screen != ScreenPosition::Right))
    return;

  // An action that belongs to this screen goes first. Failing that, the first ready one is offered
  // where the player is: with a poem alone in the queue, the right screen offers the poem, and
  // AcceptOffer then leads back to the default screen.
  const auto suited = std::ranges::find_if(ready, [screen](const BirdAction& action) {
    return action.Type != ActionType::Reminder && ScreenFor(action) == screen;
  });
  _nextAction = suited != ready.end() ? *suited : ready.front();
  _actionReady = true;
  // Not awaited: the exclamation mark follows by itself some frames later.
  ShowOffer();
}

Routine BirdBrain::ShowOffer() {
  co_await Frames(FRAMES_BEFORE_OFFER);
  // A swipe, a pause or an acceptance during the wait has cleared the flag, and the mark must then
  // stay away.
  if (_actionReady) _speechEffects->StartHeadEffect(HeadEffect::Exclamation);
}

void BirdBrain::WithdrawOffer() {
  _actionReady = false;
  // During a performance _nextAction is the action being performed, and AcceptOffer resets it at
  // the end.
  if (!_performing) _nextAction.reset();
}

void BirdBrain::HandleSwipeStarted(ScreenPosition) {
  WithdrawOffer();
  if (!_speechEffects) return;
  _speechEffects->StopShocked();
  _speechEffects->StopBlushing(true);
}

// Carries one action from the touch to the return to free mode. The action is held by value, since
// the coroutine is suspended many times and _nextAction may change meanwhile.
Routine BirdBrain::AcceptOffer(BirdAction action) {
  _actionReady = false;
  // Set before the first wait. From here on WithdrawOffer keeps _nextAction, and a pause or its
  // end leaves free mode alone.
  _performing = true;
  _speechEffects->StopShocked();
  _speechEffects->StopBlushing(true);
  // This clears _readyForAlerts, so the screen change below cannot bring up another offer.
  ToggleFreeMode(false);

  co_await SwitchToTargetScreenIfNecessaryAndMakeBusy(ScreenFor(action));
  if (action.Unfinished) co_await PlaySomeBirdWords(BirdWords::UnfinishedIntro);
  // Whoever quits from here on is offered the same subject again.
  action.OptionalData = ChooseSubject(action);
  Notifications::SetNotificationToUnfinished(action);
  const ActionStatus status = co_await PerformAction(action);
  // On false a new room has just been announced. Free mode then stays off, so that nothing
  // competes with the way to that room.
  const bool goOn = co_await CompleteAction(status.Action);
  _performing = false;
  _nextAction.reset();
  if (!goOn) co_return;

  co_await Frames(FRAMES_AFTER_ACTION);
  // CompleteAction has already planned the notifications and said any goodbye, so both are skipped
  // here. The next offer is also left out, and HandleScreenChanged makes it some frames later.
  EnableFreeMode(true, false);
  co_await Frames(FRAMES_AFTER_ACTION);
  HandleScreenChanged(_viewManager->CurrentScreenPos());
}

Promise<> BirdBrain::SwitchToTargetScreenIfNecessaryAndMakeBusy(ScreenPosition screen) {
  // The old value is put back afterwards, since the caller may have been busy before the move.
  const bool wasBusy = std::exchange(_busy, true);
  co_await SwitchToTargetScreenIfNecessary(screen);
  // Going through SetBusy matters: a pause asked for during the move was merely noted in
  // _tryingToPause, and it begins here if the bird is free again.
  SetBusy(wasBusy);
}

// Data that is already there wins, so an unfinished action keeps its subject. An empty
// conversation, drawing or poem gets the next node from its own convo.
std::string BirdBrain::ChooseSubject(const BirdAction& action) const {
  const std::string& data = action.OptionalData;
  switch (action.Type) {
    case ActionType::Conversation:
    case ActionType::Drawing:
      return data.empty() ? _regularConvo->GetNextShuffledNode(action.Type == ActionType::Drawing)
                          : data;
    case ActionType::Poem: return data.empty() ? _poetryConvo->GetNextPoemNode() : data;
    case ActionType::Story: {
      const std::string& poems = DialogueScripts::Text(DialogueScripts::POEMS);
      // As long as no poem is completed, a waterfall story must name a poem that exists. If it
      // doesn't, the next poem's node is put straight behind the key, where PoemOfStory finds it
      // again.
      const bool needsPoem = IsWaterfallStory(data) && SaveLoad::GetCompletedPoems().empty() &&
                             !JsonHelper::JsonParser::NodeExists(poems, PoemOfStory(data));
      return needsPoem ? DayPlanner::STORY_WATERFALL + _poetryConvo->GetNextPoemNode() : data;
    }
    default: return data;
  }
}

// Waits for the whole performance and hands the action back for CompleteAction. None and Reminder
// have nothing to perform and are completed at once.
Promise<BirdBrain::ActionStatus> BirdBrain::PerformAction(BirdAction action) {
  switch (action.Type) {
    case ActionType::None:
    case ActionType::Reminder: co_return ActionStatus{std::move(action)};
    case ActionType::Story:
      co_await PlayStoryAction(action.OptionalData);
      co_return ActionStatus{std::move(action)};
    // With the flag cleared, EnableFreeMode may say goodbye again after this talk.
    default: SAID_GOODBYE() = false;
  }
  if (action.Type == ActionType::Music) {
    co_await _regularConvo->InviteOverToWaterfall();
  } else if (action.Type == ActionType::Poem) {
    // While busy, SetActionPaused just remembers the wish, so a fruit does not interrupt the poem.
    _busy = true;
    co_await (MemorySaveLoad::LastDay() ? _poetryConvo->FinalPoetrySequence()
                                        : _poetryConvo->FullPoetrySequence(action.OptionalData));
  } else {
    co_await _regularConvo->HaveAConversation(action.OptionalData);
  }
  co_return ActionStatus{std::move(action)};
}

// The memory decides before the title does: until the weather has been seen, any story with data
// plays the weather intro, and after that the waterfall. The data is searched for a stage of life
// once both are seen.
Promise<> BirdBrain::PlayStoryAction(std::string data) {
  if (data.empty()) {
    Log::Warning("Trying to play Story Action but data is empty!!!!");
  } else if (!_memory->SeenWeather) {
    co_await _introConvos->WeatherIntro();
  } else if (!_memory->SeenWaterfall) {
    co_await PlayWaterfallStory(PoemOfStory(data));
  } else if (const auto stage = GrowingUpConvo::StageOfStory(data)) {
    co_await ((*_growingUpConvo).*STAGE_TALKS[*stage])();
  } else {
    Log::Warning("No Story Action with title {} defined.", data);
  }
}

Promise<> BirdBrain::PlayWaterfallStory(std::string poem) {
  // However long the player took to come back, this is the second day of the bird's life.
  _memory->SetAgeInDays(1);
  co_await _poetryConvo->StartFirstPoemIfNotAlready(poem);

  // Marked between the poem and the intro, so a player who quits during the intro finds the story
  // still waiting.
  DayPlanner::ScheduleUnfinishedWaterfall();
  SAID_GOODBYE() = false;
  // Keeps BeginActions from setting SAID_GOODBYE again at the next start. SayGoodbye clears it.
  FORCE_NOT_SAID_GOODBYE() = true;
  co_await _introConvos->WaterfallIntro();
  CompleteWaterfallStory();

  co_await UnlockArrowsUntilReachedTargetScreen(ScreenPosition::Default, false, false);
  co_await Seconds(2);
  EnableFreeMode();
}

// False when the player is led on to a new room, and not back to free mode.
Promise<bool> BirdBrain::CompleteAction(BirdAction action) {
  // A drawing counts as done at the moment it is saved.
  if (action.Type != ActionType::Drawing) CompleteAndClearAction(action);
  // A story that still seemed to be queued would keep the next one from being planned.
  if (action.Type == ActionType::Story) _allActions = DayPlanner::ReadQueue();
  // Must come after the completed action has left the queue and before GetReadyActions below,
  // which reads the list that this refreshes.
  ScheduleNotifications();

  const auto artworks = action.Type == ActionType::Drawing ? SaveLoad::GetArtworks() : std::nullopt;
  if (artworks && std::ssize(*artworks) >= BirdConfig::ART_BEFORE_GALLERY_UNLOCKED) {
    // Stored after each drawing from the threshold on, while the announcement stops once the
    // gallery has been seen.
    SaveLoad::SetArtGalleryUnlocked(true);
    if (!_memory->SeenArtGallery) {
      co_await AnnounceRoom(DialogueConfig::ART_GALLERY_UNLOCKED,
                            &GameViewManager::ForceArtGalleryUnlock, ScreenPosition::Default);
      co_return false;
    }
  }
  if (action.Type == ActionType::Poem && SaveLoad::PoetryUnlocked() && !_memory->SeenPoetry) {
    co_await AnnounceRoom(DialogueConfig::POETRY_UNLOCKED, &GameViewManager::ForcePoetryUnlock,
                          ScreenPosition::Right);
    co_return false;
  }

  // Goodbye is due when nothing else is ready. It is left out on the left screen and after the
  // waterfall, whose story ends in free mode by itself. On the last day the flag is set without
  // any words.
  if (GetReadyActions().empty() && _viewManager->CurrentScreenPos() != ScreenPosition::Left &&
      !IsWaterfallStory(action.OptionalData)) {
    SAID_GOODBYE() = true;
    if (!MemorySaveLoad::LastDay()) {
      _busy = true;
      co_await PlaySomeBirdWords(BirdWords::Ending);
    }
  }
  co_return true;
}

// The bird flies ahead, and leaves the player with only the room's button.
Promise<> BirdBrain::AnnounceRoom(const char* node, void (GameViewManager::*highlight)(),
                                  ScreenPosition flyTo) {
  FORCE_NOT_SAID_GOODBYE() = true;
  _busy = true;
  co_await PlayDialogueNode(node);
  (*_viewManager.*highlight)();
  // The flight is not awaited, so the caller goes on while the bird is under way.
  _viewManager->FlyToTargetScreen(flyTo).Succeeded();
}

}  // namespace perch
