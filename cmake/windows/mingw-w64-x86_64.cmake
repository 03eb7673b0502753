# SPDX-License-Identifier: MIT
# Cross-building for 64-bit Windows on Linux with Debian's MinGW-w64 GCC, in its posix thread
# model: GCC 12's win32 model has no std::thread or std::mutex, and a Qt built with the posix
# one shares its C++ runtime DLLs with us. This file knows nothing of Qt: scripts/
# build-qt-windows.sh builds Qt itself with it, and toolchain.cmake adds where Qt is.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries, headers and packages only from the target's roots, never the host's /usr; the
# host's programs (moc, rcc) from anywhere.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
