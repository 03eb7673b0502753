#!/usr/bin/env bash
# Builds Qt for Windows (qtbase: Core, Gui, Widgets, OpenGL, Test; the windows, offscreen and
# minimal platform plugins; the windowsvista style) as shared libraries for x86_64 with Debian's
# MinGW-w64 GCC in its posix thread model, from Debian's qt6-base source package, and installs
# it where the `windows` preset looks for it. The version is the host's own Qt tools' (moc and
# rcc come from there, and must match the libraries). About 30 minutes on 2 cores.
#
#   bash scripts/build-qt-windows.sh [PREFIX]
#
# PREFIX defaults to ${XDG_CACHE_HOME:-~/.cache}/gesturescope/qt-windows-VERSION. The build works
# in PREFIX.work (kept when the build fails, so that a second run goes on from there) and moves
# the result to PREFIX only when everything is installed, so a half-built Qt is never found.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
step=0
stage() {
    step=$((step + 1))
    echo "build-qt-windows: [$step/7] $* ($(date +%H:%M:%S))"
}

stage "packages: MinGW-w64, Ninja, the host's Qt tools, Wine's tablet headers"
bash "$here/ensure-packages.sh" g++-mingw-w64-x86-64-posix ninja-build cmake \
    qt6-base-dev qt6-base-dev-tools libwine-dev xz-utils patch
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)  # e.g. 6.4.2+dfsg-10
version=${host_version%%+*}
version=${version%%-*}

prefix=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/gesturescope/qt-windows-$version}
if [[ -f $prefix/lib/cmake/Qt6/Qt6Config.cmake ]]; then
    echo "build-qt-windows: Qt $version for Windows is already in $prefix"
    exit 0
fi
work=$prefix.work
mkdir -p "$work"
echo "build-qt-windows: building Qt $version for Windows into $prefix, about 30 minutes on 2" \
    "cores (working in $work)"

stage "source: Debian's qt6-base $host_version"
# apt-get source needs the archive's source lists. A private apt configuration holds them, made
# from this machine's own entries, so the machine's apt setup stays as it is.
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial"
: >"$apt_dir/sources.list"
for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f $f ]] && sed 's/^Types: deb$/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$apt_dir/sources.list"
fi
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists" -o APT::Sandbox::User=root
    -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
mkdir -p "$work/download"
if ! compgen -G "$work/download/qt6-base_*.dsc" >/dev/null; then
    apt-get "${apt_options[@]}" update -qq
    # apt checks every file against the checksums of the archive's signed index.
    (cd "$work/download" && apt-get "${apt_options[@]}" source --download-only -qq \
        "qt6-base=$host_version")
fi

stage "unpack, with Debian's security fixes to Qt's own code"
src=$work/qtbase-everywhere-src-$version
if [[ ! -f $src/.unpacked ]]; then
    rm -rf "$src"
    tar -xf "$work"/download/qt6-base_*.orig.tar.xz -C "$work"
    tar -xf "$work"/download/qt6-base_*.debian.tar.xz -C "$work"
    # Only the fixes of vulnerabilities: Debian's other patches are about its own packaging.
    grep -E '^cve-' "$work/debian/patches/series" | while read -r patch; do
        echo "build-qt-windows:   $patch"
        patch -d "$src" -p1 --quiet <"$work/debian/patches/$patch"
    done
    touch "$src/.unpacked"
fi

stage "tablet headers: Wine's wintab.h and pktdef.h (LGPL-2.1) in place of those Debian leaves out"
# Debian's source lacks Qt's copies of these two headers (their licence). Wine's say the same
# with a few Wine-only macros, defined here for use outside Wine.
wintab=$src/src/3rdparty/wintab
mkdir -p "$wintab"
cp /usr/include/wine/wine/windows/pktdef.h "$wintab/"
python3 - /usr/include/wine/wine/windows/wintab.h "$wintab/wintab.h" <<'PY'
import sys

text = open(sys.argv[1]).read()
shim = """/* Wine's wintab.h outside Wine: the macros it takes from Wine's own headers. */
#ifndef WINELIB_NAME_AW
# ifdef UNICODE
#  define WINELIB_NAME_AW(name) name##W
# else
#  define WINELIB_NAME_AW(name) name##A
# endif
#endif
#ifndef DECL_WINELIB_TYPE_AW
# define DECL_WINELIB_TYPE_AW(type) typedef WINELIB_NAME_AW(type) type;
#endif
#ifndef API
# define API WINAPI
#endif
"""
guard = "#define __WINE_WINTAB_H"
at = text.index("\n", text.index(guard)) + 1
open(sys.argv[2], "w").write(text[:at] + shim + text[at:])
PY

stage "configure"
toolchain=$work/mingw-w64-x86_64.cmake
cp "$here/../cmake/windows/mingw-w64-x86_64.cmake" "$toolchain"
build=$work/build
staging=$work/install
mkdir -p "$build"
# Qt's own copies of its third-party libraries (zlib, libpng, FreeType, HarfBuzz, PCRE2, ...):
# there are no system ones for Windows. No ICU: Windows' own does the job. The source's path is
# mapped to qtsource/ in what the compiler writes, so the DLLs hold no path of this machine.
cmake -G Ninja -S "$src" -B "$build" --log-level=WARNING \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$staging" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DCMAKE_C_FLAGS="-ffile-prefix-map=$src=qtsource" \
    -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$src=qtsource" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_testlib=ON \
    -DFEATURE_opengl=ON -DFEATURE_opengl_desktop=ON -DFEATURE_direct2d=ON \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_icu=OFF >"$work/configure.log"

stage "build (a line each tenth of the way; the compiler's output in $work/build.log)"
# Ninja's own status, one line in ten percent, rather than thousands of lines (and Qt's own
# warnings) in a test log; the end of the compiler's output when the build fails.
if ! NINJA_STATUS="[%p %f/%t] " ninja -C "$build" -j"$(nproc)" 2>&1 | awk -v out="$work/build.log" '
    match($0, /^\[ *[0-9]+% [0-9]+\/[0-9]+\]/) {
        tenth = int(substr($0, 2) / 10)
        if (tenth > shown) { shown = tenth; print "build-qt-windows:   " substr($0, RSTART, RLENGTH); fflush() }
        next
    }
    { print > out }'; then
    echo "build-qt-windows: the build failed; the end of $work/build.log:" >&2
    tail -n 40 "$work/build.log" >&2
    exit 1
fi

stage "install, with the source's licences and where the source came from"
rm -rf "$staging"
cmake --install "$build" >/dev/null
cp "$toolchain" "$staging/mingw-w64-x86_64.cmake"
# Qt's toolchain file names the MinGW one by the path it was built with: relative to the prefix.
sed -i 's|set(__qt_initially_configured_toolchain_file ".*")|set(__qt_initially_configured_toolchain_file "${CMAKE_CURRENT_LIST_DIR}/../../../mingw-w64-x86_64.cmake")|' \
    "$staging/lib/cmake/Qt6/qt.toolchain.cmake"
rm -rf "$staging/lib/pkgconfig" "$staging"/lib/*.prl # build paths; CMake needs neither
mkdir -p "$staging/licenses"
cp "$src"/LICENSES/* "$staging/licenses/"
{
    echo "Qt $version for Windows (x86_64, MinGW-w64), built by gesturescope's scripts/build-qt-windows.sh"
    echo "from Debian's source package qt6-base $host_version with its security fixes:"
    grep -E '^cve-' "$work/debian/patches/series" | sed 's/^/  /'
    echo "Source files (sha256):"
    (cd "$work/download" && sha256sum qt6-base_*) | sed 's/^/  /'
} >"$staging/SOURCE.txt"
mkdir -p "$(dirname "$prefix")"
rm -rf "$prefix"
mv "$staging" "$prefix"
rm -rf "$work"
echo "build-qt-windows: done: Qt $version for Windows in $prefix"
