#!/usr/bin/env bash
# Plays the whole game with seeded random keys for MINUTES simulated minutes (default
# 30) in a build with the address, undefined-behaviour and leak sanitizers, under a
# virtual X server with OpenAL's null output. Fails on any sanitizer report, any broken
# invariant of the play, a hang or a message box; prints what the play went through.
# With "suite" it runs every test of that build instead.
#   bash scripts/soak.sh [MINUTES] [SEED]
#   bash scripts/soak.sh suite
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
soak_dir=${FELMORA_SOAK_BUILD_DIR:-$root/build-sanitize}
suite=false
if [ "${1:-}" = suite ]; then
  suite=true
  shift
fi
minutes=${1:-30}
seed=${2:-14}

bash "$root/scripts/install-packages.sh"
cmake -S "$root" -B "$soak_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFELMORA_SANITIZE=ON >/dev/null
cmake --build "$soak_dir" -j"$(nproc)" >/dev/null

# Any report ends the run with a failure; the libraries' own leaks (Mesa, X, OpenAL,
# fontconfig, GTK) are not ours and are suppressed by library name only.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tests/support/lsan-libraries.supp:print_suppressions=0
export ALSOFT_DRIVERS=null
if $suite; then
  cd "$soak_dir"
  exec xvfb-run -a -s "-screen 0 1024x768x24" ctest --output-on-failure --timeout 900 -j"$(nproc)"
fi
export FELMORA_SOAK_MINUTES=$minutes FELMORA_SOAK_SEED=$seed
# A hang is a failure too: the run gets thirty real seconds per simulated minute and
# ten minutes more.
cd "$soak_dir/tests"
timeout -s KILL $((minutes * 30 + 600)) xvfb-run -a -s "-screen 0 1024x768x24" \
  ./gl_tests --gtest_filter='SoakTest.*'
