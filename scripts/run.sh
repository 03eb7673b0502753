#!/usr/bin/env bash
# Installs what is missing, builds gesturescope and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# Running needs nothing of the Windows build's tools.
GESTURESCOPE_WINDOWS=0 bash scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target gesturescope -j"$(nproc)"
exec ./build/dev/app/gesturescope
