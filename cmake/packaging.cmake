# `cmake --install build`, and `cpack --config build/CPackConfig.cmake` for a Debian package.

install(TARGETS perch perch-alerts DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION share/perch PATTERN ".*" EXCLUDE)
install(FILES packaging/perch.desktop DESTINATION share/applications)

# What software centres show. AppStream takes pictures only from the web, so the README's are listed
# once somebody publishes them: set this to the address under which docs/screenshots can be found.
set(PERCH_SCREENSHOT_URL "" CACHE STRING "Web address of the folder that holds the README's pictures")
set(PERCH_METAINFO_SCREENSHOTS "")
if(PERCH_SCREENSHOT_URL)
  string(REGEX REPLACE "/$" "" url "${PERCH_SCREENSHOT_URL}")
  file(READ packaging/screenshots.xml.in PERCH_METAINFO_SCREENSHOTS)
  string(REPLACE "@URL@" "${url}" PERCH_METAINFO_SCREENSHOTS "${PERCH_METAINFO_SCREENSHOTS}")
endif()
configure_file(packaging/perch.metainfo.xml.in ${CMAKE_BINARY_DIR}/game.perch.perch.metainfo.xml
               @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/game.perch.perch.metainfo.xml DESTINATION share/metainfo)
install(FILES packaging/tinybirdyheady.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES packaging/copyright README.md DESTINATION share/doc/perch)
foreach(package libcli11-dev libfmt-dev libglm-dev libspdlog-dev libstb-dev libutfcpp-dev
                musescore-general-soundfont-small nlohmann-json3-dev)
  file(REAL_PATH /usr/share/doc/${package}/copyright notice)
  install(FILES ${notice} DESTINATION share/doc/perch/notices RENAME ${package} OPTIONAL)
endforeach()

set(PERCH_AUTOSTART_DIR /etc/xdg/autostart CACHE STRING
    "Where the entry goes that brings pending notifications back after a login")
install(FILES packaging/perch-alerts.desktop DESTINATION ${PERCH_AUTOSTART_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME perch)
set(CPACK_PACKAGE_CONTACT "The Perch maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A small bird, and one life to spend with it")
set(CPACK_PACKAGE_DESCRIPTION
    "It talks, remembers, sings, asks for drawings and writes poems with you, for eighteen days.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "ca-certificates, fonts-noto-cjk, fonts-quicksand, fonts-vollkorn, libegl1, libgl1-mesa-dri, tzdata")
include(CPack)
