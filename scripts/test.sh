#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite through CTest:
# once in the normal build, once in a build for Windows under Wine (unless GESTURESCOPE_WINDOWS=0)
# and once under AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "== format"
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
fi

echo "== dev build"
cmake --preset dev >/dev/null
cmake --build --preset dev -j"$jobs"
ctest --preset dev -j"$jobs"

# After the dev build: the Windows build's gesture-eval must answer as the dev build's does.
if [[ ${GESTURESCOPE_WINDOWS:-1} != 0 ]]; then
    echo "== windows build (MinGW-w64), its tests under Wine; GESTURESCOPE_WINDOWS=0 skips this"
    # Qt for Windows: the team's in ../shared/qt-mingw, else the one scripts/build-qt-windows.sh
    # keeps in the user's cache, built now if it is not there yet.
    if [[ ! -f ../shared/qt-mingw/lib/cmake/Qt6/Qt6Config.cmake ]]; then
        bash scripts/build-qt-windows.sh
    fi
    cmake --preset windows >/dev/null
    cmake --build --preset windows -j"$jobs"
    ctest --preset windows -j"$jobs"
fi

echo "== asan build"
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"

echo "== fuzz targets, each for a bounded time"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs" --target fuzzers
ctest --preset fuzz -j"$jobs"
