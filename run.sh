#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
BUILD_DIR=${KORVANI_BUILD_DIR:-build}
# The editor window arrives with its own change; until then the command-line tool answers.
exec "$BUILD_DIR/bin/korvani-cli" --help "$@"
