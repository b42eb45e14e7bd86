#!/usr/bin/env bash
# Installs what is missing, builds, and starts Cinaria Velta.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
cv_install_deps
cv_build
exec "${CV_BUILD_DIR:-build}/bin/cinaria-velta" "$@"
