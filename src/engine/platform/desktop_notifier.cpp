/*
 * Passes notifications to a companion process through files in an AlertFolder. Scheduling writes
 * the request before making sure that a companion runs, so a new one finds it there. Cancelling
 * takes the receipts of notifications already showing and closes those over the session bus.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <ctime>

#include "engine/log.h"
#include "engine/platform/alert_folder.h"
#include "engine/platform/session_bus.h"

namespace perch {
namespace {

namespace fs = std::filesystem;

class DesktopNotifier final : public Notifier {
public:
  // The absolute path keeps the companion's folder independent of the working folder. Requests
  // still pending from an earlier run get a companion at once.
  explicit DesktopNotifier(const fs::path& saveFolder)
      : _saveFolder(fs::absolute(saveFolder)), _folder(_saveFolder) {
    if (!_folder.Pending().empty()) StartCompanion();
  }

  ~DesktopNotifier() override { CollectStarter(); }

  bool Available() override {
    // The answer is kept, so the bus is tried and its absence logged only once.
    if (!_available) {
      _available = static_cast<bool>(SessionBus());
      if (!*_available) Log::Notice("There is no session bus, so no notification can be shown.");
    }
    return *_available;
  }

  void Schedule(const NotificationRequest& request) override {
    // A request due now or earlier is not written, and any pending one with the same id is
    // withdrawn.
    if (request.DueUnixSeconds <= std::time(nullptr)) return Unschedule(request.Id);
    Guarded([&] { _folder.Put(request); });
    StartCompanion();
  }

  void Unschedule(const std::string& id) override { _folder.Take(id); }
  void UnscheduleAll() override { _folder.TakeAll(); }

  void Cancel(const std::string& id) override { Close(_folder.TakeReceipts(id)); }
  void CancelAll() override { Close(_folder.TakeReceipts()); }

private:
  static void Close(const std::vector<std::string>& receipts) {
    if (receipts.empty()) return;
    if (SessionBus bus; bus) {
      for (const std::string& receipt : receipts) bus.Close(receipt);
    }
  }

  // Being able to take the Watch shows that no companion holds it. That temporary Watch ends with
  // the condition, before the spawn, so it does not stand in the new companion's way.
  void StartCompanion() {
    // A starter that has not ended yet is about to leave a companion, which will see everything.
    if (!Available() || !CollectStarter() || !AlertFolder::Watch(_folder)) return;
    std::string program = fs::read_symlink("/proc/self/exe").replace_filename("perch-alerts");
    std::string detach = "--detach";
    std::string folder = "--save-dir=" + _saveFolder.string();
    // The arguments must be writable character pointers, hence the named strings, which outlive
    // the spawn call.
    char* arguments[] = {program.data(), detach.data(), folder.data(), nullptr};

    // It must not keep the game's lock on the save folder, or any other of its files, open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error =
        posix_spawn(&_starter, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error == 0) return;
    // After a failed spawn the process id is not to be relied on, so it is cleared before
    // CollectStarter could wait for it. Marking notifications unavailable also stops further
    // attempts.
    _starter = 0;
    _available = false;
    Log::Notice("No notification can be shown without {}: {}", program, std::strerror(error));
  }

  // False while the process that starts the companion is still running.
  bool CollectStarter() {
    // With WNOHANG, 0 means still running. The process id means it has ended and is now reaped,
    // and -1 that there is nothing to wait for; both clear it.
    if (_starter != 0 && waitpid(_starter, nullptr, WNOHANG) != 0) _starter = 0;
    return _starter == 0;
  }

  // Declared before _folder, whose initialiser reads it.
  fs::path _saveFolder;
  AlertFolder _folder;
  std::optional<bool> _available;
  pid_t _starter = 0;
};

}  // namespace

std::unique_ptr<Notifier> MakeDesktopNotifier(const fs::path& saveFolder) {
  return std::make_unique<DesktopNotifier>(saveFolder);
}

}  // namespace perch
