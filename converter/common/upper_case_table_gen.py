#!/usr/bin/env python3
"""Writes upper_case_table.inc, the capital letters of Unicode as data.

    converter/common/upper_case_table_gen.py [UnicodeData.txt] > converter/common/upper_case_table.inc

The input is the Unicode Character Database file (Debian's unicode-data
package installs it as /usr/share/unicode/UnicodeData.txt, the default).
The output is committed; the build does not run this script. Only the
simple uppercase mapping (field 12) is used: one character to one
character, the same in every locale (so sharp s keeps no capital of its
own, and dotless i becomes I).

The mappings are written as runs: a run maps first, first + step, ...
up to last, each to itself plus delta. Most alphabets fall into a few
runs (Cyrillic a to ya is one, the alternating pairs of Latin Extended-A
another), so some two hundred runs hold about fourteen hundred mappings.
"""
import re
import sys

DEFAULT_SOURCE = "/usr/share/unicode/UnicodeData.txt"


def read_mappings(path):
    mappings = []
    with open(path, encoding="ascii") as data:
        for line in data:
            fields = line.rstrip("\n").split(";")
            code = int(fields[0], 16)
            # Ranges ("<CJK Ideograph, First>" ... "Last>") have no case.
            if fields[1].endswith(", First>"):
                continue
            if fields[12]:
                mappings.append((code, int(fields[12], 16)))
    return sorted(mappings)


def make_runs(mappings):
    runs = []  # [first, last, step, delta]
    for code, upper in mappings:
        delta = upper - code
        if runs:
            run = runs[-1]
            same_delta = run[3] == delta
            if same_delta and run[0] == run[1] and code - run[1] in (1, 2):
                run[2] = code - run[1]
                run[1] = code
                continue
            if same_delta and code - run[1] == run[2]:
                run[1] = code
                continue
        runs.append([code, code, 1, delta])
    return runs


def version_of(path):
    with open(path.replace("UnicodeData.txt", "ReadMe.txt"), encoding="utf-8", errors="replace") as readme:
        match = re.search(r"Version (\d+\.\d+\.\d+)", readme.read())
    return match.group(1) if match else "unknown"


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_SOURCE
    runs = make_runs(read_mappings(path))
    try:
        version = version_of(path)
    except OSError:
        version = "unknown"
    out = sys.stdout
    out.write("// The simple uppercase mappings of Unicode %s, as runs {first, last, step, delta}:\n" % version)
    out.write("// first, first + step ... last each map to themselves plus delta. Written by\n")
    out.write("// upper_case_table_gen.py from UnicodeData.txt; do not edit by hand.\n")
    for first, last, step, delta in runs:
        out.write("{0x%04X, 0x%04X, %d, %d},\n" % (first, last, step, delta))


if __name__ == "__main__":
    main()
