#!/usr/bin/env python3
"""The default site of a large synthetic family beside the I/O floor of
writing the same files.

    bench/site_bench.py [--style LIST] [--workers LIST] BUILD_DIR [individuals] [work directory]

BUILD_DIR is a Release build configured with -DKFO_BENCH=ON (it holds
kfo, make_gedcom and io_floor). For each style the run is timed phase by
phase (bench/phase_times.py), then io_floor writes files of the same
names and sizes into a fresh directory. Each style ends with a summary:
the whole run beside the floor, the peak memory of any process beside the
size of the GEDCOM file, and the mean size of an individual's page (the
files in the d* directories) and of style.css. Default: a million
individuals in ./site-bench.

--style person,family-groups,modern names the styles (default: person and
family-groups, the classic site; modern is SITE_STYLE=modern).
--workers 1,2,4,8,all times each style once per number of page workers
(JOBS; "all" leaves JOBS unset: every processor). Without it each style
runs once with kfo's default.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

STYLES = {
    "person": ("person style", []),
    "family-groups": ("family-group style", ["-D", "FAMILY_GROUPS=1"]),
    "modern": ("modern style", ["-D", "SITE_STYLE=modern"]),
}


def site_size(root):
    files = total = 0
    for folder, _, names in os.walk(root):
        for name in names:
            files += 1
            total += os.path.getsize(os.path.join(folder, name))
    return files, total


def individual_pages(root):
    """Number and total size of the files in the d* directories."""
    files = total = 0
    for entry in os.scandir(root):
        if entry.is_dir() and re.fullmatch(r"d\d+", entry.name):
            for page in os.scandir(entry.path):
                if page.is_file():
                    files += 1
                    total += page.stat().st_size
    return files, total


def timed_run(command, cwd):
    """Runs phase_times, shows its table and returns (whole run s, peak MiB)."""
    out = subprocess.run([sys.executable, os.path.join(HERE, "phase_times.py"), *command], cwd=cwd, check=True,
                         capture_output=True, text=True).stdout
    print(out, end="")
    whole = float(re.search(r"^whole run\s+([\d.]+)", out, re.M).group(1))
    peak = float(re.search(r"^peak of any process\s+([\d.]+)", out, re.M).group(1))
    return whole, peak


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--style", default="person,family-groups", help="comma-separated styles: " + ", ".join(STYLES))
    ap.add_argument("--workers", default=None, help="comma-separated numbers of page workers, or all")
    ap.add_argument("build")
    ap.add_argument("individuals", nargs="?", default="1000000")
    ap.add_argument("work", nargs="?", default="site-bench")
    args = ap.parse_args()
    styles = args.style.split(",")
    for style in styles:
        if style not in STYLES:
            ap.error(f"unknown style {style}")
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
    ged_mib = os.path.getsize(ged) / 2**20
    print(f"{ged}: {ged_mib:.0f} MiB")
    for style in styles:
        title, defines = STYLES[style]
        runs = []  # (workers, whole run s, peak MiB)
        run = os.path.join(work, "run")
        for jobs in workers:
            shutil.rmtree(run, ignore_errors=True)
            os.makedirs(run)
            jobs_define = [] if jobs in (None, "all") else ["-D", f"JOBS={jobs}"]
            print(f"\n== {title}" + ("" if jobs is None else f", {jobs} workers"))
            runs.append((jobs or "default", *timed_run([kfo, *defines, *jobs_define, ged], run)))
        html = os.path.join(run, "html")
        files, total = site_size(html)
        print(f"site: {files} files, {total / 2**20:.0f} MiB")
        floor = os.path.join(work, "floor")
        shutil.rmtree(floor, ignore_errors=True)
        written = subprocess.run([os.path.join(build, "bench", "io_floor"), html, floor], check=True,
                                 capture_output=True, text=True).stdout
        print(written, end="")
        floor_s = float(re.search(r"written in ([\d.]+) s", written).group(1))
        pages, page_bytes = individual_pages(html)
        css = os.path.join(html, "style.css")
        print(f"\n{title}: I/O floor {floor_s:.2f} s; GEDCOM file {ged_mib:.0f} MiB")
        print(f"{'workers':>8} {'whole s':>8} {'x floor':>8} {'peak MiB':>9} {'x file':>7}")
        for jobs, whole, peak in runs:
            print(f"{jobs:>8} {whole:8.2f} {whole / floor_s:8.2f} {peak:9.0f} {peak / ged_mib:7.2f}")
        if pages:
            print(f"individual pages: {pages}, {page_bytes / pages / 1024:.1f} KiB on average")
        if os.path.exists(css):
            print(f"style.css: {os.path.getsize(css) / 1024:.1f} KiB")
        shutil.rmtree(floor, ignore_errors=True)
        shutil.rmtree(run, ignore_errors=True)


if __name__ == "__main__":
    main()
