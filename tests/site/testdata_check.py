#!/usr/bin/env python3
"""Every GEDCOM file of the shared sample folder as a site.

Each file is converted with the default options (or those given with -D,
such as SITE_STYLE=modern, whose site gets the link check alone) in a fresh temporary
directory; the run must end with status 0, every link of the site must lead
to a written file and anchor, and no person may be lost (see sitecheck.py).
The sites of the biggest files have thousands of pages, on which linkchecker
takes many minutes, so the links are checked by check_links_quickly, which
keeps the same rules (the self-test holds the two to the same findings).

Exits with status 77 (a skip for ctest) when the folder is absent. Prints
the time each file took, slowest first.
"""

import argparse
import concurrent.futures
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sitecheck  # noqa: E402

SKIPPED = 77


def check_file(kfo, gedcom, defines):
    """(seconds, problems) of one file."""
    start = time.monotonic()
    problems = sitecheck.Problems()
    workdir = tempfile.mkdtemp(prefix="kfo-testdata-")
    try:
        site = sitecheck.convert(kfo, gedcom, defines, workdir, problems)
        if site is not None:
            sitecheck.check_links_quickly(site, problems, sitecheck.users_links(gedcom))
            # The persons check follows the classic site's pages and
            # mustra.txt; the modern style's links are checked alone.
            if "SITE_STYLE=modern" not in defines:
                persons, living = sitecheck.gedcom_individuals(gedcom)
                sitecheck.check_persons(site, persons, living, "none", problems)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
    return time.monotonic() - start, problems.lines


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--kfo", required=True)
    ap.add_argument("--testdata", required=True)
    ap.add_argument("-D", dest="defines", action="append", default=[], metavar="NAME=VALUE")
    ap.add_argument("--jobs", type=int, default=min(2, os.cpu_count() or 1))
    args = ap.parse_args(argv)

    if not os.path.isdir(args.testdata):
        print(f"no shared test data at {args.testdata}: skipped")
        return SKIPPED
    files = sorted(os.path.join(d, f) for d, _, names in os.walk(args.testdata)
                   for f in names if f.lower().endswith(".ged"))
    start = time.monotonic()
    results = {}
    with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(check_file, args.kfo, f, args.defines): f for f in files}
        for future in concurrent.futures.as_completed(futures):
            results[futures[future]] = future.result()
    failed = 0
    for gedcom in files:
        seconds, problems = results[gedcom]
        rel = os.path.relpath(gedcom, args.testdata)
        if problems:
            failed += 1
            shown = problems[:20] + ([f"... and {len(problems) - 20} more"] if len(problems) > 20 else [])
            for line in shown:
                print(f"{rel}: {line}")
    print(f"{len(files)} files, {failed} with problems, {time.monotonic() - start:.1f} s "
          f"with {args.jobs} at a time; the slowest:")
    for gedcom, (seconds, _) in sorted(results.items(), key=lambda r: -r[1][0])[:8]:
        print(f"  {seconds:6.1f} s  {os.path.relpath(gedcom, args.testdata)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
