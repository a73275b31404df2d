#!/bin/sh
# Installs what building and testing need on a fresh Debian machine (as root),
# and the further packages named as arguments.
# clang-format checks the layout of the C++ files in the tests.
# libzip-dev reads GEDZIP archives (and writes the tests' small ones).
# qt6-base-dev brings Qt 6 Widgets and Qt Test for the front end, whose
# tests run on Qt's offscreen platform without a display; the dialogs'
# screenshots need one installed font. mandoc and groff-base lint the manual
# pages, desktop-file-utils checks the desktop entry, dpkg-dev and file let
# CPack derive the package's dependencies from the binaries. python3,
# linkchecker, tidy and chromium check the sites that the tests write.
# unicode-data holds UnicodeData.txt, against which a test checks the
# converter's table of capital letters (and from which the table is made).
# npm fetches Leaflet's package (the map library that kfo embeds) when a
# build folder is configured; Debian's is installed unless one is at hand.
set -e
packages="g++ cmake make clang-format libzip-dev libgtest-dev libbenchmark-dev qt6-base-dev fonts-dejavu-core mandoc groff-base desktop-file-utils dpkg-dev file python3 linkchecker tidy chromium unicode-data"
missing=""
for p in $packages "$@"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
command -v npm >/dev/null 2>&1 || missing="$missing npm"
if [ -n "$missing" ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
fi
