#!/usr/bin/env bash
# Configures and builds into build/ (Release). Shared by run.sh and test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${KORVANI_BUILD_DIR:-build}
LAUNCHER=()
if command -v ccache >/dev/null; then
  # Several build folders of one checkout share compiled objects.
  export CCACHE_BASEDIR="$PWD"
  LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [[ ! -f "$BUILD_DIR/build.ninja" ]]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release "${LAUNCHER[@]}"
fi
cmake --build "$BUILD_DIR" "$@"
