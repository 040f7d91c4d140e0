#!/usr/bin/env bash
# Builds everything and starts the settings launcher from the build output; its "Save
# and play" saves the settings beside the game and starts the game with them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${FELMORA_BUILD_DIR:-$root/build}

bash "$root/scripts/build.sh"
cd "$build_dir/bin"
exec ./FelmoraSettings
