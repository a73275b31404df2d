#!/usr/bin/env python3
"""The modern style's sitemap and robots.txt.

Converts a GEDCOM file with SITE_STYLE "modern" and SITE_URL set (an
address with a blank, which must reach the sitemap escaped) in fresh
temporary directories and checks that:

- robots.txt names the sitemap by its absolute address;
- sitemap.xml is well-formed XML in the sitemap namespace, and every
  address in it lies below SITE_URL and leads to a file of the site;
- the home page, the index pages and the page of every person not presumed
  living are listed, once each, and no page of a person presumed living is;
- with SITEMAP_URLS_PER_FILE 3 the sitemap is an index of part files of at
  most three addresses each, which together list the same addresses;
- one worker and four write the same bytes;
- without SITE_URL there is neither file, and an address that is no
  directory's http or https address ends the run.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import urllib.parse
import xml.etree.ElementTree as ElementTree

NAMESPACE = "{http://www.sitemaps.org/schemas/sitemap/0.9}"
SITE_URL = "https://example.org/our family/"
ESCAPED_SITE_URL = "https://example.org/our%20family/"


def run(kfo, gedcom, workdir, *defines):
    args = [kfo, "-D", "SITE_STYLE=modern"]
    for d in defines:
        args += ["-D", d]
    args.append(gedcom)
    env = dict(os.environ, SOURCE_DATE_EPOCH="1000000000")
    return subprocess.run(args, cwd=workdir, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, timeout=600)


def site_files(site):
    found = {}
    for top, _, files in os.walk(site):
        for name in files:
            path = os.path.join(top, name)
            with open(path, "rb") as f:
                found[os.path.relpath(path, site)] = f.read()
    return found


class Checker:
    def __init__(self):
        self.problems = []

    def expect(self, condition, message):
        if not condition:
            self.problems.append(message)

    def locations(self, site, name, root_tag, limit=None):
        """The addresses of one sitemap file, after checking its form."""
        try:
            root = ElementTree.parse(os.path.join(site, name)).getroot()
        except (ElementTree.ParseError, OSError) as error:
            self.problems.append(f"{name}: not well-formed XML: {error}")
            return []
        self.expect(root.tag == NAMESPACE + root_tag, f"{name}: root element {root.tag}, not {root_tag}")
        child = "url" if root_tag == "urlset" else "sitemap"
        entries = [e.findtext(NAMESPACE + "loc") for e in root.findall(NAMESPACE + child)]
        self.expect(len(entries) == len(list(root)), f"{name}: an element other than {child}")
        if limit is not None:
            self.expect(len(entries) <= limit, f"{name}: {len(entries)} addresses, more than {limit}")
        for loc in entries:
            self.expect(loc is not None and loc.startswith(ESCAPED_SITE_URL), f"{name}: {loc} not below the site")
            self.expect(loc is not None and " " not in loc, f"{name}: {loc} holds a blank")
        return [loc for loc in entries if loc]

    def leads_to_file(self, site, loc):
        relative = urllib.parse.unquote(loc[len(ESCAPED_SITE_URL):], encoding="latin-1")
        self.expect(os.path.isfile(os.path.join(site, relative)), f"{loc} leads to no file of the site")
        return relative

    def whole_sitemap(self, site):
        locs = self.locations(site, "sitemap.xml", "urlset")
        self.expect(len(locs) == len(set(locs)), "an address is listed twice")
        pages = {self.leads_to_file(site, loc) for loc in locs}
        for top in ("index.html", "persons.html", "surnames.html", "sources.html"):
            self.expect(top in pages, f"{top} is not listed")
        for name, content in site_files(site).items():
            if not (name.startswith("d0000" + os.sep) and name.endswith(".html")):
                continue
            living = b"presumed living" in content
            self.expect((name in pages) != living,
                        f"{name} ({'living' if living else 'not living'}) {'is' if living else 'is not'} listed")
        return locs

    def split_sitemap(self, site):
        parts = self.locations(site, "sitemap.xml", "sitemapindex")
        self.expect(len(parts) >= 2, f"split into {len(parts)} parts")
        locs = []
        for part in parts:
            name = self.leads_to_file(site, part)
            locs += self.locations(site, name, "urlset", limit=3)
        for loc in locs:
            self.leads_to_file(site, loc)
        return locs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kfo", required=True)
    parser.add_argument("--gedcom", required=True)
    options = parser.parse_args()
    kfo = os.path.abspath(options.kfo)
    gedcom = os.path.abspath(options.gedcom)
    check = Checker()
    with tempfile.TemporaryDirectory() as workdir:
        runs = {}
        for name, defines in (("one", ["JOBS=1"]), ("four", ["JOBS=4"]), ("split", ["SITEMAP_URLS_PER_FILE=3"]),
                              ("none", [])):
            folder = os.path.join(workdir, name)
            os.mkdir(folder)
            url = [f'SITE_URL="{SITE_URL}"'] if name != "none" else []
            proc = run(kfo, gedcom, folder, *(url + defines))
            check.expect(proc.returncode == 0, f"run {name} ended with {proc.returncode}: {proc.stderr[-2000:]!r}")
            runs[name] = os.path.join(folder, "html")
        site = runs["one"]
        with open(os.path.join(site, "robots.txt"), "rb") as f:
            robots = f.read().decode("latin-1").splitlines()
        check.expect(f"Sitemap: {ESCAPED_SITE_URL}sitemap.xml" in robots, f"robots.txt: {robots}")
        whole = check.whole_sitemap(site)
        check.expect(site_files(runs["one"]) == site_files(runs["four"]), "one worker and four write different sites")
        check.expect(sorted(check.split_sitemap(runs["split"])) == sorted(whole),
                     "the split sitemap lists other addresses")
        for name in ("sitemap.xml", "robots.txt"):
            check.expect(not os.path.exists(os.path.join(runs["none"], name)), f"{name} without SITE_URL")
        for bad in ("example.org/", "https://example.org/family", "ftp://example.org/"):
            proc = run(kfo, gedcom, workdir, f'SITE_URL="{bad}"')
            check.expect(proc.returncode == 1 and b"SITE_URL must be an address" in proc.stderr,
                         f"SITE_URL {bad} was accepted")
    for problem in check.problems:
        print(problem)
    print(f"{len(check.problems)} problems")
    return 1 if check.problems else 0


if __name__ == "__main__":
    sys.exit(main())
