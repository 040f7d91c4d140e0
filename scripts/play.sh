#!/usr/bin/env bash
# Builds everything and starts the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${FELMORA_BUILD_DIR:-$root/build}

bash "$root/scripts/build.sh"
cd "$build_dir/bin"
exec ./Felmora
