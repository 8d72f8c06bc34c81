/*
 * Tracks one coroutine frame until it is freed; a task is alive exactly while it has an owner.
 */
#include "engine/async/task.h"

#include <utility>

#include "engine/async/owner.h"

namespace perch {

// An owner whose life has ended takes no tasks, so the coroutine ends at its first wait.
Task::Task(Owner& owner, std::coroutine_handle<> handle, bool isRoutine)
    : _owner(owner._life ? &owner : nullptr), _handle(handle), _isRoutine(isRoutine) {
  if (_owner) _owner->_tasks.push_back(this);
}

void Task::Resume() {
  if (!Alive()) return;
  _running = true;
  _handle.resume();
}

void Task::Stop() {
  if (!Alive()) return;
  Detach();
  if (!_running) std::exchange(_handle, nullptr).destroy();
}

bool Task::Suspend() {
  _running = false;
  if (Alive()) return true;
  // Destroying the frame calls Finish and drops its hold on this task, perhaps the last, so no
  // member is used afterwards.
  std::exchange(_handle, nullptr).destroy();
  return false;
}

void Task::Finish() {
  Detach();
  _handle = nullptr;
}

void Task::Detach() {
  if (_owner) std::erase(std::exchange(_owner, nullptr)->_tasks, this);
}

}  // namespace perch
