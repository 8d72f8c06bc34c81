#include "engine/async/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace perch {

void ThrowEmptyRef(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  throw std::logic_error(std::string("Followed an empty ") + (name ? name.get() : type.name()));
}

}  // namespace perch
