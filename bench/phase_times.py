#!/usr/bin/env python3
"""Times each phase of a kfo run from its progress messages.

    bench/phase_times.py path/to/kfo [kfo arguments ...]

Every line kfo writes on standard error is stamped with the time since the
start; a phase lasts from its message to the next one. The resident memory
of the process is sampled meanwhile, so each phase also shows the peak it
reached; the largest resident size of the process and of the worker
processes it waited for closes the table. Progress counters ("Read ... GEDCOM lines", "Processed ...
records.", "Creating ...") are counted, not printed.
"""
import os
import subprocess
import sys
import threading
import time

PHASES = (
    "Reading GEDCOM data",
    "Building lineage-linked database",
    "Sorting individuals for index",
    "Building places index",
    "Generating index files",
    "Generating places files",
    "Generating sources files",
    "Generating notes files",
    "Resorting individuals",
    "Generating individuals files",
    "Sorting families",
    "Generating families files",
    "Processing complete",
)


def rss_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    start = time.monotonic()
    process = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    marks = []  # (phase, start time, peak KiB so far in this phase)
    lock = threading.Lock()
    # Set once the process is reaped here (polling would reap it first and
    # lose its resource usage).
    ended = threading.Event()

    def sample():
        while not ended.is_set():
            kib = rss_kib(process.pid)
            with lock:
                if marks and kib > marks[-1][2]:
                    marks[-1][2] = kib
            time.sleep(0.02)

    sampler = threading.Thread(target=sample, daemon=True)
    sampler.start()
    files_created = 0
    for raw in process.stderr:
        line = raw.decode("latin-1").rstrip("\n")
        if line.startswith("Creating "):
            files_created += 1
            continue
        if line in PHASES:
            with lock:
                marks.append([line, time.monotonic() - start, rss_kib(process.pid)])
    _, wait_status, usage = os.wait4(process.pid, 0)
    ended.set()
    end = time.monotonic() - start
    process.returncode = status = os.waitstatus_to_exitcode(wait_status)
    sampler.join()
    print(f"{'phase':36} {'seconds':>8} {'peak MiB':>9}")
    for i, (phase, at, peak) in enumerate(marks):
        until = marks[i + 1][1] if i + 1 < len(marks) else end
        print(f"{phase:36} {until - at:8.2f} {peak / 1024:9.0f}")
    print(f"{'whole run':36} {end:8.2f}   status {status}, {files_created} files created")
    print(f"{'peak of any process':36} {'':8} {usage.ru_maxrss / 1024:9.0f}")


if __name__ == "__main__":
    main()
