#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test offscreen.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
cv_install_deps
cv_build
export QT_QPA_PLATFORM=offscreen
cd "${CV_BUILD_DIR:-build}"
ctest --output-on-failure --parallel "$(nproc)" "$@"
