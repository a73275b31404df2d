"""The kinds of page a site holds, found from its files alone.

A kind is a page at the top of the site (index.html, persons.html, and
whatever other top pages a style writes), or the pages of a directory
series named alike once their numbers are dropped (d0000/I1.html and
d0001/I2000.html are both "d/I"; notes/not0000.html is "notes/not"). The
pages of persons (files named by an INDI identifier of the GEDCOM file) are
one kind, "person"; each person whose details a site must withhold is a
kind of its own. Each kind is shown by its first page in name order, so new
kinds of page are covered as soon as a style writes them.
"""

import os
import re

import sitecheck

NUMBERS = re.compile(r"\d+$")


def kind_of(rel, persons, withheld):
    stem = os.path.splitext(os.path.basename(rel))[0]
    if stem in withheld:
        return "withheld_" + stem
    if stem in persons:
        return "person"
    directories = [NUMBERS.sub("", d) or "n" for d in rel.split("/")[:-1]]
    name = NUMBERS.sub("", stem) or "n"
    return "_".join(directories + [name])


def page_kinds(site, gedcom, withheld=()):
    """{kind: the first page of that kind}, pages relative to the site."""
    persons = set(sitecheck.gedcom_individuals(gedcom)[0])
    kinds = {}
    for rel in sitecheck.list_files(site):
        if sitecheck.is_page(rel):
            kinds.setdefault(kind_of(rel, persons, set(withheld)), rel)
    return dict(sorted(kinds.items()))


def all_pages(site):
    return [rel for rel in sitecheck.list_files(site) if sitecheck.is_page(rel)]
