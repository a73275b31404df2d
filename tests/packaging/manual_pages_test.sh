#!/bin/sh
# The manual pages and the desktop entry pass their linters without a word,
# and what kfo(1) says about each setting the converter checks (its kind and
# its default) is what the converter does.
# Usage: manual_pages_test.sh SOURCE_DIR KFO
set -eu
source_dir=$(cd "$1" && pwd)
kfo=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

for page in "$source_dir/doc/kfo.1" "$source_dir/doc/kinfolio.1"; do
  mandoc -T lint "$page" >"$work/lint" 2>&1 || true
  [ -s "$work/lint" ] && { fail "mandoc -T lint $page"; cat "$work/lint"; }
  groff -ww -z -man "$page" >"$work/lint" 2>&1 || fail "groff failed on $page"
  [ -s "$work/lint" ] && { fail "groff -ww -z -man $page"; cat "$work/lint"; }
done
desktop-file-validate "$source_dir/doc/kinfolio.desktop" >"$work/lint" 2>&1 || fail "desktop-file-validate"
[ -s "$work/lint" ] && { fail "desktop-file-validate reported"; cat "$work/lint"; }

# Each checked setting is a ".B NAME" line followed by "Integer, default N",
# "String, default \(dqTEXT\(dq" or "String, not set by default".
awk '/^\.SS Settings checked by the converter/ {on = 1; next}
     /^\.SS/ {on = 0}
     on && prev ~ /^\.B [A-Z0-9_]+$/ && /^(Integer|String),/ {
       name = substr(prev, 4); kind = $1; sub(",", "", kind)
       default_value = "-"
       if (match($0, /default [0-9]+/)) default_value = substr($0, RSTART + 8, RLENGTH - 8)
       else if (match($0, /default \\\(dq[^\\]*\\\(dq/)) default_value = "\"" substr($0, RSTART + 12, RLENGTH - 16) "\""
       print name, kind, default_value
     }
     {prev = $0}' "$source_dir/doc/kfo.1" >"$work/settings"
# The converter checks 35 settings; each has its entry.
count=$(wc -l <"$work/settings")
[ "$count" -eq 35 ] || fail "$count checked settings found in kfo.1, not 35"

cd "$work"
{
  echo "define set_options {"
  while read -r name kind default_value; do
    [ "$default_value" = "-" ] || echo "  print \"$name=\" $name ;"
  done <settings
  echo "}"
} >print_defaults.tpl
"$kfo" -f print_defaults.tpl >defaults.out 2>/dev/null || true
while read -r name kind default_value; do
  # The wrong kind of value is refused with the setting's own message.
  if [ "$kind" = Integer ]; then wrong='"x"' expected="$name must receive an integer value"
  else wrong=5 expected="$name must receive a string value"; fi
  if "$kfo" -D "$name=$wrong" >/dev/null 2>err; then fail "$name=$wrong accepted"; fi
  grep -qF "$expected" err || fail "$name=$wrong: expected '$expected', got: $(cat err)"
  [ "$default_value" = "-" ] && continue
  # These three exist as settings before any variable holds them; a
  # variable that nobody assigned reads as the integer 0.
  case $name in LIVING_IGNORE_DEATH|LIVING_NOTE|LOCALE) continue ;; esac
  expected_line="$name=$(echo "$default_value" | tr -d '"')"
  grep -qxF "$expected_line" defaults.out || fail "default of $name: kfo.1 says $default_value, kfo prints $(grep "^$name=" defaults.out)"
done <settings
exit $failed
