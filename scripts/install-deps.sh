#!/bin/sh
# Installs what building and testing need on a fresh Debian machine (as root).
# mandoc and groff-base lint the manual pages, desktop-file-utils checks the
# desktop entry, dpkg-dev and file let CPack derive the package's
# dependencies from the binaries.
set -e
packages="g++ cmake make libgtest-dev libbenchmark-dev mandoc groff-base desktop-file-utils dpkg-dev file"
missing=""
for p in $packages; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
fi
