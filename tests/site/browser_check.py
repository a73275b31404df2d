#!/usr/bin/env python3
"""Pages of the default site as a browser shows them.

Converts the person-style and the family-group-style fixture with kfo, each
in a fresh temporary directory, and has headless Chromium render a person
page, a family group page, the top persons index page and the top surnames
page. Each page must render (a DOM with a body, a screenshot that is not
blank) and its rendered text must hold the expected names. The screenshots
and the DOM dumps are kept in the directory given by --out, for a person to
look at.
"""

import argparse
import html
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sitecheck  # noqa: E402

WINDOW = (1024, 1400)

# (artefact name, site, how to find the page, names the rendered text holds)
PAGES = [
    ("person_page", "person", ("page showing", "I3"),
     ["Carl LINDQVIST", "Anders LINDQVIST", "Brita OLSDOTTER", "Dora BERG", "Elsa HOLM",
      "Hilda LINDQVIST", "Ivar LINDQVIST", "Family 1", "Family 2"]),
    ("family_group_page", "family", ("page showing", "P1"),
     ["Patrick DOYLE / Bridget BYRNE", "Michael DOYLE", "Mary DOYLE", "Honora KELLY",
      "Husband", "Wife", "CHILDREN"]),
    ("persons_index_page", "person", ("file", "persons.htm"),
     ["Index of Persons", "Anders LINDQVIST", "Tomas VIK", "Karin NYSTRÖM", "Nora ÅBERG",
      "Maja LINDQVIST", "Old Nils"]),
    ("surnames_page", "person", ("file", "surnames.htm"),
     ["Index of Surnames", "LINDQVIST", "BERG", "HOLM", "NYSTRÖM", "ÅBERG", "VIK"]),
]


def chromium_command(profile):
    command = ["chromium", "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               f"--user-data-dir={profile}", f"--window-size={WINDOW[0]},{WINDOW[1]}", "--hide-scrollbars"]
    # Chromium's sandbox refuses to start as root, and only then is it left off.
    if os.geteuid() == 0:
        command.append("--no-sandbox")
    return command


def render(url, screenshot, work):
    """(DOM text, problems) of one page; the screenshot is written."""
    problems = []
    dom = ""
    for mode in ("dom", "screenshot"):
        profile = tempfile.mkdtemp(prefix="profile-", dir=work)
        extra = ["--dump-dom"] if mode == "dom" else [f"--screenshot={screenshot}"]
        try:
            proc = subprocess.run(chromium_command(profile) + extra + [url], stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, timeout=120)
        except subprocess.TimeoutExpired:
            problems.append(f"chromium did not end within two minutes ({mode} of {url})")
            continue
        if proc.returncode != 0:
            problems.append(f"chromium ended with status {proc.returncode} ({mode} of {url}):\n"
                            + proc.stderr.decode("utf-8", "replace")[-2000:])
        if mode == "dom":
            dom = proc.stdout.decode("utf-8", "replace")
    return dom, problems


def rendered_text(dom):
    """The text of the body as a reader sees it: no tags, entities
    resolved, runs of white space as one blank."""
    body = re.search(r"<body[^>]*>(.*)</body>", dom, re.S | re.I)
    text = re.sub(r"<[^>]*>", " ", body.group(1) if body else "")
    return re.sub(r"\s+", " ", html.unescape(text)).strip()


def png_colours(path):
    """(width, height, number of distinct colours) of an 8-bit PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(b"\x89PNG\r\n\x1a\n"):
        raise ValueError("not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    channels = {0: 1, 2: 3, 4: 2, 6: 4}.get(colour_type)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f"PNG of depth {depth}, colour type {colour_type}, interlace {interlace}")
    raw = zlib.decompress(idat)
    stride = width * channels
    previous = bytearray(stride)
    colours = set()
    for row in range(height):
        start = row * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + predictor) & 0xFF
        if row % 4 == 0:
            colours.update(bytes(line[i:i + channels]) for i in range(0, stride, channels * 4))
        previous = line
    return width, height, len(colours)


def check_rendered(url, names, screenshot, work):
    """Problems of one page as Chromium renders it: the screenshot and,
    beside it, the DOM dump are written."""
    if os.path.exists(screenshot):
        os.remove(screenshot)
    dom, problems = render(url, screenshot, work)
    with open(screenshot[:-len(".png")] + ".dom.html", "w", encoding="utf-8") as f:
        f.write(dom)
    if not re.search(r"<body", dom, re.I):
        problems.append("the DOM has no body")
    text = rendered_text(dom).casefold()
    for expected in names:
        if expected.casefold() not in text:
            problems.append(f'the rendered text lacks "{expected}"')
    if not os.path.isfile(screenshot):
        return problems + ["no screenshot"]
    try:
        width, height, colours = png_colours(screenshot)
    except ValueError as error:
        return problems + [f"screenshot: {error}"]
    if (width, height) != WINDOW:
        problems.append(f"screenshot is {width}x{height}, not {WINDOW[0]}x{WINDOW[1]}")
    # A blank page has one colour; text has its anti-aliased shades.
    if colours < 3:
        problems.append(f"screenshot shows {colours} colours: nothing was drawn")
    print(f"{url} rendered, {colours} colours, screenshot {screenshot}")
    return problems


def find_page(site, how):
    kind, value = how
    if kind == "file":
        return value
    for rel in sitecheck.list_files(site):
        if sitecheck.is_page(rel) and not sitecheck.PERSONS_INDEX_PAGE.match(rel) \
                and value in sitecheck.parse_page(site, rel).anchors:
            return rel
    return None


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--kfo", required=True)
    ap.add_argument("--person-gedcom", required=True)
    ap.add_argument("--family-gedcom", required=True)
    ap.add_argument("--out", required=True, help="directory for the screenshots and DOM dumps")
    args = ap.parse_args(argv)

    if shutil.which("chromium") is None:
        print("chromium is not installed (scripts/install-deps.sh installs it)")
        return 1
    os.makedirs(args.out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="kfo-browser-")
    problems = sitecheck.Problems()
    sites = {}
    for name, gedcom, defines in (("person", args.person_gedcom, ["LIVING_CUTOFF_YEAR=1940"]),
                                  ("family", args.family_gedcom, ["FAMILY_GROUPS=1", "LIVING_CUTOFF_YEAR=1940"])):
        workdir = os.path.join(work, name)
        os.makedirs(workdir)
        sites[name] = sitecheck.convert(args.kfo, gedcom, defines, workdir, problems)

    for artefact, site_name, how, names in PAGES:
        site = sites[site_name]
        if site is None:
            continue
        rel = find_page(site, how)
        if rel is None or not sitecheck.file_exists(site, rel):
            problems.add(f"{artefact}: no page {how[1]} in the {site_name} site")
            continue
        screenshot = os.path.join(args.out, artefact + ".png")
        for line in check_rendered("file://" + os.path.join(site, rel), names, screenshot, work):
            problems.add(f"{artefact} ({rel}): {line}")

    return problems.verdict(work)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
