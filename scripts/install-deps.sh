#!/usr/bin/env bash
# Installs what building, running and testing gesturescope needs on Debian 12, as root.
# Does nothing when everything is already there, so repeated runs are quick.
set -euo pipefail

packages=(
    build-essential cmake pkgconf
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-qpa-plugins libgl-dev
    libqt6svg6 qt6-wayland qt6-wayland-dev qt6-declarative-dev libqt6opengl6-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    dpkg-dev desktop-file-utils appstream
    xvfb xdotool xclip x11-utils x11-xserver-utils imagemagick
    fonts-dejavu-core python3 time
    locales
)

# The build for Windows and its tests under Wine (README: "Windows"): MinGW-w64, Ninja, Wine
# with its own fonts (Tahoma among them, as on Windows), GoogleTest's sources to build for
# Windows, NSIS for the installer and pefile to read back the program's version information.
# They add about 1 GB, so GESTURESCOPE_WINDOWS=0 leaves them out, and scripts/test.sh
# leaves out the Windows checks with the same setting.
if [[ ${GESTURESCOPE_WINDOWS:-1} != 0 ]]; then
    packages+=(g++-mingw-w64-x86-64-posix ninja-build wine wine64 fonts-wine googletest
        nsis python3-pefile)
fi

bash "$(dirname "$0")/ensure-packages.sh" "${packages[@]}"

# The tests that check number text under a decimal comma need a German locale.
locale_wanted=de_DE.UTF-8
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    if [[ $(id -u) -ne 0 ]]; then
        echo "install-deps: locale $locale_wanted missing; run as root (or with sudo)" >&2
        exit 1
    fi
    echo "install-deps: generating locale $locale_wanted"
    # Listed in locale.gen so that a later locale-gen (a locales upgrade) keeps it.
    if grep -q "^# *$locale_wanted UTF-8" /etc/locale.gen; then
        sed -i "s/^# *\($locale_wanted UTF-8\)/\1/" /etc/locale.gen
    elif ! grep -q "^$locale_wanted UTF-8" /etc/locale.gen; then
        echo "$locale_wanted UTF-8" >>/etc/locale.gen
    fi
    locale-gen >/dev/null
fi
