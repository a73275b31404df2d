#!/bin/sh
# Installs what building and testing need on a fresh Debian machine (as root).
set -e
# python3, linkchecker, tidy and chromium check the sites that the tests write.
packages="g++ cmake make libgtest-dev libbenchmark-dev python3 linkchecker tidy chromium"
missing=""
for p in $packages; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
fi
