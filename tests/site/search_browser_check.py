#!/usr/bin/env python3
"""The search box of the modern style as a reader uses it.

Converts a GEDCOM file with SITE_STYLE "modern" in a fresh temporary
directory and drives headless Chromium through its DevTools protocol
(devtools.py) over the site opened from file:// and served by a local
HTTP server on 127.0.0.1. For each query, typed key by key without
accents into the search box of a page: the expected person is offered
(name, life years, birth place) in an ARIA listbox, a person presumed
living is not, the arrow key selects the offer and Enter opens the
person's page. The search page searches its ?q= at once, and without
scripts explains itself and links to the indexes.
"""

import argparse
import functools
import http.server
import os
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
import sitecheck  # noqa: E402

# (page the query is typed on, query, a text the offer shows, the page Enter opens,
#  texts no offer may show)
QUERIES = [
    ("index.html", "wisn", ["Jan Wi\u015bniewski", "1850\u20131920", "Krak\u00f3w"], "d0000/I1.html",
     ["Wi\u015bniewska", "Zofia"]),
    ("d0000/I4.html", "muller", ["Hans M\u00fcller", "1880\u2013", "M\u00fcnchen"], "d0000/I2.html", []),
    ("persons.html", "hansi", ["Hans M\u00fcller", "Hansi"], "d0000/I2.html", []),
    ("d0000/I1.html", "soren kierk", ["S\u00f8ren Kierkegaard", "1813\u20131855", "K\u00f8benhavn"],
     "d0000/I4.html", ["M\u00fcller"]),
]

# A site whose index is too large for one query: every surname begins
# with "n", so that the letter alone covers several shards.
MANY_SURNAMES = ["Nowak", "Nowicki", "Nielsen", "Novak", "Nagy", "N\u00f8rgaard", "Nystr\u00f6m", "Neumann"]
MANY_GIVEN = ["Anna", "Ewa", "Jan", "Piotr", "Karin", "Lars", "Maria", "Tomas", "Ida", "Olof"]
MANY_PERSONS = 20000
MAX_BYTES = 1000000  # with the manifest


def many_persons_gedcom(path):
    with open(path, "w", encoding="utf-8") as f:
        f.write("0 HEAD\n1 CHAR UTF-8\n")
        for i in range(1, MANY_PERSONS + 1):
            given = MANY_GIVEN[i % len(MANY_GIVEN)]
            surname = MANY_SURNAMES[i % len(MANY_SURNAMES)]
            f.write(f"0 @I{i}@ INDI\n1 NAME {given} /{surname}/\n1 BIRT\n2 DATE {1700 + i % 200}\n")
        f.write("0 TRLR\n")


OFFERS = ("Array.from(document.querySelectorAll('[role=listbox] [role=option]'))"
          ".map(o => o.textContent).join('\\n')")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def check_query(browser, base, page, query, shows, opens, hidden):
    problems = []
    browser.navigate(base + page)
    if not browser.wait_for("document.querySelector('input[data-kfo-search]') &&"
                            " document.querySelector('input[data-kfo-search]').getAttribute('role') === 'combobox'"):
        return [f"{page}: the search field did not become a combobox"]
    browser.evaluate("document.querySelector('input[data-kfo-search]').focus()")
    browser.type_text(query)
    offers = browser.wait_for(f"(() => {{ const t = {OFFERS}; return t.includes({shows[0]!r}) ? t : ''; }})()")
    if not offers:
        return [f"{page}: typing {query!r} offered no {shows[0]!r} (offers: {browser.evaluate(OFFERS)!r})"]
    for text in shows:
        if text not in offers:
            problems.append(f"{page}: the offer for {query!r} lacks {text!r}: {offers!r}")
    for text in hidden:
        if text in offers:
            problems.append(f"{page}: the offers for {query!r} show {text!r}: {offers!r}")
    field = "document.querySelector('input[data-kfo-search]')"
    if browser.evaluate(f"{field}.getAttribute('aria-expanded')") != "true":
        problems.append(f"{page}: the combobox is not expanded while it offers persons")
    browser.press("ArrowDown", "ArrowDown", 40)
    selected = browser.evaluate(f"(() => {{ const id = {field}.getAttribute('aria-activedescendant');"
                                " const o = id && document.getElementById(id);"
                                " return o && o.getAttribute('aria-selected') === 'true' ? o.textContent : ''; })()")
    if not selected:
        problems.append(f"{page}: ArrowDown selected no option")
    browser.press("Enter", "Enter", 13, "\r")
    href = browser.wait_for(f"location.href.endsWith({opens!r}) ? location.href : ''")
    if not href:
        problems.append(f"{page}: Enter after {query!r} opened {browser.evaluate('location.href')!r}, not {opens}")
    else:
        browser.wait_for("document.readyState === 'complete'")
        heading = browser.evaluate("document.querySelector('h1') ? document.querySelector('h1').textContent : ''")
        if shows[0].split()[-1] not in (heading or ""):
            problems.append(f"{opens}: its heading {heading!r} is not the person's")
    return problems


def check_search_page(browser, base):
    problems = []
    browser.navigate(base + "search.html?q=kierkegaard")
    offers = browser.wait_for(f"(() => {{ const t = {OFFERS}; return t.includes('Kierkegaard') ? t : ''; }})()")
    if not offers:
        problems.append("search.html?q=kierkegaard offered no Kierkegaard")
    browser.call("Emulation.setScriptExecutionDisabled", {"value": True}, session=True)
    browser.navigate(base + "search.html")
    text = browser.evaluate("document.body.innerText") or ""
    links = browser.evaluate("Array.from(document.querySelectorAll('main a')).map(a => a.getAttribute('href'))") or []
    browser.call("Emulation.setScriptExecutionDisabled", {"value": False}, session=True)
    if "Searching needs JavaScript" not in text:
        problems.append(f"search.html without scripts does not explain itself: {text!r}")
    for target in ("persons.html", "surnames.html"):
        if target not in links:
            problems.append(f"search.html without scripts does not link to {target}: {links!r}")
    return problems


def check_large_index(browser, base, site):
    """A letter that covers several shards loads at most MAX_BYTES of them and
    says that more persons match; a longer prefix finds its own shard."""
    problems = []
    shard_files = sorted(n for n in os.listdir(os.path.join(site, "search")) if n.startswith("s") and n[1].isdigit())
    if len(shard_files) < 3:
        return [f"{len(shard_files)} shards for {MANY_PERSONS} persons: the index was not split"]
    browser.navigate(base + "index.html")
    browser.wait_for("document.querySelector('input[role=combobox]')")
    browser.evaluate("document.querySelector('input[data-kfo-search]').focus()")
    browser.type_text("n")
    status = browser.wait_for("document.querySelector('.search-status').textContent")
    loaded = browser.evaluate("Array.from(document.querySelectorAll('script[src]')).map(s => s.src)"
                              ".filter(s => /\\/search\\/s[0-9]+\\.js$/.test(s)).map(s => s.replace(/.*\\//, ''))") or []
    size = sum(os.path.getsize(os.path.join(site, "search", name)) for name in loaded + ["manifest.js"])
    if not loaded:
        problems.append("typing 'n' loaded no shard")
    if size > MAX_BYTES:
        problems.append(f"typing 'n' loaded {size} bytes of the index ({loaded} and the manifest)")
    if "More persons match" not in (status or ""):
        problems.append(f"typing 'n' does not say that more persons match: {status!r}")
    count = browser.evaluate("document.querySelectorAll('[role=option]').length")
    if count != 50:
        problems.append(f"typing 'n' offers {count} persons, not 50")
    browser.type_text("orga")
    offers = browser.wait_for(f"(() => {{ const t = {OFFERS}; return t.includes('N\u00f8rgaard') ? t : ''; }})()")
    if not offers or any(name in offers for name in ("Nowak", "Nielsen")):
        problems.append(f"typing 'norga' offers {browser.evaluate(OFFERS)!r}")
    return problems


def check_large_site(site, base, work):
    browser = devtools.Browser(work)
    try:
        return check_large_index(browser, base, site)
    except devtools.DevToolsError as error:
        return [f"the browser failed: {error}"]
    finally:
        browser.close()


def check_site(site, base, work):
    browser = devtools.Browser(work)
    problems = []
    try:
        for page, query, shows, opens, hidden in QUERIES:
            problems += check_query(browser, base, page, query, shows, opens, hidden)
        problems += check_search_page(browser, base)
    except devtools.DevToolsError as error:
        problems.append(f"the browser failed: {error}")
    finally:
        browser.close()
    return problems


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--kfo", required=True)
    ap.add_argument("--gedcom", required=True)
    args = ap.parse_args(argv)
    work = tempfile.mkdtemp(prefix="kfo-search-browser-")
    problems = sitecheck.Problems()
    site = sitecheck.convert(args.kfo, args.gedcom, ["SITE_STYLE=modern"], work, problems)
    if site is not None:
        for problem in check_site(site, "file://" + site + "/", work):
            problems.add(f"file://: {problem}")
        server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(QuietHandler, directory=site))
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        try:
            base = f"http://127.0.0.1:{server.server_address[1]}/"
            for problem in check_site(site, base, work):
                problems.add(f"http: {problem}")
        finally:
            server.shutdown()
            server.server_close()
    gedcom = os.path.join(work, "many.ged")
    many_persons_gedcom(gedcom)
    os.makedirs(os.path.join(work, "large"))
    large = sitecheck.convert(args.kfo, gedcom, ["SITE_STYLE=modern"], os.path.join(work, "large"), problems)
    if large is not None:
        for problem in check_large_site(large, "file://" + large + "/", work):
            problems.add(f"{MANY_PERSONS} persons: {problem}")
    return problems.verdict(work, "search: no problems")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
