# SPDX-License-Identifier: MIT
# Tests of a Windows build made on Linux: GoogleTest built from source for the target, the test
# programs run under Wine. Where either is missing the tests are left out, not failed: a build
# for Windows without them is still a good build.

# GoogleTest: an installed one for the target if there is one, else Debian's source package.
set(GESTURESCOPE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
    "GoogleTest's sources, built for the target when no GoogleTest for it is installed")
find_package(GTest QUIET)
if(NOT GTest_FOUND AND EXISTS ${GESTURESCOPE_GOOGLETEST_SOURCE}/CMakeLists.txt)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${GESTURESCOPE_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)
    # (GoogleTest's own CMakeLists.txt names its targets GTest::gtest and GTest::gtest_main.)
    set(GTest_FOUND TRUE)
endif()

# Wine runs the test programs, each in this build's own Wine prefix (tests/windows/wine_run.sh
# makes it on first use).
find_program(GESTURESCOPE_WINE wine64 PATHS /usr/lib/wine /usr/lib64/wine NO_DEFAULT_PATH)
find_program(GESTURESCOPE_WINE wine64)

if(NOT GTest_FOUND)
    message(STATUS "Tests off: no GoogleTest for the target (GESTURESCOPE_GOOGLETEST_SOURCE)")
    set(GESTURESCOPE_WINDOWS_TESTS OFF)
elseif(NOT CMAKE_CROSSCOMPILING_EMULATOR AND NOT GESTURESCOPE_WINE)
    message(STATUS "Tests off: no Wine (wine64) to run them")
    set(GESTURESCOPE_WINDOWS_TESTS OFF)
else()
    set(GESTURESCOPE_WINDOWS_TESTS ON)
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
        set(GS_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
        set(CMAKE_CROSSCOMPILING_EMULATOR
            ${PROJECT_SOURCE_DIR}/tests/windows/wine_run.sh ${GESTURESCOPE_WINE} ${GS_WINE_PREFIX})
    endif()
endif()
