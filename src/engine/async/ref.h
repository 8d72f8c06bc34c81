#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

namespace perch {

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);
// The type's name as the code spells it, namespaces and all.
std::string TypeName(const std::type_info& type);

// A reference to a scene object, a component or any other Owner, which reads as empty once that is
// gone. Following an empty one throws, and the step logs that as an error. T may be a class that is
// only declared, except where the reference is made.
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : _target(&target), _life(target.Life()) {}
  Ref(T* target) {
    if (target) *this = Ref(*target);
  }
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return _life.expired() ? nullptr : _target; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (_life.expired()) ThrowEmptyRef(typeid(Ref));
    return *_target;
  }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
  T* _target = nullptr;
  std::weak_ptr<void> _life;
};

}  // namespace perch
