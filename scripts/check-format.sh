#!/bin/sh
# Fails when a C++ file of the project differs from what clang-format
# (.clang-format at the top) makes of it, and names the files.
cd "$(dirname "$0")/.." || exit 1
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null) || files=$(find converter frontend tests fuzz bench \( -name '*.cpp' -o -name '*.h' \))
if ! report=$(clang-format --dry-run --Werror $files 2>&1); then
  echo "not formatted by clang-format (fix with clang-format -i FILE):"
  echo "$report" | grep -o '^[^:]*:[0-9]*:' | cut -d: -f1 | sort -u
  [ -n "$report" ] || echo "clang-format failed to run"
  exit 1
fi
echo "every C++ file is formatted"
