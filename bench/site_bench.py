#!/usr/bin/env python3
"""The default site of a large synthetic family, in both styles, beside
the I/O floor of writing the same files.

    bench/site_bench.py BUILD_DIR [individuals] [work directory]

BUILD_DIR is a Release build configured with -DKFO_BENCH=ON (it holds
kfo, make_gedcom and io_floor). For each style the run is timed phase by
phase (bench/phase_times.py), then io_floor writes files of the same
names and sizes into a fresh directory. Default: a million individuals in
./site-bench.
"""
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
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    individuals = sys.argv[2] if len(sys.argv) > 2 else "1000000"
    work = os.path.abspath(sys.argv[3] if len(sys.argv) > 3 else "site-bench")
    kfo = os.path.join(build, "converter", "driver", "kfo")
    os.makedirs(work, exist_ok=True)
    ged = os.path.join(work, f"synthetic-{individuals}.ged")
    if not os.path.exists(ged):
        with open(ged, "wb") as out:
            subprocess.run([os.path.join(build, "bench", "make_gedcom"), individuals], stdout=out, check=True)
    print(f"{ged}: {os.path.getsize(ged) / 2**20:.0f} MiB")
    for style, defines in (("person style", []), ("family-group style", ["-D", "FAMILY_GROUPS=1"])):
        run = os.path.join(work, "run")
        shutil.rmtree(run, ignore_errors=True)
        os.makedirs(run)
        print(f"\n== {style}")
        subprocess.run([sys.executable, os.path.join(HERE, "phase_times.py"), kfo, *defines, ged], cwd=run, check=True)
        files, total = site_size(os.path.join(run, "html"))
        print(f"site: {files} files, {total / 2**20:.0f} MiB")
        floor = os.path.join(work, "floor")
        shutil.rmtree(floor, ignore_errors=True)
        subprocess.run([os.path.join(build, "bench", "io_floor"), os.path.join(run, "html"), floor], check=True)
        shutil.rmtree(floor, ignore_errors=True)
        shutil.rmtree(run, ignore_errors=True)


if __name__ == "__main__":
    main()
