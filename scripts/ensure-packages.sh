#!/usr/bin/env bash
# ensure-packages.sh PACKAGE...: installs those of Debian's packages that are not installed yet,
# as root; does nothing when all are there.
set -euo pipefail

missing=()
for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    if [[ $(id -u) -ne 0 ]]; then
        echo "ensure-packages: missing packages: ${missing[*]}; run as root (or with sudo)" >&2
        exit 1
    fi
    echo "ensure-packages: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
