#include "engine/platform/session_bus.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine/platform/files.h"

extern char** environ;

namespace perch {
namespace {

namespace fs = std::filesystem;

constexpr const char* SERVICE = "org.freedesktop.Notifications";
constexpr const char* OBJECT = "/org/freedesktop/Notifications";

// Sets a variable for as long as this object lives.
class Variable {
public:
  Variable(const char* name, const std::string& value) : _name(name) {
    // Copied, because setenv may invalidate the pointer that getenv gave. Without an old value the
    // destructor unsets the variable, which is not the same as leaving it empty.
    if (const char* old = std::getenv(name)) _old = old;
    setenv(name, value.c_str(), 1);
  }
  ~Variable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
  const char* _name;
  std::optional<std::string> _old;
};

// A session bus of the test's own. A service file makes the daemon start `activation` when the
// notification service is asked for and nobody has its name.
class PrivateBus {
public:
  explicit PrivateBus(const std::string& activation = "") {
    fs::create_directory(_folder.Path() / "services");
    std::ofstream(_folder.Path() / "bus.conf") << fmt::format(
        "<busconfig><type>session</type><listen>unix:path={0}/socket</listen>"
        "<servicedir>{0}/services</servicedir><auth>EXTERNAL</auth><policy context='default'>"
        "<allow send_destination='*' eavesdrop='true'/><allow eavesdrop='true'/>"
        "<allow own='*'/></policy></busconfig>",
        _folder.Path().string());
    // Without a service file the daemon has nothing to start for a name that nobody owns.
    if (!activation.empty()) {
      std::ofstream(_folder.Path() / "services/notifications.service")
          << "[D-BUS Service]\nName=" << SERVICE << "\nExec=" << activation << '\n';
    }
    const std::string config = "--config-file=" + (_folder.Path() / "bus.conf").string();
    // With --nofork the spawned process is the daemon itself, so its id is the one to signal and
    // to wait for.
    const char* argv[] = {"dbus-daemon", config.c_str(), "--nofork", "--nopidfile", nullptr};
    // Its complaints about limits that it may not raise are of no interest here.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned =
        posix_spawnp(&_daemon, argv[0], &quiet, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) throw std::runtime_error("There is no dbus-daemon.");
    // The socket appears once the daemon listens. 500 tries of 10 milliseconds give it about 5
    // seconds.
    for (int tries = 0; tries < 500 && !fs::exists(Socket()); ++tries) usleep(10'000);
  }
  ~PrivateBus() {
    // The daemon ends before the members are destroyed, so its folder outlives it. The wait also
    // reaps the process.
    kill(_daemon, SIGTERM);
    waitpid(_daemon, nullptr, 0);
  }

  std::string Address() const { return "unix:path=" + Socket().string(); }

private:
  fs::path Socket() const { return _folder.Path() / "socket"; }

  TemporaryFolder _folder;
  pid_t _daemon = 0;
};

enum class Answer { Id, ErrorOfItsOwn, NoNumber, Nothing };

// A notification service that answers each call in one way.
class Service {
public:
  Service(const std::string& address, Answer answer) : _answer(answer) {
    sd_bus_new(&_bus);
    sd_bus_set_address(_bus, address.c_str());
    // Makes the connection greet the daemon as a client of a bus, without which it could not ask
    // for a name.
    sd_bus_set_bus_client(_bus, 1);
    if (sd_bus_start(_bus) < 0 || sd_bus_request_name(_bus, SERVICE, 0) < 0)
      throw std::runtime_error("The service could not take its name.");
    sd_bus_add_object_vtable(_bus, nullptr, OBJECT, SERVICE, VTABLE, this);
    // Comes last, because from here on the bus belongs to the thread until the destructor has
    // joined it.
    _thread = std::thread([this] {
      while (!_stop) {
        while (sd_bus_process(_bus, nullptr) > 0) {
        }
        // Returns after 20 milliseconds at the latest, so a stop is soon noticed.
        sd_bus_wait(_bus, 20'000);
      }
    });
  }
  ~Service() {
    // The thread uses both the kept calls and the bus, so it has to be finished before they are
    // released.
    _stop = true;
    _thread.join();
    for (sd_bus_message* call : _unanswered) sd_bus_message_unref(call);
    sd_bus_flush_close_unref(_bus);
  }

private:
  static int Notify(sd_bus_message* call, void* self, sd_bus_error* error) {
    switch (static_cast<Service*>(self)->_answer) {
      case Answer::Id: return sd_bus_reply_method_return(call, "u", 7u);
      case Answer::ErrorOfItsOwn:
        return sd_bus_error_set(error, "org.example.Notifications.Broken", "No display yet");
      // Sends a string where the method promises a number.
      case Answer::NoNumber: return sd_bus_reply_method_return(call, "s", "seven");
      case Answer::Nothing:
        // The reference keeps the call alive without an answer. The 1 tells sd-bus that the call
        // was handled, so that it sends no error of its own.
        static_cast<Service*>(self)->_unanswered.push_back(sd_bus_message_ref(call));
        return 1;
    }
    return 0;
  }

  static constexpr sd_bus_vtable VTABLE[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", Notify, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_VTABLE_END};

  Answer _answer;
  sd_bus* _bus = nullptr;
  std::vector<sd_bus_message*> _unanswered;
  std::atomic<bool> _stop = false;
  std::thread _thread;
};

std::optional<std::string> ShowOn(const std::string& address) {
  // A call that gets no answer gives up after a second, and not the usual 25.
  const Variable bus("DBUS_SESSION_BUS_ADDRESS", address), timeout("SYSTEMD_BUS_TIMEOUT", "1");
  // Comes after the variables, as the connection depends on them. They return to their old values
  // when this function ends.
  SessionBus session;
  EXPECT_TRUE(session);
  return session.Show({.Id = "a", .Title = "Pip", .Body = "A poem?", .Icon = "bird"}, "bird");
}

TEST(SessionBus, OnlyAnIdCountsAsShown) {
  {
    const PrivateBus bus;
    const Service service(bus.Address(), Answer::Id);
    const auto receipt = ShowOn(bus.Address());
    ASSERT_TRUE(receipt);
    // The receipt ends in the id that the service gave.
    EXPECT_THAT(*receipt, testing::EndsWith(" 7"));
  }
  for (const Answer answer : {Answer::ErrorOfItsOwn, Answer::NoNumber, Answer::Nothing}) {
    SCOPED_TRACE(static_cast<int>(answer));
    const PrivateBus bus;
    const Service service(bus.Address(), answer);
    EXPECT_EQ(ShowOn(bus.Address()), std::nullopt);
  }
}

TEST(SessionBus, NothingIsShownWhenThereIsNoServiceOrItDiesOnTheWay) {
  // In turn: nothing to start, a program that ends without taking the name, and a shell that kills
  // itself with SIGSEGV.
  for (const std::string activation : {"", "/bin/false", "/bin/sh -c 'kill -SEGV $$'"}) {
    SCOPED_TRACE(activation);
    const PrivateBus bus(activation);
    EXPECT_EQ(ShowOn(bus.Address()), std::nullopt);
  }
}

}  // namespace
}  // namespace perch
