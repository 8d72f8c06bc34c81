#pragma once

#include <coroutine>
#include <memory>

namespace perch {

class Owner;

// The engine's hold on one coroutine, shared by whatever it waits for. A task that is stopped while
// it runs goes on to its next wait and ends there, so no frame is freed under a running call.
class Task : public std::enable_shared_from_this<Task> {
public:
  Task(Owner& owner, std::coroutine_handle<> handle, bool isRoutine);

  bool IsRoutine() const { return _isRoutine; }
  bool Alive() const { return _owner != nullptr; }

  void Resume();
  void Stop();

  // Called at each wait. False means that the task had been stopped: its frame is now gone, and
  // the awaiter with it.
  bool Suspend();
  // Called in place of Resume when the wait turns out to be over already.
  void Continue() { _running = true; }
  // Called as the frame is freed.
  void Finish();

private:
  void Detach();

  Owner* _owner;
  std::coroutine_handle<> _handle;
  bool _isRoutine;
  bool _running = true;
};

}  // namespace perch
