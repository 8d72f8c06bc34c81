set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Designated initialisers are meant to leave fields at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-Wl,--as-needed)

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let ccache work with precompiled headers.
  set(CMAKE_CXX_COMPILER_LAUNCHER env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# The game's own code carries these options. The bakers do not, so they stay quick in every build.
add_library(perch_options INTERFACE)
if(PERCH_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(perch_options INTERFACE ${sanitizers})
  target_link_options(perch_options INTERFACE ${sanitizers})
endif()

# Precompiles the headers that nearly every source file includes, and any that are given.
function(perch_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
  target_compile_options(${target} PRIVATE
    "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endfunction()

# The heart of the engine, which seldom changes and is slow to compile.
set(PERCH_ENGINE_HEADERS <engine/app.h> <engine/scene/world.h> <engine/tween/tween.h>)

# Lets a target see one folder of src/ and no other, so that an include of the game fails to build.
function(perch_confine target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PRIVATE ${root} INTERFACE ${PROJECT_SOURCE_DIR}/src)
endfunction()
