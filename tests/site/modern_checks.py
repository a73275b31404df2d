#!/usr/bin/env python3
"""Checks of the modern style's sites with the web's own tools.

Converts, each in a fresh temporary directory with SITE_STYLE "modern", the
GEDCOM files given by --site NAME=FILE (the fixture's media files, small
PNG images, are made beside its copy first), then runs one check:

  markup         every page of every site passes the Nu Html Checker
                 (vnu.jar on Java) without an error; its warnings are
                 listed. Where Java or vnu.jar is missing (an offline
                 machine), tidy checks the pages instead, as sitecheck.py
                 does (neither error nor warning), and the output says so.
  accessibility  axe-core, injected into headless Chromium through the
                 DevTools protocol, finds no serious or critical violation
                 on any kind of page (see page_kinds.py) at 390x844 and
                 1280x800, in the light and the dark scheme; a screenshot
                 of each is kept below --out. Without axe-core the check is
                 skipped (status 77).
  privacy        in the site of --privacy-site, no file (and no file name)
                 holds a date, place, coordinate, note, occupation or media
                 file of the persons named by --withheld, as text or as
                 character references; the same search finds the details of
                 a person shown in full, so that it cannot pass by finding
                 nothing.

A --site whose file is absent (the shared samples beside the source tree)
is left out with a line saying so. The check tools are looked for in --tools
(scripts/install-deps.sh installs them there with npm).
"""

import argparse
import html
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import urllib.parse
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
import page_kinds  # noqa: E402
import sitecheck  # noqa: E402

SKIPPED = 77
WINDOWS = {"phone": (390, 844), "desktop": (1280, 800)}
SCHEMES = ("light", "dark")
FAILING_IMPACTS = ("serious", "critical")
# Files per run of the Nu Html Checker: one Java start for a whole small site.
VNU_BATCH = 400


# ---------------------------------------------------------------------------
# The sites

def png(width, height, colour):
    """A small PNG image of one colour with a darker diagonal."""
    rows = b""
    for y in range(height):
        row = bytearray(b"\0")
        for x in range(width):
            row += bytes(c // 2 for c in colour) if x == y else bytes(colour)
        rows += bytes(row)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def media_files(gedcom):
    """The relative FILE paths of the GEDCOM file's media (not its header's
    own file name)."""
    found = set()
    record = None
    for line in re.split(r"\r\n|\r|\n", sitecheck.read_gedcom(gedcom)):
        m = re.match(r"^\s*0\s+(?:@[^@]*@\s+)?(\w+)", line)
        if m:
            record = m.group(1)
            continue
        m = re.match(r"^\s*\d+\s+FILE\s+(.+)$", line)
        if m and record != "HEAD":
            path = m.group(1).strip()
            if not path.startswith("/") and ".." not in path and "://" not in path:
                found.add(path)
    return sorted(found)


def prepare(gedcom, workdir):
    """A copy of the GEDCOM file in workdir, with an image for each of its
    media files made beside it."""
    copy = os.path.join(workdir, os.path.basename(gedcom))
    shutil.copyfile(gedcom, copy)
    for i, rel in enumerate(media_files(gedcom)):
        path = os.path.join(workdir, rel)
        if os.path.exists(path):
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png(24, 16, ((50 * i) % 256, 120, 200)))
    return copy


def build_sites(kfo, sites, work, problems):
    """{name: (site root, GEDCOM copy)} of the sites that were written."""
    built = {}
    for name, gedcom in sites:
        if not os.path.isfile(gedcom):
            print(f"{name}: {gedcom} is absent: left out")
            continue
        workdir = os.path.join(work, name)
        os.makedirs(workdir)
        copy = prepare(gedcom, workdir)
        site = sitecheck.convert(kfo, copy, ["SITE_STYLE=modern"], workdir, problems)
        if site is not None:
            built[name] = (site, copy)
    return built


# ---------------------------------------------------------------------------
# Markup

def find_tools(tools):
    """(java, vnu.jar, axe.min.js), None for each one missing."""
    java = shutil.which("java")
    vnu = os.path.join(tools, "node_modules", "vnu-jar", "build", "dist", "vnu.jar")
    axe = os.path.join(tools, "node_modules", "axe-core", "axe.min.js")
    return java, vnu if os.path.isfile(vnu) else None, axe if os.path.isfile(axe) else None


def version_of(command):
    try:
        proc = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
    except (OSError, subprocess.TimeoutExpired):
        return None
    return proc.stdout.decode("utf-8", "replace").strip().splitlines()[0] if proc.returncode == 0 else None


def check_with_vnu(java, vnu, pages, problems):
    """Errors fail; warnings are listed. pages: (label, path)."""
    by_path = {os.path.abspath(path): label for label, path in pages}
    warnings = 0
    paths = list(by_path)
    for start in range(0, len(paths), VNU_BATCH):
        batch = paths[start:start + VNU_BATCH]
        proc = subprocess.run([java, "-jar", vnu, "--format", "json", "--exit-zero-always"] + batch,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=600)
        try:
            messages = json.loads(proc.stderr.decode("utf-8") or proc.stdout.decode("utf-8"))["messages"]
        except (ValueError, KeyError):
            problems.add(f"the Nu Html Checker ended with status {proc.returncode}:\n"
                         + proc.stderr.decode("utf-8", "replace")[-2000:])
            continue
        for m in messages:
            path = urllib.parse.unquote(m.get("url", "").removeprefix("file:"))
            where = f"{by_path.get(path, path)}:{m.get('lastLine', '?')}"
            text = f"{where}: {m.get('message')} [{m.get('extract', '').strip()}]"
            if m.get("type") == "error" or m.get("subType") == "fatal":
                problems.add("vnu error: " + text)
            elif m.get("subType") == "warning":
                warnings += 1
                print("vnu warning: " + text)
    return warnings


def check_markup(built, tools, problems):
    pages = [(f"{name}/{rel}", os.path.join(site, rel))
             for name, (site, _) in built.items() for rel in page_kinds.all_pages(site)]
    java, vnu, _ = find_tools(tools)
    java_version = version_of([java, "-version"]) if java else None
    vnu_version = version_of([java, "-jar", vnu, "--version"]) if java_version and vnu else None
    start = time.monotonic()
    if vnu_version:
        print(f"Nu Html Checker {vnu_version} ({vnu}) on {java_version}: {len(pages)} pages")
        warnings = check_with_vnu(java, vnu, pages, problems)
        print(f"{warnings} warnings")
    else:
        missing = "Java" if not java_version else f"vnu.jar in {tools}"
        print(f"NOTE: {missing} is missing (scripts/install-deps.sh installs it; npm needs the network): "
              f"markup checked with tidy instead, {version_of(['tidy', '-v'])}: {len(pages)} pages")
        for site, _ in built.values():
            sitecheck.check_markup(site, problems, allowed=[], encoding="-utf8")
    print(f"markup checked in {time.monotonic() - start:.1f} s")


# ---------------------------------------------------------------------------
# Accessibility

AXE_RUN = """axe.run(document, {resultTypes: ["violations"]}).then(r => JSON.stringify(r.violations.map(v => ({
  id: v.id, impact: v.impact, help: v.help,
  nodes: v.nodes.slice(0, 3).map(n => n.target.join(" ") + ": " + n.failureSummary.replace(/\\s+/g, " "))}))))"""


def read_axe(tools):
    """(source of axe.min.js, its version), or None without axe-core."""
    _, _, axe = find_tools(tools)
    if axe is None:
        return None
    with open(axe, encoding="utf-8") as f:
        source = f.read()
    version = re.search(r"axe v([\d.]+)", source)
    return source, version.group(1) if version else "?"


def check_views(browser, axe_source, path, label, shot_base, problems):
    """axe-core on one page at each window size in each scheme; a
    screenshot of each goes to shot_base_<size>_<scheme>.png. Returns how
    many views were checked."""
    checked = 0
    for size, window in WINDOWS.items():
        for scheme in SCHEMES:
            view = f"{label} at {window[0]}x{window[1]}, {scheme}"
            try:
                browser.load("file://" + urllib.parse.quote(os.path.abspath(path)), window, scheme, size == "phone")
                browser.evaluate(axe_source)
                violations = json.loads(browser.evaluate(AXE_RUN, await_promise=True))
                browser.screenshot(f"{shot_base}_{size}_{scheme}.png")
            except devtools.DevToolsError as error:
                problems.add(f"{view}: {error}")
                continue
            checked += 1
            for v in violations:
                line = f"{view}: {v['impact']} {v['id']} ({v['help']}): " + "; ".join(v["nodes"])
                if v["impact"] in FAILING_IMPACTS:
                    problems.add(line)
                else:
                    print(line)
    return checked


def check_accessibility(built, withheld_site, withheld, tools, out, work, problems):
    axe = read_axe(tools)
    if axe is None:
        print(f"axe-core is not in {tools} (scripts/install-deps.sh installs it; npm needs the network): skipped")
        return SKIPPED
    start = time.monotonic()
    browser = devtools.Browser(work)
    print(f"axe-core {axe[1]} in {browser.version()}; screenshots in {out}")
    checked = 0
    try:
        for name, (site, gedcom) in built.items():
            held = withheld if name == withheld_site else []
            kinds = page_kinds.page_kinds(site, gedcom, held)
            for xref in held:
                if "withheld_" + xref not in kinds:
                    problems.add(f"{name}: no page of {xref}")
            os.makedirs(os.path.join(out, name), exist_ok=True)
            for kind, rel in kinds.items():
                print(f"{name}: {kind} {rel}")
                checked += check_views(browser, axe[0], os.path.join(site, rel), f"{name}/{rel} ({kind})",
                                       os.path.join(out, name, kind), problems)
    finally:
        browser.close()
    if checked == 0:
        problems.add("no page was checked")
    print(f"{checked} page views checked in {time.monotonic() - start:.1f} s")
    return 0


# ---------------------------------------------------------------------------
# Privacy

DETAIL = re.compile(r"^\s*(\d+)\s+(DATE|PLAC|LATI|LONG|NOTE|CONT|OCCU|FILE|TITL)\s+(.+)$")


def details_by_person(gedcom):
    """{xref: set of texts} of each INDI record: years, places (and each of
    their parts), coordinates, notes, occupations and media files."""
    found = {}
    current = None
    for line in re.split(r"\r\n|\r|\n", read_utf8(gedcom)):
        m = re.match(r"^\s*0\s+(?:@([^@]+)@\s+)?(\w+)", line)
        if m:
            current = found.setdefault(m.group(1), set()) if m.group(2) == "INDI" and m.group(1) else None
            continue
        m = DETAIL.match(line)
        if current is None or not m:
            continue
        tag, value = m.group(2), m.group(3).strip()
        if tag == "DATE":
            current.update(re.findall(r"\b\d{4}\b", value))
        elif tag == "PLAC":
            current.add(value)
            current.update(p.strip() for p in value.split(",") if p.strip())
        elif tag in ("LATI", "LONG"):
            current.add(value[1:])
        elif tag == "FILE":
            current.add(os.path.basename(value))
        elif not value.startswith("@"):
            current.add(value)
    return found


def read_utf8(path):
    with open(path, "rb") as f:
        return f.read().decode("utf-8", "replace")


def site_text(site):
    """{file: its text as a reader or a search engine reads it}: the bytes
    as UTF-8, character references resolved, addresses unquoted; the file's
    own name is part of it. The map library's files (leaflet/) come as they
    are from their package and hold nothing of the GEDCOM file."""
    texts = {}
    for rel in sitecheck.list_files(site):
        if rel.startswith("leaflet/"):
            continue
        with open(sitecheck.to_fs(os.path.join(site, rel)), "rb") as f:
            raw = f.read().decode("utf-8", "replace")
        plain = html.unescape(raw)
        texts[rel] = "\n".join((rel, plain, urllib.parse.unquote(plain)))
    return texts


def check_privacy(built, name, withheld, problems):
    if name not in built:
        problems.add(f"no site {name}")
        return
    site, gedcom = built[name]
    details = details_by_person(gedcom)
    shown = set()
    for xref, texts in details.items():
        if xref not in withheld:
            shown |= texts
    texts = site_text(site)
    searched = 0
    for xref in withheld:
        if xref not in details:
            problems.add(f"no person {xref} in {gedcom}")
            continue
        # A detail that a person shown in full shares says nothing.
        for detail in sorted(details[xref] - shown):
            searched += 1
            for rel, text in texts.items():
                if detail in text:
                    problems.add(f'{rel} shows "{detail}", a detail of {xref}')
    if searched < 5:
        problems.add(f"only {searched} details of {', '.join(withheld)} to search for")
    control = sorted(shown - {d for x in withheld for d in details.get(x, ())})
    found = [d for d in control if any(d in text for text in texts.values())]
    if len(found) < len(control) // 4 or not found:
        problems.add(f"the search finds {len(found)} of {len(control)} details of the persons shown in full")
    print(f"{searched} details of {', '.join(withheld)} searched in {len(texts)} files; "
          f"{len(found)} of {len(control)} details of the others found")


# ---------------------------------------------------------------------------

def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--kfo", required=True)
    ap.add_argument("--check", required=True, choices=("markup", "accessibility", "privacy"))
    ap.add_argument("--site", action="append", default=[], metavar="NAME=GEDCOM")
    ap.add_argument("--withheld", default="", metavar="SITE:XREF,...",
                    help="persons whose details the site must withhold")
    ap.add_argument("--tools", required=True, help="the folder npm installed vnu-jar and axe-core into")
    ap.add_argument("--out", help="directory for the screenshots")
    args = ap.parse_args(argv)

    sites = [tuple(s.split("=", 1)) for s in args.site]
    withheld_site, _, xrefs = args.withheld.partition(":")
    withheld = [x for x in xrefs.split(",") if x]
    work = tempfile.mkdtemp(prefix="kfo-modern-checks-")
    os.chmod(work, 0o755)
    problems = sitecheck.Problems()
    start = time.monotonic()
    built = build_sites(args.kfo, sites, work, problems)
    status = 0
    if args.check == "markup":
        check_markup(built, args.tools, problems)
    elif args.check == "accessibility":
        os.makedirs(args.out, exist_ok=True)
        status = check_accessibility(built, withheld_site, withheld, args.tools, args.out, work, problems)
    else:
        check_privacy(built, withheld_site, withheld, problems)
    for line in problems.lines:
        print(line)
    print(f"{args.check}: {time.monotonic() - start:.1f} s in all")
    if problems:
        print(f"{len(problems.lines)} problems; the sites are kept in {work}")
        return 1
    shutil.rmtree(work)
    if status == SKIPPED:
        return SKIPPED
    print(f"{args.check}: no problems")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
