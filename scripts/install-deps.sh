#!/usr/bin/env bash
# Installs what building, running and testing gesturescope needs on Debian 12, as root.
# Does nothing when everything is already there, so repeated runs are quick.
set -euo pipefail

packages=(
    build-essential cmake pkgconf
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    libqt6svg6
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    dpkg-dev desktop-file-utils appstream
    xvfb xdotool xclip x11-utils x11-xserver-utils imagemagick
    fonts-dejavu-core python3 time
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    if [[ $(id -u) -ne 0 ]]; then
        echo "install-deps: missing packages: ${missing[*]}; run as root (or with sudo)" >&2
        exit 1
    fi
    echo "install-deps: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
