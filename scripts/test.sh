#!/bin/sh
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# and the program and the bench optimised, and runs every test headless. The builds run
# CMAKE_BUILD_PARALLEL_LEVEL jobs at once (when unset, as many as Ninja picks: two more than the
# cores) and the tests CTEST_PARALLEL_LEVEL (one per core when unset).
set -e
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD"
scripts/install-packages.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNOLVARI_SANITIZE=ON
cmake --build build-test
# The optimised build of the program and the bench, as bench/run.sh makes it (build-bench, which
# the bench then reuses): built, not timed, so that what only an optimised build meets (a symbol
# it leaves undefined) stops the run as a failing test does.
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DNOLVARI_TESTS=OFF
cmake --build build-bench --target nolvari bench_nolvari
cd build-test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
