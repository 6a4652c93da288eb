#!/bin/sh
# Builds the program and the typing bench optimised, and types twenty animals into 個体登録 under
# fcitx5 and ibus with mozc at 400, 30, 20 and 10 ms a key, the program in a desktop session of its
# own (bench/bench_ime_typing.cpp says what it measures). Run it as root (as the live tests run):
# the session runs as the test's user, which mozc needs.
# Usage: bench/typing.sh [fcitx5|ibus|both] [ENTRIES]   (default both, 20)
set -e
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD"
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DNOLVARI_TESTS=OFF > /dev/null
cmake --build build-bench --target nolvari bench_ime_typing --parallel "${BENCH_JOBS:-2}" > /dev/null
NOLVARI_PROGRAM="$PWD/build-bench/nolvari" exec build-bench/bench/bench_ime_typing "$@"
