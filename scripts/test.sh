#!/usr/bin/env bash
# Builds everything and runs every test: unit tests, tests with a real OpenGL context
# and end-to-end tests of the real programs, under a virtual X server with OpenAL's
# null output. First every fuzz target of the file readers runs for a few seconds, so
# that they keep building and running (scripts/fuzz.sh runs them longer).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${FELMORA_BUILD_DIR:-$root/build}

bash "$root/scripts/build.sh"
bash "$root/scripts/fuzz.sh" "${FELMORA_FUZZ_SECONDS:-10}"
cd "$build_dir"
export ALSOFT_DRIVERS=null
xvfb-run -a -s "-screen 0 1024x768x24" \
  ctest --output-on-failure --timeout 600 -j"$(nproc)" "$@"
