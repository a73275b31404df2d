#!/bin/sh
# Installs what building and testing need on a fresh Debian machine (as root),
# and the further packages named as arguments.
# clang-format checks the layout of the C++ files in the tests.
# libzip-dev reads GEDZIP archives (and writes the tests' small ones).
# libvips-dev measures images and makes the thumbnails of media files.
# qt6-base-dev brings Qt 6 Widgets and Qt Test for the front end, whose
# tests run on Qt's offscreen platform without a display; the dialogs'
# screenshots need one installed font. mandoc and groff-base lint the manual
# pages, desktop-file-utils checks the desktop entry, dpkg-dev and file let
# CPack derive the package's dependencies from the binaries. python3,
# linkchecker, tidy and chromium check the sites that the tests write.
# unicode-data holds UnicodeData.txt, against which a test checks the
# converter's table of capital letters (and from which the table is made).
# default-jre-headless runs the Nu Html Checker, and npm fetches it and
# axe-core (see the end); fonts-droid-fallback draws the CJK names of the
# modern style's screenshots.
# npm fetches Leaflet's package (the map library that kfo embeds) when a
# build folder is configured; Debian's is installed unless one is at hand.
set -e
packages="g++ cmake make clang-format libzip-dev libvips-dev libgtest-dev libbenchmark-dev qt6-base-dev fonts-dejavu-core mandoc groff-base desktop-file-utils dpkg-dev file python3 linkchecker tidy chromium unicode-data default-jre-headless fonts-droid-fallback"
# A Node.js from elsewhere brings its own npm, which Debian's would conflict with.
command -v npm >/dev/null 2>&1 || packages="$packages npm"
# nodejs runs the test of the search script's folding of names.
command -v node >/dev/null 2>&1 || packages="$packages nodejs"
missing=""
for p in $packages "$@"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
command -v npm >/dev/null 2>&1 || missing="$missing npm"
if [ -n "$missing" ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
fi

# The modern style's markup and accessibility checkers, from the npm
# registry into a fixed folder that the tests look in (KFO_CHECK_TOOLS_DIR).
# vnu-jar's install script, which would fetch a Java of its own, is not run.
# Offline the tests fall back to tidy (markup) or skip (accessibility).
tools=/opt/kinfolio-check-tools
if [ ! -f "$tools/node_modules/vnu-jar/build/dist/vnu.jar" ] || [ ! -f "$tools/node_modules/axe-core/axe.min.js" ]; then
  mkdir -p "$tools"
  npm install --prefix "$tools" --ignore-scripts --no-audit --no-fund --silent vnu-jar@26.9.27 axe-core@4.14.1 ||
    echo "install-deps.sh: npm could not install vnu-jar and axe-core into $tools: the modern style's markup is checked with tidy and its accessibility check is skipped"
fi
