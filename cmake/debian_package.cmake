# SPDX-License-Identifier: MIT
# The Debian package: `cpack --preset deb` (or `cpack -G DEB` in a build folder) packs what
# `cmake --install` installs, under /usr.
if(NOT (UNIX AND NOT APPLE))
    return()
endif()

set(GESTURESCOPE_PACKAGE_MAINTAINER "gesturescope maintainers <maintainers@gesturescope.invalid>"
    CACHE STRING "The Debian package's Maintainer field: a name and a mail address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gesturescope)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Debian wants the long description in lines that fit a terminal.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "One window: a grey panel and a log. Draw on the panel with the mouse, a pen"
    "or a finger; when the stroke is one of the standard gestures (circle, check,"
    "triangle, square, a line left, right, up or down) the log shows its name,"
    "number and start point and the window takes its colour. Two-finger gestures"
    "on a touch screen are shown too.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/gesturescope/gesturescope)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GESTURESCOPE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window icon is drawn at build time, so nothing is loaded at run time beyond the linked
# libraries. Qt's Wayland platform plugin lets the program run as a native Wayland client
# (Debian 12's default session); without it the program runs through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_STRIP_FILES ON)
# Packing takes what the build made and builds nothing itself (otherwise it first builds every
# test and benchmark), so the package test can run beside the other tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
