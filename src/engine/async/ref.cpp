/*
 * Demangles type names for messages, among them the error for an empty Ref.
 */
#include "engine/async/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace perch {

void ThrowEmptyRef(const std::type_info& type) {
  throw std::logic_error("Followed an empty " + TypeName(type));
}

std::string TypeName(const std::type_info& type) {
  // The demangled text comes from malloc, hence std::free; on failure it is null.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

}  // namespace perch
