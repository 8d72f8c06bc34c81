// The companion that shows the bird's notifications while the game is closed. It sleeps until one
// is due or the game changes them, and ends when none is left or the desktop session does.

#include <poll.h>
#include <sys/inotify.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>

#include "engine/platform/alert_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/session_bus.h"

using namespace perch;
namespace fs = std::filesystem;

namespace {

// Just after a login the desktop's notification service may not be up yet.
constexpr int64_t RETRY_SECONDS = 30;

int64_t Now() { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

std::string PictureOf(const std::string& icon) {
  const fs::path file = fs::read_symlink("/proc/self/exe").parent_path().parent_path() /
                        "share/icons/hicolor/scalable/apps" / (icon + ".svg");
  return fs::exists(file) ? file.string() : icon;
}

class Companion {
public:
  explicit Companion(const fs::path& saveFolder) : _folder(saveFolder) {}

  void Run() {
    // The game starts no second companion while the watch is held, so look again after letting go.
    while (!_folder.Pending().empty()) {
      const AlertFolder::Watch watch(_folder);
      if (!watch) return;
      if (!_bus) throw std::runtime_error("There is no session bus.");
      if (inotify_add_watch(_changes, _folder.PendingFolder().c_str(),
                            IN_MOVE | IN_DELETE | IN_ONLYDIR | IN_DONT_FOLLOW) < 0) {
        throw std::runtime_error("Could not watch " + _folder.PendingFolder().string());
      }
      while (const auto next = ShowDue()) {
        if (!SleepUntil(*next)) return;
      }
    }
  }

private:
  // Gives the time at which there will be more to do.
  std::optional<int64_t> ShowDue() {
    for (const NotificationRequest& request : _folder.Pending()) {
      if (const int64_t due = std::max(request.DueUnixSeconds, _retryAt); due > Now()) return due;
      // One that cannot be taken, as from a disk that has become read-only, waits as one that
      // could not be shown does. Going round at once would spin, and never see the session end.
      if (!_folder.Take(request.Id)) return _retryAt = Now() + RETRY_SECONDS;
      if (const auto receipt = _bus.Show(request, PictureOf(request.Icon))) {
        _folder.KeepReceipt(request.Id, *receipt);
      } else {
        _folder.Put(request);
        return _retryAt = Now() + RETRY_SECONDS;
      }
    }
    return {};
  }

  // False when the session has ended. A timer on the wall clock runs on through a suspend.
  bool SleepUntil(int64_t unixSeconds) {
    if (!_bus.Drain()) return false;
    const itimerspec when{.it_value = {.tv_sec = unixSeconds}};
    timerfd_settime(_timer, TFD_TIMER_ABSTIME, &when, nullptr);
    pollfd sources[] = {{_timer, POLLIN}, {_changes, POLLIN}, {_bus.Descriptor(), POLLIN}};
    poll(sources, std::size(sources), -1);
    char ignored[4096];
    while (read(_changes, ignored, sizeof ignored) > 0) {
    }
    return _bus.Drain();
  }

  AlertFolder _folder;
  SessionBus _bus;
  int _changes = inotify_init1(IN_NONBLOCK);
  int _timer = timerfd_create(CLOCK_REALTIME, 0);
  int64_t _retryAt = 0;
};

}  // namespace

int main(int argc, char** argv) {
  fs::path saveFolder;
  bool detach = false;
  CLI::App command("Shows Perch's pending notifications when they are due.", "perch-alerts");
  command.add_option("--save-dir", saveFolder, "The game's save folder")->type_name("DIR");
  command.add_flag("--detach", detach, "Go on in the background");
  CLI11_PARSE(command, argc, argv);

  try {
    saveFolder = fs::absolute(saveFolder.empty() ? Files::DefaultSaveFolder() : saveFolder);
    if (detach && daemon(0, 0) != 0) throw std::runtime_error("Could not go into the background.");
    Companion(saveFolder).Run();
  } catch (const std::exception& error) {
    std::cerr << "perch-alerts: " << error.what() << '\n';
    return 1;
  }
}
