#pragma once

#include <memory>
#include <vector>

#include "engine/async/routine.h"

namespace perch {

// Holds the coroutines that wait on time, and resumes them in the order in which they began to
// wait.
class Scheduler : public Owner {
public:
  void Add(std::shared_ptr<Task> task, Wait wait);
  void WatchRejection(std::shared_ptr<detail::PromiseState> rejected);

  void ResumeRoutines() { ResumeDue(_routines); }
  void ResumeEndOfFrame() { ResumeDue(_endOfFrame); }
  void ReportRejections();

  Event<std::string_view, std::string_view> EventUnhandledRejection;

private:
  struct Waiter {
    std::shared_ptr<Task> Hold;
    Wait For;
  };
  void ResumeDue(std::vector<Waiter>& waiters);

  std::vector<Waiter> _routines;
  std::vector<Waiter> _endOfFrame;
  std::vector<std::shared_ptr<detail::PromiseState>> _rejections;
};

}  // namespace perch
