// Apart from the rest of Files, so that the notification companion links this and nothing else.

#include <cstdlib>
#include <stdexcept>

#include "engine/platform/files.h"

namespace perch {

namespace fs = std::filesystem;

fs::path Files::DefaultSaveFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "perch";
  const char* home = std::getenv("HOME");
  // A relative path would make the save depend on the folder that the game was started in.
  if (home && fs::path(home).is_absolute()) return fs::path(home) / ".local/share/perch";
  throw std::runtime_error("There is no home folder to save in: name one with --save-dir");
}

}  // namespace perch
