#!/usr/bin/env bash
# Installs what is missing, configures and builds everything into build/.
# The programs and their data set end up together in build/bin/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${FELMORA_BUILD_DIR:-$root/build}

bash "$root/scripts/install-packages.sh"
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
