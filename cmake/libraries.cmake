find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2 glesv2)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(Breaks REQUIRED IMPORTED_TARGET icu-uc)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(Pictures REQUIRED IMPORTED_TARGET libjpeg stb)
pkg_check_modules(Store REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Web REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Bus REQUIRED IMPORTED_TARGET libsystemd)

# glm, utfcpp, CLI11 and nlohmann-json are headers only, and lie on the standard include path.
