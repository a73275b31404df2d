#!/bin/sh
# Builds the libFuzzer targets of fuzz/ with clang (ASan and UBSan) and runs
# each for the given number of seconds, one after the other.
#
#   scripts/fuzz.sh [seconds] [target ...]    (default: 60 s, every target)
#
# Each target starts from its seeds (fuzz/<target>/seeds, and the files
# elsewhere in the repository that fuzz/<target>/seeds.list names, gathered
# into build-fuzz/seeds/<target>) and its working corpus
# (build-fuzz/corpus/<target>, kept between runs, outside the source tree);
# an input that makes it fail is written into fuzz/<target>/crashes/,
# which the normal test build replays once committed. The log of each run
# is build-fuzz/logs/<target>.log; its last lines give the executions and
# the coverage (cov, ft). The status is 1 when any target failed.
#
# An endless loop is an ordinary output program, so the program target runs
# in fork mode and leaves inputs out that pass its time or memory bound;
# the other targets count a timeout or memory blow-up as a failure.
set -e
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=${*:-"gedcom_lines gedcom_database date_parser template_program html_sanitizer"}

# clang and its libFuzzer runtime are needed for fuzzing only.
if ! command -v clang++-14 >/dev/null 2>&1 ||
  [ -z "$(ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a 2>/dev/null)" ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq clang-14 libclang-rt-14-dev
fi

jobs=${FUZZ_BUILD_JOBS:-2}
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKFO_FUZZ=ON -DKFO_TESTS=OFF >/dev/null
for target in $targets; do
  cmake --build build-fuzz -j"$jobs" --target "fuzz_$target"
done

# Writes the seeds named by fuzz/$1/seeds.list into build-fuzz/seeds/$1: a
# line is a file relative to the list's folder, or hex bytes, a space and
# such a file, the bytes going before its contents.
gather_seeds() {
  list=fuzz/$1/seeds.list
  gathered=build-fuzz/seeds/$1
  rm -rf "$gathered"
  mkdir -p "$gathered"
  [ -f "$list" ] || return 0
  n=0
  grep -v -e '^#' -e '^$' "$list" | while read -r first second; do
    n=$((n + 1))
    if [ -n "$second" ]; then prefix=$first file=$second; else prefix='' file=$first; fi
    seed=$gathered/$n-$(basename "$file")
    : >"$seed"
    while [ -n "$prefix" ]; do
      rest=${prefix#??}
      # printf knows octal escapes only, so each hex byte becomes one,
      # which the format then turns into the byte.
      # shellcheck disable=SC2059
      printf "$(printf '\\%03o' "0x${prefix%"$rest"}")" >>"$seed"
      prefix=$rest
    done
    cat "fuzz/$1/$file" >>"$seed"
  done
}

# The dictionary of each target; the two GEDCOM targets share theirs.
dictionary() {
  case $1 in
    gedcom_lines | gedcom_database) echo fuzz/common/gedcom.dict ;;
    *) ls fuzz/"$1"/*.dict ;;
  esac
}

status=0
mkdir -p build-fuzz/logs
for target in $targets; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus" "fuzz/$target/crashes"
  gather_seeds "$target"
  set -- -max_total_time="$seconds" -rss_limit_mb=1536 -print_final_stats=1 \
    -artifact_prefix="fuzz/$target/crashes/" -dict="$(dictionary "$target")"
  if [ "$target" = template_program ]; then
    set -- "$@" -fork=1 -ignore_timeouts=1 -ignore_ooms=1 -timeout=3
  else
    set -- "$@" -timeout=10
  fi
  saved=$(ls "fuzz/$target/crashes" | wc -l)
  echo "fuzzing $target for $seconds s (log: build-fuzz/logs/$target.log)"
  result=0
  set -- "$@" "$corpus" "build-fuzz/seeds/$target"
  [ -d "fuzz/$target/seeds" ] && set -- "$@" "fuzz/$target/seeds"
  "build-fuzz/fuzz/fuzz_$target" "$@" >"build-fuzz/logs/$target.log" 2>&1 || result=$?
  if [ "$target" = template_program ]; then
    # Endless or memory-hungry programs are not faults: their inputs stay
    # out of the replayed crashes, and the exit status of fork mode, which
    # is that of the last job that ended early, does not count.
    mkdir -p build-fuzz/ignored/$target
    find "fuzz/$target/crashes" -maxdepth 1 \( -name 'timeout-*' -o -name 'oom-*' \) \
      -exec mv {} build-fuzz/ignored/$target/ \;
    result=0
  fi
  if [ "$result" -ne 0 ] || [ "$(ls "fuzz/$target/crashes" | wc -l)" -gt "$saved" ]; then
    echo "$target FAILED: see build-fuzz/logs/$target.log and fuzz/$target/crashes/"
    status=1
  fi
  grep -E '^#[0-9]+' "build-fuzz/logs/$target.log" | tail -n 1 || true
done
exit $status
