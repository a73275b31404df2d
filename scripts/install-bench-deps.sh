#!/bin/sh
# Installs what the benchmarks in bench/ need beyond the build (as root):
# Lua 5.4 for the side-by-side comparison, perf and valgrind for profiles.
set -e
cd "$(dirname "$0")"
exec ./install-deps.sh lua5.4 linux-perf valgrind libbenchmark-dev
