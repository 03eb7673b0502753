# SPDX-License-Identifier: MIT
# The packages for Windows users, from one command (`cmake --build --preset windows --target
# package`, or `cpack` in the build folder), both packing what `cmake --install` installs:
#   gesturescope-VERSION-win64.exe  an installer (NSIS): per machine into Program Files, a
#                                   Start-menu shortcut, an entry in the installed programs
#                                   with its uninstaller, /S for a silent install or removal;
#   gesturescope-VERSION-win64.zip  one folder that runs where it is unpacked.
# NSIS rather than an MSI from wixl: CPack drives NSIS itself and lists the installed files for
# the uninstaller, so the uninstaller removes exactly what was installed; wixl would need its
# own WiX source listing every DLL, kept in step by hand, and CPack's WiX generator runs the WiX
# toolset, which is not wixl.
#
# Both carry the licence texts of what they hold: ours, Qt's (LGPL-3.0; its copyright file
# lists the parts it bundles) and the MinGW-w64 runtime's (GCC's runtime library exception,
# winpthreads), taken from the Debian packages those parts were built from.
if(NOT (WIN32 AND CMAKE_CROSSCOMPILING AND CMAKE_HOST_UNIX))
    # Built on Windows itself: the licence texts below are Debian's, so no packages from here.
    return()
endif()

set(_gs_licence_texts
    # installed name                  taken from (and the Debian package that has it)
    "gesturescope-LICENSE.txt|${PROJECT_SOURCE_DIR}/LICENSE|"
    "LGPL-3.0.txt|/usr/share/common-licenses/LGPL-3|base-files"
    "GPL-3.0.txt|/usr/share/common-licenses/GPL-3|base-files"
    "GPL-2.0.txt|/usr/share/common-licenses/GPL-2|base-files"
    "Qt-copyright.txt|/usr/share/doc/libqt6core6/copyright|libqt6core6"
    "gcc-runtime-copyright.txt|/usr/share/doc/gcc-mingw-w64-base/copyright|gcc-mingw-w64-base"
    "mingw-w64-copyright.txt|/usr/share/doc/mingw-w64-common/copyright|mingw-w64-common")
foreach(entry IN LISTS _gs_licence_texts)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 name)
    list(GET entry 1 from)
    list(GET entry 2 package)
    if(NOT EXISTS ${from})
        message(WARNING "No Windows packages: ${from} (package ${package}) is missing")
        return()
    endif()
    install(FILES ${from} DESTINATION licenses RENAME ${name})
endforeach()

# Where Qt's source comes from: the note scripts/build-qt-windows.sh leaves beside the Qt it
# builds, else what can be said of any Qt of this version.
get_filename_component(_gs_qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
if(EXISTS ${_gs_qt_prefix}/SOURCE.txt)
    file(READ ${_gs_qt_prefix}/SOURCE.txt GESTURESCOPE_QT_SOURCE)
else()
    set(GESTURESCOPE_QT_SOURCE
        "Qt ${Qt6_VERSION} (qtbase). Its source is the Qt Project's release\n"
        "qtbase-everywhere-src-${Qt6_VERSION}; Debian's source package qt6-base holds the same\n"
        "code (apt-get source qt6-base on Debian 12).\n")
    string(JOIN "" GESTURESCOPE_QT_SOURCE ${GESTURESCOPE_QT_SOURCE})
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/THIRD-PARTY.txt.in
    ${PROJECT_BINARY_DIR}/THIRD-PARTY.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/THIRD-PARTY.txt DESTINATION .)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME gesturescope)
set(CPACK_PACKAGE_VENDOR "The gesturescope developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The packages' name, kept apart: include(CPack) leaves CPACK_PACKAGE_FILE_NAME at the source
# package's.
set(GESTURESCOPE_WINDOWS_PACKAGE gesturescope-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_FILE_NAME ${GESTURESCOPE_WINDOWS_PACKAGE})
set(CPACK_PACKAGE_INSTALL_DIRECTORY gesturescope)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY gesturescope)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_PACKAGE_NAME gesturescope)
set(CPACK_NSIS_DISPLAY_NAME gesturescope)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/app/gesturescope.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/app/gesturescope.ico)
# Ours in place of CPack's own script, which installs for the current user alone when it is
# not run by an administrator and asks about the PATH: nsis/NSIS.template.in.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)
set(CPACK_ZIP_COMPONENT_INSTALL OFF)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# Packing takes what the build made and builds nothing itself (otherwise it first builds every
# test), so a test can pack beside the other tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
