#!/usr/bin/env python3
"""Pages of the modern style as a browser shows them.

Converts a GEDCOM file with SITE_STYLE "modern" in a fresh temporary
directory and has headless Chromium render a person page, the home page and
the indexes at a phone's size (390x844) and a desktop's (1280x800), in the
light and the dark colour scheme. Each page must render with the expected
names in its text, must not scroll sideways (its document is no wider than
the window: a copy of the page measures itself with a line of script that
the site itself never carries) and must draw a screenshot that is not
blank. The screenshots and DOM dumps are kept in the directory given by
--out, for a person to look at.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_check  # noqa: E402
import sitecheck  # noqa: E402

WINDOWS = {"phone": (390, 844), "desktop": (1280, 800)}
SCHEMES = ("light", "dark")

# (artefact name, page, names the rendered text holds)
PAGES = [
    ("person", "d0000/I1.html",
     ["Thomas", "Archer", "Archier", "Eliza", "Brook", "William", "Jane", "Fever", "61y", "Oldtown, Kent, England",
      "Parish register of Oldtown", "ledgers"]),
    ("living_person", "d0000/I6.html", ["Alice", "presumed living", "William", "Henry"]),
    ("home", "index.html", ["Family tree of Ruth Archer", "6 persons", "Index of persons"]),
    ("persons_index", "persons.html", ["Index of persons", "Alice", "Eliza", "Henry", "Thomas"]),
    ("sources", "sources.html", ["Parish register of Oldtown", "Cited by", "Thomas"]),
    ("places_index", "places.html", ["Index of places", "England", "Kent", "Oldtown"]),
    ("place", "p0000/place3.html", ["Oldtown", "Kent", "England", "Thomas", "Eliza", "Marriage", "1876"]),
]

# Appended to a copy of a page: the widths that tell whether it scrolls.
MEASURE = ('<script>document.body.setAttribute("data-widths", document.documentElement.scrollWidth + " "'
           ' + window.innerWidth)</script>')


def chromium(window, scheme, profile):
    command = browser_check.chromium_command(profile)
    command = [c for c in command if not c.startswith("--window-size=")]
    command.append(f"--window-size={window[0]},{window[1]}")
    if scheme == "dark":
        command.append("--blink-settings=preferredColorScheme=0")
    else:
        command.append("--blink-settings=preferredColorScheme=1")
    return command


def run_chromium(command, url, problems):
    try:
        proc = subprocess.run(command + [url], stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    except subprocess.TimeoutExpired:
        problems.append(f"chromium did not end within two minutes ({url})")
        return ""
    if proc.returncode != 0:
        problems.append(f"chromium ended with status {proc.returncode} ({url}):\n"
                        + proc.stderr.decode("utf-8", "replace")[-2000:])
    return proc.stdout.decode("utf-8", "replace")


def check_page(site, rel, names, window, scheme, screenshot, work):
    problems = []
    page = os.path.join(site, rel)
    measured = page[:-len(".html")] + ".measured.html"
    with open(page, "rb") as f:
        text = f.read()
    with open(measured, "wb") as f:
        f.write(text.replace(b"</body>", MEASURE.encode("ascii") + b"</body>"))
    url = "file://" + measured
    dom = run_chromium(chromium(window, scheme, tempfile.mkdtemp(dir=work)) + ["--dump-dom"], url, problems)
    os.remove(measured)
    with open(screenshot[:-len(".png")] + ".dom.html", "w", encoding="utf-8") as f:
        f.write(dom)
    widths = re.search(r'data-widths="(\d+) (\d+)"', dom)
    if not widths:
        problems.append("the page did not measure itself")
    elif int(widths.group(1)) > int(widths.group(2)):
        problems.append(f"the page is {widths.group(1)} px wide in a window of {widths.group(2)} px: it scrolls sideways")
    rendered = browser_check.rendered_text(dom).casefold()
    for name in names:
        if name.casefold() not in rendered:
            problems.append(f'the rendered text lacks "{name}"')
    if os.path.exists(screenshot):
        os.remove(screenshot)
    run_chromium(chromium(window, scheme, tempfile.mkdtemp(dir=work)) + [f"--screenshot={screenshot}"],
                 "file://" + page, problems)
    if not os.path.isfile(screenshot):
        return problems + ["no screenshot"]
    width, height, colours = browser_check.png_colours(screenshot)
    if (width, height) != window:
        problems.append(f"screenshot is {width}x{height}, not {window[0]}x{window[1]}")
    if colours < 3:
        problems.append(f"screenshot shows {colours} colours: nothing was drawn")
    return problems


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--kfo", required=True)
    ap.add_argument("--gedcom", required=True)
    ap.add_argument("--out", required=True, help="directory for the screenshots and DOM dumps")
    args = ap.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="kfo-modern-browser-")
    problems = sitecheck.Problems()
    site = sitecheck.convert(args.kfo, args.gedcom, ["SITE_STYLE=modern"], work, problems)
    if site is not None:
        for name, rel, names in PAGES:
            for size, window in WINDOWS.items():
                for scheme in SCHEMES:
                    shot = os.path.join(args.out, f"modern_{name}_{size}_{scheme}.png")
                    for problem in check_page(site, rel, names, window, scheme, shot, work):
                        problems.add(f"{rel} at {window[0]}x{window[1]}, {scheme}: {problem}")
                    print(f"{rel} {size} {scheme}: {shot}")
    return problems.verdict(work, "modern pages: no problems")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
