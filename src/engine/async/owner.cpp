#include "engine/async/owner.h"

#include <algorithm>

#include "engine/async/task.h"

namespace perch {

void Owner::EndLife() {
  _life.reset();
  StopAllCoroutines();
}

void Owner::StopTasks(bool promisesToo) {
  // Stopping a task takes it off the list, and its locals' destructors may take off others.
  const auto stops = [&](const Task* task) { return promisesToo || task->IsRoutine(); };
  for (auto it = std::ranges::find_if(_tasks, stops); it != _tasks.end();
       it = std::ranges::find_if(_tasks, stops)) {
    (*it)->Stop();
  }
}

}  // namespace perch
