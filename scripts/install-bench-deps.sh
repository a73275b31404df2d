#!/bin/sh
# Installs what the benchmarks in bench/ need beyond the build (as root):
# Lua 5.4 for the side-by-side comparison, perf and valgrind for profiles.
set -e
packages="lua5.4 linux-perf valgrind libbenchmark-dev"
missing=""
for p in $packages; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
fi
