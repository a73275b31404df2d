#!/bin/sh
# Builds a release kfo and kinfolio and converts the sample GEDCOM into ./html.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKFO_TESTS=OFF -DKFO_FRONTEND=ON >/dev/null
cmake --build build -j"$(nproc)" --target kfo kinfolio
./build/converter/driver/kfo examples/sample-family.ged
