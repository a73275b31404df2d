#!/bin/sh
# The Debian package: cpack builds it in a temporary directory; its control
# fields and contents are checked, and dpkg installs it into a scratch root
# (never the machine's own /usr), where the installed kfo converts the
# sample, and removes it again.
# Usage: debian_package_test.sh CPACK BUILD_DIR WITH_FRONT_END
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cpack=$1
build=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
. "$here/installed_checks.sh"

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$work/package/kinfolio_3.5e_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { fail "no $(basename "$deb")"; ls "$work/package"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kinfolio ] || fail "Package: $(field Package)"
[ "$(field Version)" = 3.5e ] || fail "Version: $(field Version)"
field Maintainer | grep -q '^[^<]* <[^>]*@[^>]*>$' || fail "Maintainer: $(field Maintainer)"
[ -n "$(field Description)" ] || fail "no Description"
# Depends comes from the libraries the binaries link.
for library in libc6 libstdc++6; do
  field Depends | grep -q "$library (>=" || fail "Depends lacks $library: $(field Depends)"
done
if [ "$3" = 1 ]; then
  field Depends | grep -q libqt6widgets6 || fail "Depends lacks Qt: $(field Depends)"
fi

dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/contents"
grep -v '^\./usr/' "$work/contents" | grep -v '^\./$' >"$work/outside" || true
if [ -s "$work/outside" ]; then fail "files outside /usr:"; cat "$work/outside"; fi
for file in ./usr/bin/kfo ./usr/share/man/man1/kfo.1.gz ./usr/share/kinfolio/examples/sample-family.ged; do
  grep -qxF "$file" "$work/contents" || fail "the package does not list $file"
done

root=$work/root
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
: >"$root/var/lib/dpkg/status"
# The scratch root holds none of the dependencies.
dpkg --root="$root" --log=/dev/null --force-depends --force-not-root -i "$deb" >"$work/dpkg.log" 2>&1 ||
  { fail "dpkg --root -i"; cat "$work/dpkg.log"; }
dpkg --root="$root" -s kinfolio 2>/dev/null | grep -qx "Status: install ok installed" ||
  fail "dpkg does not count kinfolio as installed in the scratch root"
check_installed_files "$root" "$3"
check_installed_kfo "$root" "$work/run"
dpkg --root="$root" --log=/dev/null --force-not-root -r kinfolio >"$work/dpkg.log" 2>&1 ||
  { fail "dpkg --root -r"; cat "$work/dpkg.log"; }
[ ! -e "$root/usr/bin/kfo" ] || fail "removing the package left /usr/bin/kfo"
exit $failed
