#!/bin/sh
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test; ctest's closing line is the verdict.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DKFO_SANITIZE=ON -DKFO_FRONTEND=ON -DKFO_BENCH=ON >/dev/null
cmake --build build-test -j"$(nproc)"
cd build-test
ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j"$(nproc)"
