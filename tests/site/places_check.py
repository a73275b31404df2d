#!/usr/bin/env python3
"""The places of a modern site: index, place pages and map.

Converts a GEDCOM file with SITE_STYLE "modern" in a fresh temporary
directory, once as kfo comes (with Leaflet's files when the build embedded
them) and once with LEAFLET=0, and checks:

  - every link of every page resolves (file and anchor), and every place
    page is reached from places.html, the index of places;
  - every event place cell of a person page links to a place page whose
    heading is the first part of the PLAC value, and every PLAC value of
    the file that a person not presumed living has is one;
  - the names given by --hidden (places that only persons presumed
    living name) and --hidden-persons (such persons) appear in no file of
    the places index, its pages, the map or the map data;
  - map-places.js holds one marker per place of the map page's list, each
    with a page that exists; with Leaflet the map page loads leaflet.js,
    the data and map.js, and headless Chromium (when installed) draws a
    marker for each entry from file://; the map's box is hidden until
    the script shows it, so without JavaScript the page is the list of
    links; without Leaflet it carries no script and draws no marker;
  - the run with four workers writes the same site as the one with one.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_check  # noqa: E402
import sitecheck  # noqa: E402

PLACE_PAGE = re.compile(r"^p\d{4}/place\d+\.html$")


def place_pages(files):
    return sorted(f for f in files if PLACE_PAGE.match(f))


def reached_from_index(root, files, problems):
    """Every place page reachable by links from places.html."""
    seen, pending = set(), ["places.html"]
    while pending:
        page = pending.pop()
        if page in seen or page not in files:
            continue
        seen.add(page)
        for href, _ in sitecheck.parse_page(root, page).hrefs:
            if sitecheck.is_local(href):
                target, _ = sitecheck.resolve(page, href)
                if target and (target == "places.html" or PLACE_PAGE.match(target)):
                    pending.append(target)
    for page in place_pages(files):
        if page not in seen:
            problems.add(f"{page}: no link from places.html leads to it")


def heading(text):
    found = re.search(r"<h1>(.*?)</h1>", text, re.S)
    return found.group(1) if found else None


def plac_values(gedcom, hidden):
    """The PLAC values of the file, without those of --hidden places."""
    text = sitecheck.narrow_text(open(gedcom, "rb").read())
    values = set()
    for line in text.splitlines():
        parts = line.split(" ", 2)
        if len(parts) == 3 and parts[1] == "PLAC" and not any(h in parts[2] for h in hidden):
            values.add(parts[2].strip())
    return values


def check_event_cells(root, files, gedcom, hidden, problems):
    linked = {}
    cell = re.compile(r'<a href="(\.\./p\d{4}/place\d+\.html)">([^<]*(?:<[^a][^<]*)*?)</a>')
    for page in sorted(f for f in files if f.startswith("d0000/")):
        for href, name in cell.findall(sitecheck.read_file(root, page)):
            target, _ = sitecheck.resolve(page, href)
            if target not in files:
                problems.add(f"{page}: place link {href} leads to no page")
                continue
            first = name.split(",")[0].strip()
            if heading(sitecheck.read_file(root, target)) != first:
                problems.add(f"{page}: the place {name} links to {target}, headed "
                             f"{heading(sitecheck.read_file(root, target))!r}")
            linked[" ".join(name.split())] = target
    escaped = {v.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;") for v in plac_values(gedcom, hidden)}
    for value in sorted(escaped):
        if " ".join(value.split()) not in linked:
            problems.add(f"no person page links the place {value!r} to its page")


def check_hidden(root, files, hidden_places, hidden_persons, problems):
    for rel in files:
        if rel not in ("places.html", "map.html", "map-places.js") and not PLACE_PAGE.match(rel):
            continue
        text = sitecheck.read_file(root, rel)
        for name in hidden_places:
            if name in text:
                problems.add(f"{rel}: names {name!r}, a place of persons presumed living only")
        for name in hidden_persons:
            if name in text:
                problems.add(f"{rel}: names {name!r}, a person presumed living")


def map_entries(root, problems):
    text = sitecheck.read_file(root, "map-places.js")
    body = text.strip()
    if not body.startswith("var KFO_PLACES = [") or not body.endswith("];"):
        problems.add("map-places.js: not one array assigned to KFO_PLACES")
        return []
    array = re.sub(r",\s*\]", "]", body[len("var KFO_PLACES = "):-1])
    try:
        entries = json.loads(array)
    except ValueError as e:
        problems.add(f"map-places.js: not a list of entries ({e})")
        return []
    for entry in entries:
        if len(entry) != 5 or not all(isinstance(x, str) for x in entry[:4]) or not isinstance(entry[4], int):
            problems.add(f"map-places.js: entry {entry!r} is not [latitude, longitude, name, address, count]")
            continue
        lat, lon = float(entry[0]), float(entry[1])
        if not (-90 <= lat <= 90 and -180 <= lon <= 180):
            problems.add(f"map-places.js: {entry!r} lies off the globe")
    return entries


def check_map(root, files, with_leaflet, problems):
    entries = map_entries(root, problems)
    page = sitecheck.read_file(root, "map.html")
    listed = re.findall(r'<li><a href="(p\d{4}/place\d+\.html)">', page)
    if sorted(e[3] for e in entries if len(e) == 5) != sorted(listed):
        problems.add(f"map.html lists {sorted(listed)}, the data holds {sorted(e[3] for e in entries)}")
    for entry in entries:
        if len(entry) == 5 and entry[3] not in files:
            problems.add(f"map-places.js: {entry[3]} is no page of the site")
    scripts = re.findall(r'<script src="([^"]+)"></script>', page)
    if with_leaflet:
        if not re.search(r'<div id="map"[^>]* hidden>', page):
            problems.add("map.html: the map's box shows before a script fills it")
        if scripts != ["leaflet/leaflet.js", "map-places.js", "map.js"]:
            problems.add(f"map.html loads {scripts}, not Leaflet, the data and map.js")
        for rel in ("leaflet/leaflet.js", "leaflet/leaflet.css", "leaflet/images/marker-icon.png", "leaflet/LICENSE"):
            if rel not in files:
                problems.add(f"{rel}: not in the site")
    else:
        # The search box's script is on every page; the map's are not here.
        map_scripts = [t for t in re.findall(r"<script\b[^>]*>", page) if "search/search.js" not in t]
        if map_scripts:
            problems.add(f"map.html carries a script without Leaflet: {map_scripts}")
        if any(f.startswith("leaflet/") for f in files):
            problems.add("Leaflet's files are in a site made with LEAFLET=0")
    return entries


def markers_drawn(root, work, problems):
    """Chromium's count of marker images on map.html, and whether the
    page's list reads; None when Chromium is missing."""
    if shutil.which("chromium") is None:
        return None
    profile = tempfile.mkdtemp(prefix="profile-", dir=work)
    command = browser_check.chromium_command(profile) + ["--virtual-time-budget=5000", "--dump-dom"]
    url = "file://" + os.path.join(root, "map.html")
    try:
        proc = subprocess.run(command + [url], stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    except subprocess.TimeoutExpired:
        problems.add("chromium did not end within two minutes on map.html")
        return None
    dom = proc.stdout.decode("latin-1")
    if "map-places" not in dom:
        problems.add("map.html as Chromium builds it has no list of places")
    return len(re.findall(r'class="[^"]*leaflet-marker-icon', dom))


def check_site(args, root, with_leaflet, work, problems):
    files = set(sitecheck.list_files(root))
    hidden_places = [h for h in args.hidden.split(",") if h]
    hidden_persons = [h for h in args.hidden_persons.split(",") if h]
    sitecheck.check_links_quickly(root, problems)
    if "places.html" not in files:
        problems.add("places.html: not written")
        return
    if not place_pages(files):
        problems.add("no place pages written")
    reached_from_index(root, files, problems)
    check_event_cells(root, files, args.gedcom, hidden_places, problems)
    check_hidden(root, files, hidden_places, hidden_persons, problems)
    entries = check_map(root, files, with_leaflet, problems)
    drawn = markers_drawn(root, work, problems)
    expected = len(entries) if with_leaflet else 0
    if drawn is not None and drawn != expected:
        problems.add(f"map.html (Leaflet {with_leaflet}): {drawn} markers drawn, expected {expected}")
    if with_leaflet and not entries:
        problems.add("map-places.js: no marker, although the file gives coordinates")


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--kfo", required=True)
    ap.add_argument("--gedcom", required=True)
    ap.add_argument("--hidden", default="", help="places that only persons presumed living name")
    ap.add_argument("--hidden-persons", default="", help="names of persons presumed living")
    args = ap.parse_args(argv)

    problems = sitecheck.Problems()
    work = tempfile.mkdtemp(prefix="kfo-places-")
    os.chmod(work, 0o755)
    carried = None
    for leaflet in ("1", "0"):
        folder = os.path.join(work, f"leaflet{leaflet}")
        os.makedirs(folder)
        defines = ["SITE_STYLE=modern", f"LEAFLET={leaflet}"]
        root = sitecheck.convert(args.kfo, args.gedcom, defines, folder, problems)
        if root is None:
            continue
        with_leaflet = leaflet == "1" and os.path.exists(os.path.join(root, "leaflet", "leaflet.js"))
        if leaflet == "1":
            carried = with_leaflet
        check_site(args, root, with_leaflet, work, problems)
        sitecheck.check_workers(args.kfo, args.gedcom, defines, folder, problems)
    return problems.verdict(work, "places: no problems" + ("" if carried else " (this kfo carries no Leaflet: the map was checked as a list)"))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
