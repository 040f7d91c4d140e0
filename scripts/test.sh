#!/usr/bin/env bash
# Builds everything and runs every test: unit tests, tests with a real OpenGL context
# and end-to-end tests of the real programs, under a virtual X server with OpenAL's
# null output.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${FELMORA_BUILD_DIR:-$root/build}

bash "$root/scripts/build.sh"
cd "$build_dir"
export ALSOFT_DRIVERS=null
xvfb-run -a -s "-screen 0 1024x768x24" \
  ctest --output-on-failure --timeout 600 -j"$(nproc)" "$@"
