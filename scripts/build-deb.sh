#!/bin/sh
# Builds the Debian package into ./packages (kinfolio_VERSION_ARCH.deb): a
# release build installed under /usr, with kinfolio when the front end's
# sources are present. Further arguments go to cmake, e.g.
# -DKFO_FRONTEND=OFF or -DKFO_MAINTAINER="Name <address>"; JOBS sets the
# number of parallel compilations.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
frontend=OFF
[ -f frontend/CMakeLists.txt ] && frontend=ON
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DKFO_TESTS=OFF -DKFO_FRONTEND=$frontend "$@" >/dev/null
cmake --build build-deb -j"${JOBS:-$(nproc)}"
rm -rf packages/_CPack_Packages
cpack -G DEB --config build-deb/CPackConfig.cmake -B packages >/dev/null
rm -rf packages/_CPack_Packages
ls packages/*.deb
