#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program (an optional picture is opened).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
BUILD_DIR=${KORVANI_BUILD_DIR:-build}
exec "$BUILD_DIR/bin/KorvaniXL" "$@"
