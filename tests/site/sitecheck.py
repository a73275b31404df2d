#!/usr/bin/env python3
"""Checks of a web site written by kfo: links, markup and persons.

Run as a program, it converts one GEDCOM file with kfo in a fresh temporary
directory and runs the checks named by --checks on the site in html/:

  links    every HREF of every page leads to a written file, and every
           "#name" to an anchor in that file (Debian's linkchecker with its
           AnchorCheck plugin); no link leaves the site
  markup   every page passes tidy without errors, and without warnings other
           than those the HTML 3.2 fragments of the pages cause by design
  workers  the run with four workers (JOBS=4) leaves the same files, byte
           for byte, the same console output and the same status as the run
           with one (JOBS=1)
  persons  every INDI of the input has its anchor on a person or family page
           reachable by links from persons.htm, and every person not shown as
           living has exactly one line in mustra.txt, of seven "|"-terminated
           fields, whose address leads to a written file and anchor

With CASE_FOLD_LINKS set, the links are written for a server that folds file
names; the checks then run on a copy of the site whose paths are folded the
same way, as such a server would see the files.

Every problem is printed on its own line, naming the page, the link and what
is missing; the exit status is 1 when there was any.
"""

import argparse
import csv
import html
import html.parser
import io
import os
import posixpath
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.parse
from collections import Counter

# Tidy's warnings that the pages cause by design, each with the fragment of
# the pages behind it. Only these are let through; every other warning and
# every error fails the check.
ALLOWED_TIDY_WARNINGS = [
    # The page foot prints "<P></P>" when no HOMEPAGE is set, and a note
    # printed in full ends with "<P>" before its citation links, if any.
    (re.compile(r"^trimming empty <p>$"), 'the page foot\'s "<P></P>"; the "<P>" that ends a note'),
    # The contact link with MAILTO is "<P><A HREF=...>EMAIL</A>" and, on the
    # next line, "<HR></P>": the rule ends the paragraph, so "</P>" stands alone.
    (re.compile(r"^inserting implicit <p>$"), 'the contact link\'s "<HR></P>"'),
    # A citation's texts are paragraphs "<P><EM>" ... "</EM></P>" inside
    # its "<UL>", among the items.
    (re.compile(r"^missing <li>$"), 'a citation\'s texts "<P><EM>...</EM></P>" inside its "<UL>"'),
    # A child's rows on a family group sheet begin with an empty
    # "<TR VALIGN=TOP>" before the Born row, which opens its own.
    (re.compile(r"^missing <td>$"), 'the empty "<TR VALIGN=TOP>" before a child\'s Born row'),
    # SUMMARY is an attribute of later HTML; HTML 3.2 tables have none.
    (re.compile(r'^<table> lacks "summary" attribute$'), "HTML 3.2 has no SUMMARY"),
]

# Each person block of a page, and each family group sheet, prints in full
# the notes and citations it links (and, with INLINE_SOURCES, the source of
# each citation), so two blocks or sheets on one page that share a note, a
# citation or a source print its anchor twice.
# A person's anchor stands on every family group sheet that shows the person
# (as spouse or child), so a person of two families whose sheets share a page
# has it twice there. A second anchor of a person anywhere else is never by
# design.
DUPLICATE_ANCHOR = re.compile(r'^<a> anchor "(?P<name>[^"]*)" already defined$')
FAMILY_GROUP_PAGE = re.compile(r"(^|/)f\d{7}\.html?$", re.IGNORECASE)


class Problems:
    """The problems one check found, in the order found."""

    def __init__(self):
        self.lines = []

    def add(self, text):
        self.lines.append(text)

    def __bool__(self):
        return bool(self.lines)

    def verdict(self, work, passed=None):
        """The exit status of a check: the problems printed and the work
        folder kept for a look when there are any; else the folder removed
        and `passed` printed."""
        for line in self.lines:
            print(line)
        if self.lines:
            print(f"{len(self.lines)} problems; the work is kept in {work}")
            return 1
        shutil.rmtree(work)
        if passed:
            print(passed)
        return 0


# ---------------------------------------------------------------------------
# The site on disk. Paths are kept as text decoded from the file-name bytes as
# Latin-1, the character set of the pages, so that a name read from a page and
# a name read from the directory compare byte for byte.

def to_fs(path):
    return path.encode("latin-1")


def from_fs(path_bytes):
    return path_bytes.decode("latin-1")


def is_page(relpath):
    return relpath.lower().endswith((".htm", ".html"))


def list_files(root):
    """Every regular file below root, relative, sorted."""
    found = []
    root_b = to_fs(root)
    for dirpath, _dirs, files in os.walk(root_b):
        for name in files:
            full = os.path.join(dirpath, name)
            found.append(from_fs(os.path.relpath(full, root_b)).replace(os.sep, "/"))
    return sorted(found)


def read_file(root, relpath):
    with open(to_fs(os.path.join(root, relpath)), "rb") as f:
        return f.read().decode("latin-1")


def file_exists(root, relpath):
    return os.path.isfile(to_fs(os.path.join(root, relpath)))


def fold(text, folding):
    """ASCII letters only, as the converter folds its links."""
    if folding == "lower":
        return "".join(chr(ord(c) + 32) if "A" <= c <= "Z" else c for c in text)
    if folding == "upper":
        return "".join(chr(ord(c) - 32) if "a" <= c <= "z" else c for c in text)
    return text


def folded_copy(root, folding, dest, problems):
    """Copies the site to dest with every path folded; two files whose
    folded names are the same would overwrite each other on such a server,
    which is a problem of its own."""
    seen = {}
    for rel in list_files(root):
        target = fold(rel, folding)
        if target in seen:
            problems.add(f"{rel}: its folded name {target} is also that of {seen[target]}")
            continue
        seen[target] = rel
        out = to_fs(os.path.join(dest, target))
        os.makedirs(os.path.dirname(out), exist_ok=True)
        shutil.copyfile(to_fs(os.path.join(root, rel)), out)
    return dest


class PageParser(html.parser.HTMLParser):
    """The HREFs (with their lines) and the anchor names of one page."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.hrefs = []
        self.anchors = []

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if value is None:
                continue
            if tag == "a" and name == "href":
                self.hrefs.append((value, self.getpos()[0]))
            elif (tag == "a" and name == "name") or name == "id":
                self.anchors.append(value)


def parse_page(root, relpath):
    parser = PageParser()
    parser.feed(read_file(root, relpath))
    parser.close()
    return parser


def is_local(href):
    return not re.match(r"^[A-Za-z][A-Za-z0-9+.-]*:", href) and not href.startswith("//")


def resolve(page, href):
    """(target page relative to the site root, fragment) of a local link;
    the target is None when the link leaves the site. %XX escapes are
    decoded, as a browser and linkchecker decode them."""
    path, _, fragment = href.partition("#")
    if not path:
        return page, fragment
    path = urllib.parse.unquote_to_bytes(path).decode("latin-1")
    joined = posixpath.normpath(posixpath.join(posixpath.dirname(page), path))
    if joined.startswith("../") or joined == ".." or joined.startswith("/"):
        return None, fragment
    return joined, fragment


# ---------------------------------------------------------------------------
# The input: identifiers of the INDI records, read independently of the
# converter from the level-0 lines.

def narrow_text(data):
    """GEDCOM bytes as 8-bit text: UTF-16 (marked, or known by a zero byte
    beside the first level digit) cut to the low byte of each unit, which
    keeps every ASCII character; a UTF-8 byte-order mark dropped."""
    marked = data.startswith(b"\xff\xfe") or data.startswith(b"\xfe\xff")
    unmarked = data.startswith(b"0\x00") or data.startswith(b"\x000")
    if marked or unmarked:
        low = 0 if data.startswith(b"\xff\xfe") or data.startswith(b"0\x00") else 1
        body = data[2:] if marked else data
        data = bytes(body[i + low] for i in range(0, len(body) - 1, 2))
    elif data.startswith(b"\xef\xbb\xbf"):
        data = data[3:]
    return data.decode("latin-1")


LEVEL0_INDI = re.compile(r"^\s*0\s+(?:@([^@]+)@\s+)?INDI\b")
LEVEL0_ANY = re.compile(r"^\s*0\s")
LIVING_NOTE = re.compile(r"^\s*1\s+NOTE !LIVING")
RESTRICTION = re.compile(r"^\s*1\s+RESN\s+(.*)$")
WITHHOLDING = {"confidential", "locked", "privacy"}
USERS_LINK = re.compile(r"""href\s*=\s*(?:"([^"]*)"|'([^']*)')""", re.IGNORECASE)


def read_gedcom(path):
    with open(path, "rb") as f:
        return narrow_text(f.read())


def withholds(line):
    m = RESTRICTION.match(line)
    return bool(m) and any(w.lower() in WITHHOLDING for w in re.split(r"[, ]+", m.group(1)))


def gedcom_individuals(path):
    """Counters of the INDI records by identifier, all of them and those
    marked living by an inline note of their own that begins with
    "!LIVING" or by a RESN line that says confidential, locked or privacy.
    A record without identifier counts under ""."""
    persons = Counter()
    living = Counter()
    current = None
    for line in re.split(r"\r\n|\r|\n", read_gedcom(path)):
        line = line.split("\x00")[0]
        m = LEVEL0_INDI.match(line)
        if m:
            current = m.group(1) or ""
            persons[current] += 1
            marked = False
        elif LEVEL0_ANY.match(line):
            current = None
        elif current is not None and not marked and (LIVING_NOTE.match(line) or withholds(line)):
            living[current] += 1
            marked = True
    return persons, living


def users_links(path):
    """The links that the GEDCOM file's own texts hold as HTML markup: the
    pages copy such text as it is, so where such a link leads is the user's
    affair."""
    text = re.sub(r"(?:\r\n|\r|\n)\s*\d+\s+CONC ?", "", read_gedcom(path))
    return {html.unescape(a or b) for a, b in USERS_LINK.findall(text)}


# ---------------------------------------------------------------------------
# Links, through linkchecker.

LINKCHECKER_CONFIG = "[AnchorCheck]\n"


def check_links(root, problems):
    """Every link of every page, checked by linkchecker. All pages are
    start URLs, so that a page no other page links is checked too.
    External links (http, https, ftp, mailto) are not followed: there is no
    network; --check-extern is needed all the same, as linkchecker counts a
    file above the start page's directory (../persons.htm) as external."""
    pages = [p for p in list_files(root) if is_page(p)]
    if not pages:
        problems.add(f"{root}: no pages to check")
        return
    # linkchecker drops root's rights to those of nobody, who must be able
    # to read the pages.
    make_world_readable(root)
    if os.geteuid() == 0 and closed_parent(root):
        problems.add(f"linkchecker runs as nobody, who may not enter {closed_parent(root)}: "
                     "set TMPDIR to a directory that others may enter")
        return
    with tempfile.TemporaryDirectory(prefix="kfo-linkcheck-") as work:
        config = os.path.join(work, "linkcheckerrc")
        with open(config, "w") as f:
            f.write(LINKCHECKER_CONFIG)
        os.chmod(work, 0o755)
        os.chmod(config, 0o644)
        urls = "\n".join("file://" + urllib.parse.quote(os.path.join(root, p).encode("latin-1")) for p in pages)
        proc = subprocess.run(
            ["linkchecker", "-f", config, "--no-status", "--check-extern",
             "--ignore-url=^(https?|ftp|mailto):", "-o", "csv", "--threads=2", "--stdin"],
            input=urls.encode("ascii"), stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=work)
    report = proc.stdout.decode("utf-8", "replace")
    # linkchecker's own comment lines begin with "# "; a row may begin with
    # "#" alone, as the link of a row is its first field ("#17").
    rows = [line for line in report.splitlines() if line and not line.startswith("# ")]
    # Threads finish in any order; sorted, the report is the same each run.
    # linkchecker checks each URL once, so a target that several pages link
    # is reported with one of them.
    found = sorted(describe_link_problem(root, row)
                   for row in csv.DictReader(io.StringIO("\n".join(rows)), delimiter=";"))
    for line in found:
        problems.add(line)
    if proc.returncode not in (0, 1) or (proc.returncode == 1 and not found):
        problems.add(f"linkchecker ended with status {proc.returncode}:\n"
                     + proc.stderr.decode("utf-8", "replace") + report)


def site_relative(root, url):
    path = urllib.parse.unquote_to_bytes(urllib.parse.urlsplit(url).path).decode("latin-1")
    prefix = root.rstrip("/") + "/"
    return path[len(prefix):] if path.startswith(prefix) else path


def describe_link_problem(root, row):
    parent = site_relative(root, row.get("parentname") or "")
    link = row.get("urlname", "")
    where = f"{parent} line {row.get('line', '?')}" if parent else "start page"
    target, _, fragment = (row.get("url") or "").partition("#")
    target = site_relative(root, target)
    warning = row.get("warningstring") or ""
    result = row.get("result") or ""
    if "No such file or directory" in result:
        what = f"no file {target}"
    elif warning.startswith("Anchor"):
        what = f'no anchor "{fragment}" in {target}'
    else:
        what = (result + " " + warning).strip()
    return f'{where}: link "{link}": {what}'


def make_world_readable(root):
    for dirpath, dirs, files in os.walk(to_fs(root)):
        os.chmod(dirpath, 0o755)
        for name in files:
            os.chmod(os.path.join(dirpath, name), 0o644)


def closed_parent(root):
    """The first directory above root that others may not enter, if any."""
    parent = os.path.dirname(os.path.abspath(root).rstrip("/"))
    while parent not in ("", "/"):
        if not os.stat(parent).st_mode & 0o001:
            return parent
        parent = os.path.dirname(parent)
    return None


def check_links_leave_no_site(root, problems):
    """A local link that climbs above the site's root leads to no page of
    the site (linkchecker would follow it to any file that happens to be
    there)."""
    for page in list_files(root):
        if not is_page(page):
            continue
        for href, line in parse_page(root, page).hrefs:
            if is_local(href) and resolve(page, href)[0] is None:
                problems.add(f'{page} line {line}: link "{href}": leads outside the site')


def check_links_quickly(root, problems, users=frozenset()):
    """The same rules as check_links and check_links_leave_no_site, each
    page read once: for sites of thousands of pages, where linkchecker
    takes minutes."""
    anchors = {}

    def anchors_of(rel):
        if rel not in anchors:
            anchors[rel] = set(parse_page(root, rel).anchors)
        return anchors[rel]

    files = set(list_files(root))
    for page in sorted(files):
        if not is_page(page):
            continue
        for href, line in parse_page(root, page).hrefs:
            if not is_local(href) or href in users:
                continue
            target, fragment = resolve(page, href)
            if target is None:
                problems.add(f'{page} line {line}: link "{href}": leads outside the site')
            elif target not in files:
                problems.add(f'{page} line {line}: link "{href}": no file {target}')
            elif fragment and is_page(target) and fragment not in anchors_of(target):
                problems.add(f'{page} line {line}: link "{href}": no anchor "{fragment}" in {target}')


# ---------------------------------------------------------------------------
# Markup, through tidy.

TIDY_LINE = re.compile(r"^(?P<file>.*?):(?P<line>\d+):(?P<col>\d+): (?P<kind>Warning|Error|Info|Access|Config): (?P<text>.*)$")


def check_markup(root, problems, persons=(), allowed=ALLOWED_TIDY_WARNINGS, encoding="-latin1"):
    pages = [p for p in list_files(root) if is_page(p)]
    if not pages:
        problems.add(f"{root}: no pages to check")
        return
    for start in range(0, len(pages), 200):
        chunk = pages[start:start + 200]
        proc = subprocess.run(
            ["tidy", "-q", "-e", encoding, "--gnu-emacs", "yes", "--show-warnings", "yes"]
            + [to_fs(p) for p in chunk],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, cwd=to_fs(root))
        output = proc.stdout.decode("latin-1")
        reported = 0
        for line in output.splitlines():
            m = TIDY_LINE.match(line)
            if not m or m.group("kind") in ("Info", "Config"):
                continue
            if m.group("kind") == "Warning" and by_design(m.group("file"), m.group("text"), persons, allowed):
                continue
            reported += 1
            problems.add(f"{m.group('file')} line {m.group('line')} column {m.group('col')}: "
                         f"{m.group('kind')}: {m.group('text')}")
        if proc.returncode == 2 and reported == 0:
            problems.add("tidy reported errors it did not name:\n" + output)
        elif proc.returncode not in (0, 1, 2):
            problems.add(f"tidy ended with status {proc.returncode}:\n" + output)


def by_design(page, warning, persons, allowed):
    if any(p.search(warning) for p, _ in allowed):
        return True
    duplicate = DUPLICATE_ANCHOR.match(warning)
    if not duplicate:
        return False
    return duplicate.group("name") not in persons or bool(FAMILY_GROUP_PAGE.search(page))


# ---------------------------------------------------------------------------
# Persons.

PERSONS_INDEX_PAGE = re.compile(r"^(persons|(index/)?ind\d+)\.html?$", re.IGNORECASE)


def check_persons(root, persons, living, folding, problems):
    """persons: Counter of INDI identifiers; living: Counter of those shown
    as living. The anchors of the persons index (every leaf has one) do not
    count: a person must be found on the page that shows the person. A
    person without identifier has no anchor to look for; such persons are
    counted in the MUSTRA file only, by their addresses that end in "#"."""
    top = fold("persons.htm", folding)
    if not file_exists(root, top):
        # A file without persons has an index tree without leaves, and so
        # no index page.
        if persons:
            problems.add(f"no top persons index page {top}")
        check_mustra(root, persons, living, fold("mustra.txt", folding), lambda rel: parse_page(root, rel),
                     problems)
        return
    parsed = {}

    def page(rel):
        if rel not in parsed:
            parsed[rel] = parse_page(root, rel)
        return parsed[rel]

    reached = {top}
    queue = [top]
    while queue:
        current = queue.pop()
        for href, _line in page(current).hrefs:
            if not is_local(href):
                continue
            target, _ = resolve(current, href)
            if target and target not in reached and is_page(target) and file_exists(root, target):
                reached.add(target)
                queue.append(target)

    shown_on = {}
    for rel in sorted(reached):
        if PERSONS_INDEX_PAGE.match(rel):
            continue
        for name in page(rel).anchors:
            shown_on.setdefault(name, rel)
    everywhere = {}
    for rel in list_files(root):
        if is_page(rel) and not PERSONS_INDEX_PAGE.match(rel):
            for name in page(rel).anchors:
                everywhere.setdefault(name, rel)
    for xref in sorted(persons):
        if xref in shown_on or xref == "":
            continue
        if xref in everywhere:
            problems.add(f'{xref}: its anchor NAME="{xref}" is on {everywhere[xref]}, '
                         f"which no chain of links from {top} reaches")
        else:
            problems.add(f'{xref}: no anchor NAME="{xref}" on any person or family page')

    check_mustra(root, persons, living, fold("mustra.txt", folding), page, problems)


def check_mustra(root, persons, living, mustra, page, problems):
    if not file_exists(root, mustra):
        problems.add(f"no {mustra}")
        return
    lines = re.split(r"\r\n|\n", read_file(root, mustra))
    if lines and lines[-1] == "":
        lines.pop()
    if not lines or not lines[0].startswith(";; "):
        problems.add('mustra.txt: the first line is not ";; " with the version and the time')
    if not lines or lines[-1] != ";; This file has not been truncated.":
        problems.add('mustra.txt: the last line is not ";; This file has not been truncated."')
    listed = Counter()
    for number, line in enumerate(lines, 1):
        if line.startswith(";;"):
            continue
        fields = line.split("|")
        if len(fields) != 8 or fields[-1] != "":
            problems.add(f'mustra.txt line {number}: {line.count("|")} "|" in place of seven '
                         f'"|"-terminated fields: {line}')
            continue
        address = fields[0]
        target, fragment = resolve(mustra, address) if is_local(address) else (None, "")
        if not address or target is None or not file_exists(root, target):
            problems.add(f'mustra.txt line {number}: address "{address}": no such page')
            continue
        anchors = page(target).anchors
        if address.endswith("#"):
            xref = ""
        elif fragment:
            if fragment not in anchors:
                problems.add(f'mustra.txt line {number}: address "{address}": no anchor "{fragment}" in {target}')
                continue
            xref = fragment
        else:
            # A page of its own (INDIVIDUALS_PER_FILE 0) shows one person,
            # whose anchor is the first on it that names a person.
            xref = next((a for a in anchors if a in persons), None)
            if xref is None:
                problems.add(f'mustra.txt line {number}: address "{address}": {target} shows no person')
                continue
        listed[xref] += 1
    for xref in sorted(set(persons) | set(listed)):
        expected = persons[xref] - living[xref]
        if listed[xref] != expected:
            who = xref or "the persons without identifier"
            state = f" ({living[xref]} shown as living)" if living[xref] else ""
            problems.add(f"mustra.txt: {who}{state} has {listed[xref]} lines, not {expected}")


# ---------------------------------------------------------------------------
# The program: one conversion, then the checks.

def run_kfo(kfo, gedcom, defines, workdir):
    args = [os.path.abspath(kfo)]
    for d in defines:
        args += ["-D", d]
    args.append(os.path.abspath(gedcom))
    return subprocess.run(args, cwd=workdir, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=600)


def run_record(kfo, gedcom, defines, workdir):
    """Status, both console streams and every file a run leaves."""
    env = dict(os.environ, SOURCE_DATE_EPOCH="1000000000")
    args = [os.path.abspath(kfo)] + [a for d in defines for a in ("-D", d)] + [os.path.abspath(gedcom)]
    proc = subprocess.run(args, cwd=workdir, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=600, env=env)
    files = {rel: read_file(workdir, rel) for rel in list_files(workdir)}
    return proc.returncode, proc.stdout, proc.stderr, files


def check_workers(kfo, gedcom, defines, workdir, problems):
    runs = {}
    for jobs in (1, 4):
        folder = os.path.join(workdir, f"jobs{jobs}")
        os.makedirs(folder)
        runs[jobs] = run_record(kfo, gedcom, defines + [f"JOBS={jobs}"], folder)
    (status1, out1, err1, files1), (status4, out4, err4, files4) = runs[1], runs[4]
    if status1 != status4:
        problems.add(f"status {status4} with four workers, {status1} with one")
    if out1 != out4:
        problems.add("standard output differs between one and four workers")
    if err1 != err4:
        problems.add("standard error differs between one and four workers:\n" + err4.decode("latin-1")[-2000:])
    if len(files1) < 3:
        problems.add(f"the run with one worker left only {sorted(files1)}")
    for rel in sorted(set(files1) | set(files4)):
        if rel not in files4:
            problems.add(f"{rel}: written by one worker, not by four")
        elif rel not in files1:
            problems.add(f"{rel}: written by four workers, not by one")
        elif files1[rel] != files4[rel]:
            problems.add(f"{rel}: differs between one and four workers")


def folding_of(defines):
    for d in defines:
        name, _, value = d.partition("=")
        if name == "CASE_FOLD_LINKS":
            return value.strip('"').lower()
    return "none"


def convert(kfo, gedcom, defines, workdir, problems):
    """Runs kfo in workdir; returns the root of the site to check (a folded
    copy when CASE_FOLD_LINKS asks for one), or None when the run failed."""
    proc = run_kfo(kfo, gedcom, defines, workdir)
    if proc.returncode != 0 or b"Processing complete" not in proc.stderr:
        problems.add(f"kfo {' '.join(defines)} {gedcom} ended with status {proc.returncode}:\n"
                     + proc.stderr.decode("latin-1")[-4000:])
        return None
    site = os.path.join(workdir, "html")
    folding = folding_of(defines)
    if folding in ("lower", "upper"):
        site = folded_copy(site, folding, os.path.join(workdir, "served"), problems)
    return site


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--kfo", required=True)
    ap.add_argument("--gedcom", required=True)
    ap.add_argument("-D", dest="defines", action="append", default=[], metavar="NAME=VALUE")
    ap.add_argument("--living", default="", help="identifiers presumed living by LIVING_CUTOFF_YEAR")
    ap.add_argument("--checks", default="links,markup,persons")
    args = ap.parse_args(argv)

    problems = Problems()
    workdir = tempfile.mkdtemp(prefix="kfo-site-")
    os.chmod(workdir, 0o755)
    site = convert(args.kfo, args.gedcom, args.defines, workdir, problems)
    if site is not None:
        checks = args.checks.split(",")
        if "links" in checks:
            check_links(site, problems)
            check_links_leave_no_site(site, problems)
        persons, living = gedcom_individuals(args.gedcom)
        if "markup" in checks:
            # The modern style writes HTML5 in UTF-8 that tidy takes without a warning.
            modern = "SITE_STYLE=modern" in args.defines or 'SITE_STYLE="modern"' in args.defines
            if modern:
                check_markup(site, problems, persons, allowed=[], encoding="-utf8")
            else:
                check_markup(site, problems, persons)
        if "workers" in checks:
            check_workers(args.kfo, args.gedcom, args.defines, workdir, problems)
        if "persons" in checks:
            for xref in filter(None, args.living.split(",")):
                living[xref] = persons[xref]
            check_persons(site, persons, living, folding_of(args.defines), problems)
    return problems.verdict(workdir, f"{args.checks}: no problems")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
