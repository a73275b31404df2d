#!/usr/bin/env python3
"""The template interpreter beside Lua 5.4, and the built-in output program
on a large synthetic family.

    bench/side_by_side.py BUILD_DIR [--rounds N] [--persons N] [--perf] [--work DIR]

BUILD_DIR is a Release build configured with -DKFO_BENCH=ON (it holds kfo,
make_gedcom and io_floor); lua5.4 must be on the path (Debian package
lua5.4). Each program of bench/side_by_side/ exists twice, NAME.tpl run as
the output program of a whole kfo run (its do_initialize does the work) and
NAME.lua, written to do the same work step for step; both print their
result, and the two results must agree. Every time is the best of --rounds
wall-clock runs (default 3), start-up included on both sides.

The real workload is the default site of a --persons family (default
100,000, made by make_gedcom): pages per second over the page phases, the
share of the run those phases take (where the interpreter runs the built-in
program), and the time a plain loop needs to write the same files
(io_floor). --perf adds the hottest functions of that run by perf samples.
--persons 0 skips it.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAMS = ("loop", "words", "fib", "pieces")


def best_time(command, rounds, cwd):
    best = None
    output = None
    for _ in range(rounds):
        start = time.perf_counter()
        run = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        seconds = time.perf_counter() - start
        output = run.stdout.decode("latin-1")
        best = seconds if best is None else min(best, seconds)
    return best, output


def side_by_side(kfo, rounds, work):
    sample = os.path.join(HERE, "..", "examples", "sample-family.ged")
    print(f"{'program':10} {'kfo s':>8} {'lua s':>8} {'kfo/lua':>8}")
    worst = 0.0
    for name in PROGRAMS:
        template = os.path.join(HERE, "side_by_side", name + ".tpl")
        script = os.path.join(HERE, "side_by_side", name + ".lua")
        kfo_seconds, kfo_out = best_time([kfo, "-D", f"OUTPUT_PROGRAM={template}", sample], rounds, work)
        lua_seconds, lua_out = best_time(["lua5.4", script], rounds, work)
        expected = lua_out.strip()
        if expected not in kfo_out.splitlines():
            sys.exit(f"{name}: kfo and Lua disagree\n  lua: {expected}\n  kfo: {kfo_out.strip()}")
        ratio = kfo_seconds / lua_seconds
        worst = max(worst, ratio)
        print(f"{name:10} {kfo_seconds:8.3f} {lua_seconds:8.3f} {ratio:8.2f}")
    return worst


PAGE_PHASES = ("Generating index files", "Generating sources files", "Generating notes files",
               "Generating individuals files", "Generating families files")


def timed_site(kfo, ged, run, perf):
    """Runs kfo on ged in run; returns (whole seconds, {phase: seconds}, pages)."""
    command = [kfo, ged]
    if perf:
        command = ["perf", "record", "-q", "-F", "499", "-o", os.path.join(run, "..", "perf.data"), *command]
    start = time.monotonic()
    process = subprocess.Popen(command, cwd=run, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    marks = []
    pages = 0
    for raw in process.stderr:
        line = raw.decode("latin-1").rstrip("\n")
        if line.startswith("Creating "):
            pages += 1
        elif line.startswith("Generating ") or line == "Processing complete" or line.startswith("Sorting") \
                or line.startswith("Resorting"):
            marks.append((line, time.monotonic() - start))
    if process.wait() != 0:
        sys.exit("kfo failed on the synthetic family")
    whole = time.monotonic() - start
    phases = {}
    for i, (line, at) in enumerate(marks):
        until = marks[i + 1][1] if i + 1 < len(marks) else whole
        phases[line] = phases.get(line, 0.0) + until - at
    return whole, phases, pages


def real_workload(build, kfo, persons, perf, work):
    ged = os.path.join(work, f"synthetic-{persons}.ged")
    if not os.path.exists(ged):
        with open(ged, "wb") as out:
            subprocess.run([os.path.join(build, "bench", "make_gedcom"), str(persons)], stdout=out, check=True)
    run = os.path.join(work, "site")
    shutil.rmtree(run, ignore_errors=True)
    os.makedirs(run)
    whole, phases, pages = timed_site(kfo, ged, run, perf)
    page_seconds = sum(seconds for phase, seconds in phases.items() if phase in PAGE_PHASES)
    floor_dir = os.path.join(work, "floor")
    shutil.rmtree(floor_dir, ignore_errors=True)
    floor = subprocess.run([os.path.join(build, "bench", "io_floor"), os.path.join(run, "html"), floor_dir],
                           stdout=subprocess.PIPE, check=True).stdout.decode().strip()
    shutil.rmtree(floor_dir, ignore_errors=True)
    print(f"\nbuilt-in program, {persons} persons: whole run {whole:.2f} s")
    for phase in PAGE_PHASES:
        if phase in phases:
            print(f"  {phase:32} {phases[phase]:7.2f} s")
    print(f"  pages {pages}, {pages / page_seconds:.0f} pages/s over the page phases")
    print(f"  page phases {page_seconds:.2f} s = {100 * page_seconds / whole:.0f}% of the run")
    print(f"  io floor: {floor}")
    shutil.rmtree(run, ignore_errors=True)
    if perf:
        report = subprocess.run(["perf", "report", "-i", os.path.join(work, "perf.data"), "--no-children",
                                 "--sort", "sym", "--stdio", "-q", "--percent-limit", "1.5"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.decode("latin-1")
        print("  hottest functions (self, by perf samples):")
        for line in report.splitlines():
            if line.strip():
                print("   " + line.strip()[:110])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--persons", type=int, default=100000)
    parser.add_argument("--perf", action="store_true")
    parser.add_argument("--work", default=None)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    kfo = os.path.join(build, "converter", "driver", "kfo")
    if shutil.which("lua5.4") is None:
        sys.exit("lua5.4 is not installed (apt-get install lua5.4)")
    work = os.path.abspath(args.work) if args.work else tempfile.mkdtemp(prefix="kfo-side-by-side-")
    os.makedirs(work, exist_ok=True)
    worst = side_by_side(kfo, args.rounds, work)
    print(f"worst ratio {worst:.2f} ({'kfo no slower than Lua' if worst <= 1.0 else 'kfo slower than Lua'})")
    if args.persons > 0:
        real_workload(build, kfo, args.persons, args.perf, work)


if __name__ == "__main__":
    main()
