#!/bin/sh
# cmake --install into a temporary DESTDIR: the files land under /usr and the
# installed kfo converts the installed sample.
# Usage: install_tree_test.sh CMAKE BUILD_DIR WITH_FRONT_END
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cmake=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
. "$here/installed_checks.sh"

DESTDIR=$work/root "$cmake" --install "$build" --prefix /usr >"$work/install.log" ||
  { cat "$work/install.log"; exit 1; }
check_installed_files "$work/root" "$3"
# The installed manual pages are the ones in the source tree.
gzip -dc "$work/root/usr/share/man/man1/kfo.1.gz" | cmp -s - "$here/../../doc/kfo.1" ||
  fail "the installed kfo.1.gz is not doc/kfo.1"
check_installed_kfo "$work/root" "$work/run"
exit $failed
