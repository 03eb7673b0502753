# SPDX-License-Identifier: MIT
# How tests are registered, the same for a build for Linux (tests/CMakeLists.txt) and one for
# Windows (tests/windows/CMakeLists.txt), where each test program runs under Wine.

# The main window's strokes, one table for the widget, soak and end-to-end tests.
set(GS_MAIN_WINDOW_STROKES ${PROJECT_SOURCE_DIR}/tests/support/main_window_strokes.json)
add_library(gs_main_window_strokes INTERFACE)
target_compile_definitions(gs_main_window_strokes INTERFACE
    GS_MAIN_WINDOW_STROKES="${GS_MAIN_WINDOW_STROKES}")

# gs_gtest(TARGET [ENVIRONMENT VAR=VALUE...] [DISCOVERY_TIMEOUT SECONDS]): a GoogleTest program
# that shows no window. On Linux each of its cases is a test of its own; built for Windows, where
# each start of a program under Wine costs a good part of a second, the program is one test.
function(gs_gtest target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DISCOVERY_TIMEOUT" "ENVIRONMENT")
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target})
        if(arg_ENVIRONMENT)
            set_tests_properties(${target} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
        endif()
    else()
        include(GoogleTest)
        set(discovery "")
        if(arg_DISCOVERY_TIMEOUT)
            set(discovery DISCOVERY_TIMEOUT ${arg_DISCOVERY_TIMEOUT})
        endif()
        gtest_discover_tests(${target} ${discovery} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
    endif()
endfunction()

# gs_qt_test(TARGET [GTEST] [ENVIRONMENT VAR=VALUE...]): registers a test program that uses Qt's
# windows. On Linux it runs on Qt's offscreen platform, a GoogleTest program's cases each as a
# test of their own. Built for Windows it runs under Wine on Qt's windows platform, the one
# Windows users get, in a virtual X server of its own (tests/windows/wine_gui_run.sh); one Wine
# prefix serves them all, and like every test that shows windows under Wine they run one at a
# time (the lock wine_windows). Each program is one test.
function(gs_qt_test target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "GTEST" "" "ENVIRONMENT")
    if(CMAKE_CROSSCOMPILING AND WIN32)
        set(options "")
        foreach(setting IN LISTS arg_ENVIRONMENT)
            list(APPEND options --env ${setting})
        endforeach()
        if(NOT arg_GTEST)
            list(APPEND options --qtest-log ${CMAKE_CURRENT_BINARY_DIR}/${target}.log)
        endif()
        add_test(NAME ${target} COMMAND ${GS_WINE_GUI_RUN_SCRIPT} ${options} ${GS_WINE_GUI_RUN}
            $<TARGET_FILE:${target}>)
        set_tests_properties(${target} PROPERTIES RESOURCE_LOCK wine_windows TIMEOUT 300)
        add_dependencies(${target} windows_test_runtime)
    elseif(arg_GTEST)
        include(GoogleTest)
        gtest_discover_tests(${target}
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${arg_ENVIRONMENT}")
    else()
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${arg_ENVIRONMENT}")
    endif()
endfunction()
