#!/bin/sh
# The benchmark programs still run and agree with each other: a small
# synthetic family through the generator, the database and sort benchmarks,
# kfo and the I/O floor.
#   bench/smoke_test.sh BENCH_BUILD_DIR KFO WORK_DIR
set -e
bench=$1 kfo=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work"
"$bench/make_gedcom" 1000 > family.ged
"$bench/database_bench" family.ged > database.txt
grep -q "individuals 1000," database.txt || { cat database.txt; echo "database_bench did not read 1000 individuals"; exit 1; }
"$bench/index_sort_bench" family.ged 1 | grep -q "individuals 1000," || { echo "index_sort_bench did not sort 1000 individuals"; exit 1; }
"$kfo" family.ged > /dev/null 2>&1
test -f html/persons.htm || { echo "kfo wrote no persons.htm"; exit 1; }
"$bench/io_floor" html floor > /dev/null
written=$(find html -type f | wc -l)
copied=$(find floor -type f | wc -l)
test "$written" -eq "$copied" || { echo "io_floor wrote $copied files for $written"; exit 1; }
"$bench/interpreter_bench" --benchmark_min_time=0.001 > /dev/null
echo "bench programs ran: 1000 individuals, $written files"
