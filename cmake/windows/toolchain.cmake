# SPDX-License-Identifier: MIT
# The `windows` preset's toolchain: MinGW-w64 (mingw-w64-x86_64.cmake) and a Qt for Windows,
# taken from the first of
#   1. CMAKE_PREFIX_PATH, as given (-DCMAKE_PREFIX_PATH=/path/to/Qt/6.x/mingw_64);
#   2. ../shared/qt-mingw beside this repository, where the team's machines keep one;
#   3. the one scripts/build-qt-windows.sh builds: ${XDG_CACHE_HOME:-~/.cache}/gesturescope/
#      qt-windows-VERSION, VERSION the host's Qt tools' (moc and rcc must match the libraries).
# Qt's code generators come from the host's own Qt 6 (QT_HOST_PATH).
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)

if(NOT CMAKE_PREFIX_PATH)
    set(_gs_shared_qt ${CMAKE_CURRENT_LIST_DIR}/../../../shared/qt-mingw)
    if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
        set(_gs_cache $ENV{XDG_CACHE_HOME})
    else()
        set(_gs_cache $ENV{HOME}/.cache)
    endif()
    # The host's Qt version names the cache's Qt.
    file(GLOB _gs_host_qt_config /usr/lib/*/cmake/Qt6Core/Qt6CoreConfigVersionImpl.cmake)
    set(_gs_cached_qt "")
    if(_gs_host_qt_config)
        list(GET _gs_host_qt_config 0 _gs_host_qt_config)
        file(STRINGS ${_gs_host_qt_config} _gs_line REGEX "set\\(PACKAGE_VERSION \"")
        string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" _gs_host_qt_version "${_gs_line}")
        set(_gs_cached_qt ${_gs_cache}/gesturescope/qt-windows-${_gs_host_qt_version})
    endif()
    if(EXISTS ${_gs_shared_qt}/lib/cmake/Qt6/Qt6Config.cmake)
        set(CMAKE_PREFIX_PATH ${_gs_shared_qt})
    elseif(_gs_cached_qt AND EXISTS ${_gs_cached_qt}/lib/cmake/Qt6/Qt6Config.cmake)
        set(CMAKE_PREFIX_PATH ${_gs_cached_qt})
    else()
        message(FATAL_ERROR "No Qt for Windows: not in ${_gs_shared_qt}, nor in "
            "${_gs_cached_qt}. Build one with scripts/build-qt-windows.sh, or name one with "
            "-DCMAKE_PREFIX_PATH=/path/to/Qt/6.x/mingw_64.")
    endif()
endif()

# Each Qt prefix becomes a root of its own. CMake would otherwise join a prefix that is also a
# root onto itself ("/q/q"); searching lib/cmake under the root finds the package.
foreach(prefix IN LISTS CMAKE_PREFIX_PATH)
    get_filename_component(prefix "${prefix}" ABSOLUTE)
    list(PREPEND CMAKE_FIND_ROOT_PATH "${prefix}")
    list(APPEND _gs_qt_package_dirs "${prefix}/lib/cmake")
endforeach()
list(PREPEND CMAKE_PREFIX_PATH ${_gs_qt_package_dirs})
