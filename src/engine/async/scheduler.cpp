#include "engine/async/scheduler.h"

#include <string>
#include <utility>

#include "engine/async/ref.h"
#include "engine/log.h"
#include "engine/time.h"

namespace perch {
namespace {

// The name of a class without its namespaces, as a log can show it.
std::string ClassName(const std::type_info& type) {
  const std::string name = TypeName(type);
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace

void Scheduler::Add(std::shared_ptr<Task> task, Wait wait) {
  auto& waiters = wait.AtEndOfFrame ? _endOfFrame : _routines;
  waiters.push_back({std::move(task), std::move(wait)});
}

void Scheduler::WatchRejection(std::shared_ptr<detail::PromiseState> rejected) {
  _rejections.push_back(std::move(rejected));
}

void Scheduler::ResumeDue(std::vector<Waiter>& waiters) {
  const int64_t frame = Time::FrameCount();
  const double now = Time::Precise();
  // The list grows as coroutines wait anew; those have their turn in the next step.
  for (size_t i = 0, count = waiters.size(); i < count; ++i) {
    Waiter& waiter = waiters[i];
    if (!waiter.Hold->Alive() || frame < waiter.For.Frame || now < waiter.For.GameTime) continue;
    if (waiter.For.Condition) {
      std::optional<bool> holds;
      Guarded([&] { holds = waiter.For.Condition(); });
      // A condition that throws would do so at every step.
      if (!holds) waiters[i].Hold->Stop();
      if (holds != true) continue;
    }
    std::exchange(waiters[i].Hold, nullptr)->Resume();
  }
  std::erase_if(waiters,
                [](const Waiter& waiter) { return !waiter.Hold || !waiter.Hold->Alive(); });
}

void Scheduler::ReportRejections() {
  for (const auto& rejected : std::exchange(_rejections, {})) {
    if (rejected->Handled) continue;
    const std::string sender = rejected->Sender ? ClassName(*rejected->Sender) : "Promise";
    Guarded([&] { EventUnhandledRejection.Raise(sender, rejected->Reason); });
  }
}

}  // namespace perch
