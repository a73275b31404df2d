#!/usr/bin/env python3
"""A file full of markup and script, as a reader's browser shows its site.

Converts the hostile GEDCOM file (names, places, dates, occupation, titles,
source fields and notes that hold script, event attributes, javascript:
links, unclosed tags, a lone "<", references and Latin-1 bytes, and an
identifier with quotes) in the person style and the family-group style,
each in a fresh temporary directory, and has headless Chromium build the
DOM of every page. No DOM may hold a script-like element, an event
attribute or a javascript: or data: address; the values must read as they
are written in the file; the formatting of the notes (paragraphs, bold, a
safe link) must still be elements. The DOM dumps are kept in the directory
given by --out.
"""

import argparse
import html.parser
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_check  # noqa: E402
import sitecheck  # noqa: E402

FORBIDDEN_ELEMENTS = {"script", "iframe", "svg", "img", "object", "embed", "style", "marquee", "form"}

# What a reader must see, as the file writes it (white space runs as one
# blank): (page kind, text, whether the family sheets show it too; they
# leave out titles and occupations).
TEXTS = [
    ("person", "Anna <script>alert('name')< script> Lee<img src=x onerror=alert(1)>", True),
    ("person", "<b onmouseover=alert(2)>Lady</b> & heir", False),
    ("person", "Baker <iframe src=javascript:alert(3)></iframe> & <unknown>", False),
    ("person", "<script>alert(4)</script>12 MAR 1850", True),
    ("person", "Smith's <Mill> & \"Co\" <svg onload=alert(5)>", True),
    ("person", "From: \"J. Doe\" <jdoe@example.org> & co.", True),
    ("person", "Father <unknown> bad link good link", True),
    ("person", "B \u011bva J\u00f6rg J\u00f6rg", True),
    ("sources", "<script>alert(11)</script>Parish <i>register</i> & more", True),
    ("sources", "<b>Clerk</b> & <style>body{display:none}</style>", True),
    # The no-break space of "&nbsp;" counts as white space here.
    ("notes", "Earl of SALISBURY; Lord of BARNARD & Bywell Warden", True),
    ("index", "<script>alert('copr')</script>\u00a9 Family & friends", True),
]

# Formatting that must survive as elements: (page kind, element, the text
# it holds, the element that holds it, or None).
ELEMENTS = [
    ("person", "p", "First paragraph with bold text.", None),
    ("person", "b", "bold", "p"),
    ("person", "p", "Second paragraph", None),
    ("notes", "b", "SALISBURY", "p"),
]


class Element:
    def __init__(self, tag, attrs, parent):
        self.tag, self.attrs, self.parent, self.text = tag, attrs, parent, ""


class DomReader(html.parser.HTMLParser):
    """Every element of a DOM dump with its attributes and its text."""

    VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.elements, self.open = [], []

    def handle_starttag(self, tag, attrs):
        element = Element(tag, attrs, self.open[-1] if self.open else None)
        self.elements.append(element)
        if tag not in self.VOID:
            self.open.append(element)

    def handle_endtag(self, tag):
        for i in range(len(self.open) - 1, -1, -1):
            if self.open[i].tag == tag:
                del self.open[i:]
                break

    def handle_data(self, data):
        for element in self.open:
            element.text += data


def dump_dom(url, work):
    """The DOM of the page, or None with the reason."""
    profile = tempfile.mkdtemp(prefix="profile-", dir=work)
    try:
        proc = subprocess.run(browser_check.chromium_command(profile) + ["--dump-dom", url], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, timeout=60)
    except subprocess.TimeoutExpired:
        # A script that reached the page waits for its alert() to be answered.
        return None, "chromium did not end within a minute (a script's dialog?)"
    if proc.returncode != 0:
        return None, f"chromium ended with status {proc.returncode}"
    return proc.stdout.decode("utf-8", "replace"), None


def squeeze(text):
    return re.sub(r"\s+", " ", text).strip()


def safety_problems(elements):
    problems = []
    for e in elements:
        if e.tag in FORBIDDEN_ELEMENTS:
            problems.append(f"a {e.tag} element")
        for name, value in e.attrs:
            if name.startswith("on"):
                problems.append(f"the event attribute {name}={value!r} on {e.tag}")
            if name in ("href", "src", "action") and re.match(r"\s*(javascript|data|vbscript):", value or "", re.I):
                problems.append(f"the address {name}={value!r} on {e.tag}")
    return problems


def page_kind(rel):
    if rel in ("sources.htm", "notes.htm"):
        return rel[:-4]
    if rel == "persons.htm":
        return "index"
    return "person"


def check_site(site, out, name, work, problems):
    doms = {}
    for rel in sitecheck.list_files(site):
        if not sitecheck.is_page(rel):
            continue
        dom, failure = dump_dom("file://" + os.path.join(site, rel), work)
        if failure:
            problems.add(f"{name} {rel}: {failure}")
            continue
        with open(os.path.join(out, f"hostile_{name}_{rel.replace('/', '_')}.dom.html"), "w", encoding="utf-8") as f:
            f.write(dom)
        reader = DomReader()
        reader.feed(dom)
        for line in safety_problems(reader.elements):
            problems.add(f"{name} {rel}: {line}")
        body = [e for e in reader.elements if e.tag == "body"]
        reader.rendered = squeeze(body[0].text) if body else ""
        doms.setdefault(page_kind(rel), []).append(reader)
    for kind, text, on_sheets in TEXTS:
        if name == "family" and not on_sheets:
            continue
        if not any(text in r.rendered for r in doms.get(kind, [])):
            problems.add(f"{name}: no {kind} page reads {text!r}")
    for kind, tag, text, parent in ELEMENTS:
        if not any(e.tag == tag and squeeze(e.text) == text and (parent is None or (e.parent and e.parent.tag == parent))
                   for r in doms.get(kind, []) for e in r.elements):
            problems.add(f"{name}: no {kind} page has <{tag}>{text}</{tag}>" + (f" inside <{parent}>" if parent else ""))
    links = [dict(e.attrs) for r in doms.get("person", []) for e in r.elements if e.tag == "a"]
    if not any(a.get("href") == "https://example.org/" for a in links):
        problems.add(f"{name}: the note's https link lost its address")
    if not any(a.get("name") == 'I"3" onmouseover="alert(10)' for a in links):
        problems.add(f"{name}: no anchor named by the identifier with quotes, as written")


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--kfo", required=True)
    ap.add_argument("--gedcom", required=True)
    ap.add_argument("--out", required=True, help="directory for the DOM dumps")
    args = ap.parse_args(argv)
    if shutil.which("chromium") is None:
        print("chromium is not installed (scripts/install-deps.sh installs it)")
        return 1
    os.makedirs(args.out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="kfo-hostile-")
    problems = sitecheck.Problems()
    for name, defines in (("person", []), ("family", ["FAMILY_GROUPS=1"])):
        workdir = os.path.join(work, name)
        os.makedirs(workdir)
        site = sitecheck.convert(args.kfo, args.gedcom, defines, workdir, problems)
        if site is not None:
            check_site(site, args.out, name, work, problems)
    return problems.verdict(work, "no script, event attribute or unsafe address in any page; every value reads as written")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
