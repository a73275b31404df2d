#!/bin/sh
# Installs what building and testing need on a fresh Debian machine (as root).
set -e
# qt6-base-dev brings Qt 6 Widgets and Qt Test for the front end, whose
# tests run on Qt's offscreen platform without a display; the dialogs'
# screenshots need one installed font. python3, linkchecker, tidy and
# chromium check the sites that the tests write.
packages="g++ cmake make libgtest-dev libbenchmark-dev qt6-base-dev fonts-dejavu-core python3 linkchecker tidy chromium"
missing=""
for p in $packages; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
fi
