#!/usr/bin/env python3
"""The default site of a large synthetic family, in both styles, beside
the I/O floor of writing the same files.

    bench/site_bench.py [--workers LIST] BUILD_DIR [individuals] [work directory]

BUILD_DIR is a Release build configured with -DKFO_BENCH=ON (it holds
kfo, make_gedcom and io_floor). For each style the run is timed phase by
phase (bench/phase_times.py), then io_floor writes files of the same
names and sizes into a fresh directory. Default: a million individuals in
./site-bench.

--workers 1,2,4,8,all times each style once per number of page workers
(JOBS; "all" leaves JOBS unset: every processor). Without it each style
runs once with kfo's default.
"""
import argparse
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def site_size(root):
    files = total = 0
    for folder, _, names in os.walk(root):
        for name in names:
            files += 1
            total += os.path.getsize(os.path.join(folder, name))
    return files, total


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--workers", default=None, help="comma-separated numbers of page workers, or all")
    ap.add_argument("build")
    ap.add_argument("individuals", nargs="?", default="1000000")
    ap.add_argument("work", nargs="?", default="site-bench")
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    individuals = args.individuals
    work = os.path.abspath(args.work)
    workers = args.workers.split(",") if args.workers else [None]
    kfo = os.path.join(build, "converter", "driver", "kfo")
    os.makedirs(work, exist_ok=True)
    ged = os.path.join(work, f"synthetic-{individuals}.ged")
    if not os.path.exists(ged):
        with open(ged, "wb") as out:
            subprocess.run([os.path.join(build, "bench", "make_gedcom"), individuals], stdout=out, check=True)
    print(f"{ged}: {os.path.getsize(ged) / 2**20:.0f} MiB")
    for style, defines in (("person style", []), ("family-group style", ["-D", "FAMILY_GROUPS=1"])):
        for jobs in workers:
            run = os.path.join(work, "run")
            shutil.rmtree(run, ignore_errors=True)
            os.makedirs(run)
            jobs_define = [] if jobs in (None, "all") else ["-D", f"JOBS={jobs}"]
            print(f"\n== {style}" + ("" if jobs is None else f", {jobs} workers"))
            subprocess.run([sys.executable, os.path.join(HERE, "phase_times.py"), kfo, *defines, *jobs_define, ged],
                           cwd=run, check=True)
        files, total = site_size(os.path.join(run, "html"))
        print(f"site: {files} files, {total / 2**20:.0f} MiB")
        floor = os.path.join(work, "floor")
        shutil.rmtree(floor, ignore_errors=True)
        subprocess.run([os.path.join(build, "bench", "io_floor"), os.path.join(run, "html"), floor], check=True)
        shutil.rmtree(floor, ignore_errors=True)
        shutil.rmtree(run, ignore_errors=True)


if __name__ == "__main__":
    main()
