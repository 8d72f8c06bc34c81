// Plans three alerts on the real clock as the game would, and quits: one that is past, one that is
// cancelled, and one that should appear. It prints that one's message, in Japanese.

#include "core/bird_core.h"
#include "core/save/settings_save_load.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/platform/desktop.h"
#include "engine/platform/notifier.h"
#include "engine/platform/system_clock.h"
#include "services/notifications.h"

using namespace perch;

int main(int, char** argv) {
  App app;
  Clock::Use(std::make_unique<SystemClock>());
  InstallSaveFolder(argv[1]);
  app.Provide<Notifier>(MakeDesktopNotifier(argv[1]));
  SettingsSaveLoad::SetAllowNotifications(true);

  const LocalisedNotificationContent content{"NotifTitle_0_0", "NotifPoemMessage_0_0", "Perch",
                                             "Hello"};
  const auto plan = [&](ActionType type, double seconds) {
    return Notifications::ScheduleNotification(content, Clock::Now().AddSeconds(seconds), {type});
  };
  plan(ActionType::Story, -5);
  plan(ActionType::Poem, 10);
  const BirdAction cancelled = plan(ActionType::Drawing, 8);

  BirdCore::SetLanguage(Language::Japanese);
  Notifications::CancelNotificationsButKeepScheduledActions();
  Notifications::QueueAllNotificationsFromSave();
  Notifications::CancelScheduledNotification(cancelled);

  const std::string message = LocalisationManager::GetLocalisedText(content.MessageKey, "");
  fmt::print("{}\n", message);
  return message ==
         LocalisationManager::GetLocalisedText(content.MessageKey, "", Language::English);
}
