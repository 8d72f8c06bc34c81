#pragma once

#include <memory>
#include <vector>

namespace perch {

class Task;

// Something with a lifetime that others can watch. The coroutines that are its members, and the
// tweens, subscriptions and continuations made in its name, all end with it. Components and scene
// objects are owners; any other class may derive from it, and a test may simply hold one.
class Owner {
public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner() { EndLife(); }

  // Expires when the owner is gone.
  std::weak_ptr<void> Life() const { return _life; }

  // Stops this owner's Routines. Its coroutines that return a Promise go on.
  void StopAllRoutines() { StopTasks(false); }
  // Stops its coroutines of both kinds. Their promises stay pending.
  void StopAllCoroutines() { StopTasks(true); }

protected:
  void EndLife();

private:
  friend class Task;
  void StopTasks(bool promisesToo);

  std::shared_ptr<void> _life = std::make_shared<char>();
  std::vector<Task*> _tasks;
};

}  // namespace perch
