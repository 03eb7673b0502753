# SPDX-License-Identifier: MIT
# What gesturescope.exe needs beside it to start on a Windows machine with nothing installed
# (what windeployqt gathers): Qt's DLLs, the windows platform plugin, the native style, and with
# MinGW its C++ runtime. The target `windows_runtime` copies them next to the executables of
# the build, so the program and the tests run from the build folder as they are; `install`
# puts them next to the installed program, at the top of its folder.

# gs_windows_runtime(TARGET QT_MODULE...): copies the DLLs of the given Qt modules, the plugins
# and the compiler's runtime next to TARGET, before TARGET is linked.
function(gs_windows_runtime target)
    set(dlls "")
    foreach(module IN LISTS ARGN)
        list(APPEND dlls "$<TARGET_FILE:Qt6::${module}>")
    endforeach()
    set(platform_plugin "$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>")
    # Without the native style Qt falls back to Fusion, which looks like no Windows program.
    set(style_plugin "$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>")

    if(MINGW)
        # The compiler knows where its own runtime lies (the posix and win32 thread models keep
        # different copies).
        foreach(name libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
            execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
            if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
                message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${name} is")
            endif()
            get_filename_component(path "${path}" REALPATH)
            list(APPEND dlls "${path}")
        endforeach()
    endif()

    set(here "$<TARGET_FILE_DIR:${target}>")
    add_custom_target(windows_runtime
        COMMAND ${CMAKE_COMMAND} -E make_directory ${here}/platforms ${here}/styles
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dlls} ${here}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${platform_plugin} ${here}/platforms
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${style_plugin} ${here}/styles
        COMMENT "Copying Qt's and the compiler's DLLs next to the executables"
        VERBATIM COMMAND_EXPAND_LISTS)
    add_dependencies(${target} windows_runtime)

    install(FILES ${dlls} DESTINATION .)
    install(FILES ${platform_plugin} DESTINATION platforms)
    install(FILES ${style_plugin} DESTINATION styles)

    # A stripped install (`cmake --install --strip`, and the packages) strips these too:
    # Debian's C++ runtime DLL carries its debugging information (23 MB, 2 MB without), and
    # every DLL its symbol table, which nothing needs once the DLL is linked.
    set(installed "")
    foreach(dll IN LISTS dlls)
        list(APPEND installed "$<PATH:GET_FILENAME,${dll}>")
    endforeach()
    list(APPEND installed "platforms/$<TARGET_FILE_NAME:Qt6::QWindowsIntegrationPlugin>"
        "styles/$<TARGET_FILE_NAME:Qt6::QWindowsVistaStylePlugin>")
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            foreach(dll ${installed})
                execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
            endforeach()
        endif()")
endfunction()
