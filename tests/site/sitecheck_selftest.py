#!/usr/bin/env python3
"""The site checkers on small sites made by hand: each fault is found and
named, and a sound site passes."""

import os
import shutil
import sys
import tempfile
import unittest
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_check  # noqa: E402
import sitecheck  # noqa: E402

HEAD = ('<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 3.2//EN">\n<HTML>\n<HEAD>\n<TITLE>{title}</TITLE>\n'
        "</HEAD>\n<BODY>\n")
FOOT = "</BODY>\n</HTML>\n"


def page(title, body):
    return HEAD.format(title=title) + body + FOOT


# A sound site of two persons in a numbered directory, with an index page
# below the top one, a sources page and the MUSTRA file.
SOUND_SITE = {
    "persons.htm": page("Index", '<P><A HREF="index/ind0001.htm">Ann -- to -- Bo</A><BR>\n</P>\n'
                                 '<P><A HREF="surnames.htm">SURNAMES</A></P>\n'
                                 '<P><A HREF="http://example.org/">HOME</A></P>\n'),
    "index/ind0001.htm": page("Ann - Bo", '<A NAME="I1"></A>\n<A HREF="../d0000/g0000000.htm#I1">Ann</A><BR>\n'
                                          '<A NAME="I2"></A>\n<A HREF="../d0000/g0000000.htm#I2">Bo</A><BR>\n'
                                          '<P><A HREF="../persons.htm">UP</A></P>\n'),
    "surnames.htm": page("Surnames", '<H3>\n<A HREF="#A">A</A>\n</H3>\n<A NAME="A"></A>\n'
                                     '<A HREF="index/ind0001.htm#I1">LEE</A>\n'),
    "d0000/g0000000.htm": page("I1", '<H2><A NAME="I1"></A>Ann</H2>\n<A HREF="#1">[1]</A>\n'
                                     '<A HREF="../persons.htm">INDEX</A>\n'
                                     '<H2><A NAME="I2"></A>Bo</H2>\n<A HREF="../sources.htm#S1">[S1]</A>\n'
                                     '<P><A NAME="1">[<B>1</B>]</A>\n'
                                     '<A HREF="mailto:ann@example.org">EMAIL</A>\n'),
    "sources.htm": page("Sources", '<P><A NAME="S1">[<B>S1</B>]</A>\n'),
    "mustra.txt": ";; v1, today\n;;\nd0000/g0000000.htm#I1|LEE|Ann /Lee/|1900||||\n"
                  "d0000/g0000000.htm#I2|LEE|Bo /Lee/|||1990|Uppsala|\n"
                  ";; This file has not been truncated.\n",
}
PERSONS = Counter({"I1": 1, "I2": 1})


class SiteCase(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="kfo-selftest-")
        os.chmod(self.dir, 0o755)
        self.root = os.path.join(self.dir, "html")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, files):
        for rel, text in files.items():
            path = os.path.join(self.root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(text.encode("latin-1"))

    def site(self, **changes):
        """The sound site with pages replaced (name=text) or removed
        (name=None); page names are given with "__" for "/" and "_" for "."."""
        files = dict(SOUND_SITE)
        for key, text in changes.items():
            rel = key.replace("__", "/").replace("_htm", ".htm").replace("_txt", ".txt")
            if text is None:
                files.pop(rel)
            else:
                files[rel] = text
        self.write(files)

    def problems_of(self, check, *args):
        problems = sitecheck.Problems()
        check(self.root, *args, problems)
        return problems.lines

    def assert_reported(self, lines, *expected):
        for text in expected:
            self.assertTrue(any(text in line for line in lines), f"{text!r} not in {lines}")


class LinkCheck(SiteCase):
    def test_a_sound_site_passes(self):
        self.site()
        self.assertEqual(self.problems_of(sitecheck.check_links), [])
        self.assertEqual(self.problems_of(sitecheck.check_links_leave_no_site), [])

    def test_missing_files_and_anchors_are_named_with_their_page_and_link(self):
        broken = SOUND_SITE["d0000/g0000000.htm"].replace("#1", "#2").replace(
            "../sources.htm#S1", "../sources.htm#S9").replace(
            "../persons.htm", "../person.htm")
        self.site(d0000__g0000000_htm=broken,
                  index__ind0001_htm=SOUND_SITE["index/ind0001.htm"].replace("#I2", "#I3"))
        lines = self.problems_of(sitecheck.check_links)
        self.assert_reported(lines,
                             'd0000/g0000000.htm line 8: link "#2": no anchor "2" in d0000/g0000000.htm',
                             'link "../sources.htm#S9": no anchor "S9" in sources.htm',
                             'd0000/g0000000.htm line 9: link "../person.htm": no file person.htm',
                             'index/ind0001.htm line 10: link "../d0000/g0000000.htm#I3": '
                             'no anchor "I3" in d0000/g0000000.htm')
        self.assertEqual(len(lines), 4, lines)

    def test_the_quick_checker_finds_the_same_faults(self):
        broken = SOUND_SITE["d0000/g0000000.htm"].replace("#1", "#2").replace(
            "../sources.htm#S1", "../sources.htm#S9").replace("../persons.htm", "../person.htm")
        self.site(d0000__g0000000_htm=broken,
                  index__ind0001_htm=SOUND_SITE["index/ind0001.htm"].replace("#I2", "#I3"))
        quick = self.problems_of(sitecheck.check_links_quickly)
        self.assertEqual(sorted(quick), sorted(self.problems_of(sitecheck.check_links)))
        self.assertEqual(len(quick), 4, quick)
        self.site(sources_htm=page("Sources", '<A HREF="../../etc/passwd">x</A>\n<A NAME="S1"></A>\n'))
        self.assertEqual(self.problems_of(sitecheck.check_links_quickly),
                         ['sources.htm line 7: link "../../etc/passwd": leads outside the site'])

    def test_links_of_the_users_own_markup_are_left_alone(self):
        self.site(sources_htm=page("Sources", '<A NAME="S1"></A><A HREF="##Prefix##/x?a=1&amp;b=2">x</A>\n'))
        self.assertEqual(len(self.problems_of(sitecheck.check_links_quickly)), 1)
        with tempfile.NamedTemporaryFile("w", suffix=".ged") as f:
            f.write('0 @S1@ SOUR\n1 TEXT <a href="##Prefix##/x\n2 CONC ?a=1&b=2">x</a>\n')
            f.flush()
            users = sitecheck.users_links(f.name)
        self.assertEqual(users, {"##Prefix##/x?a=1&b=2"})
        problems = sitecheck.Problems()
        sitecheck.check_links_quickly(self.root, problems, users)
        self.assertEqual(problems.lines, [])

    def test_a_page_that_no_page_links_is_checked_too(self):
        self.site(orphan_htm=page("Orphan", '<A HREF="d0000/g0000009.htm">x</A>\n'))
        self.assert_reported(self.problems_of(sitecheck.check_links),
                             'orphan.htm line 7: link "d0000/g0000009.htm": no file d0000/g0000009.htm')

    def test_a_link_above_the_site_is_reported(self):
        self.site(sources_htm=page("Sources", '<A HREF="../../etc/passwd">x</A>\n<A NAME="S1"></A>\n'))
        self.assertEqual(self.problems_of(sitecheck.check_links_leave_no_site),
                         ['sources.htm line 7: link "../../etc/passwd": leads outside the site'])


class MarkupCheck(SiteCase):
    def test_a_sound_site_passes(self):
        self.site()
        self.assertEqual(self.problems_of(sitecheck.check_markup), [])

    def test_errors_and_warnings_not_caused_by_design_fail(self):
        self.site(sources_htm=page("Sources", '<P><A NAME="S1">[<B>S1</B>]</A>\n<FOO>\n'),
                  surnames_htm=SOUND_SITE["surnames.htm"].replace(
                      "</HEAD>", '<META NAME="Keywords" content="William "Bill" Lee">\n</HEAD>'))
        lines = self.problems_of(sitecheck.check_markup)
        self.assert_reported(lines, "sources.htm line 8 column 1: Error: <foo> is not recognized!",
                             "surnames.htm line 5")


    def test_a_person_twice_on_a_page_fails_except_on_family_group_sheets(self):
        twice = ('<H2><A NAME="I1"></A>Ann</H2>\n<P><A NAME="7">[<B>7</B>]</A>\n'
                 '<H2><A NAME="I1"></A>Ann</H2>\n<P><A NAME="7">[<B>7</B>]</A>\n')
        self.site(d0000__g0000000_htm=page("I1", twice), d0000__f0000000_htm=page("F1", twice))
        problems = sitecheck.Problems()
        sitecheck.check_markup(self.root, problems, Counter({"I1": 1}))
        self.assertEqual(problems.lines,
                         ['d0000/g0000000.htm line 9 column 5: Warning: <a> anchor "I1" already defined'])


class PersonsCheck(SiteCase):
    def check(self, persons=PERSONS, living=Counter()):
        return self.problems_of(sitecheck.check_persons, persons, living, "none")

    def test_a_sound_site_passes(self):
        self.site()
        self.assertEqual(self.check(), [])

    def test_a_person_only_on_an_unlinked_page_or_only_in_the_index_is_lost(self):
        self.site(d0000__g0000001_htm=page("I3", '<H2><A NAME="I3"></A>Cy</H2>\n'),
                  mustra_txt=SOUND_SITE["mustra.txt"].replace(
                      ";; This", "d0000/g0000001.htm#I3|||||||\nd0000/g0000001.htm#I3|||||||\n;; This"))
        lines = self.check(Counter({"I1": 1, "I2": 1, "I3": 1, "I4": 1}))
        self.assertEqual(lines, [
            'I3: its anchor NAME="I3" is on d0000/g0000001.htm, which no chain of links from persons.htm reaches',
            'I4: no anchor NAME="I4" on any person or family page',
            "mustra.txt: I3 has 2 lines, not 1",
            "mustra.txt: I4 has 0 lines, not 1"])

    def test_index_anchors_do_not_count(self):
        self.site(d0000__g0000000_htm=SOUND_SITE["d0000/g0000000.htm"].replace('<A NAME="I2"></A>', ""))
        self.assert_reported(self.check(), 'I2: no anchor NAME="I2" on any person or family page')

    def test_bad_mustra_lines_are_named(self):
        self.site(mustra_txt=";; v1, today\n"
                             "d0000/g0000000.htm#I1|LEE|Ann /Lee/|1900|||\n"
                             "d0000/g0000000.htm#I9|LEE|Bo /Lee/||||||\n"
                             "d0000/g0000007.htm#I2|LEE|Bo /Lee/|||||\n")
        lines = self.check()
        self.assertEqual(lines, [
            'mustra.txt: the last line is not ";; This file has not been truncated."',
            'mustra.txt line 2: 6 "|" in place of seven "|"-terminated fields: d0000/g0000000.htm#I1|LEE|Ann /Lee/|1900|||',
            'mustra.txt line 3: 8 "|" in place of seven "|"-terminated fields: d0000/g0000000.htm#I9|LEE|Bo /Lee/||||||',
            'mustra.txt line 4: address "d0000/g0000007.htm#I2": no such page',
            "mustra.txt: I1 has 0 lines, not 1",
            "mustra.txt: I2 has 0 lines, not 1"])

    def test_living_persons_have_no_line_and_own_pages_are_known_by_their_first_anchor(self):
        self.site(I3_htm=page("I3", '<H2><A NAME="I3"></A>Cy</H2>\n<A NAME="N1"></A>\n'),
                  persons_htm=SOUND_SITE["persons.htm"].replace("</P>", '<A HREF="I3.htm">Cy</A></P>', 1),
                  mustra_txt=SOUND_SITE["mustra.txt"].replace(";; This", "I3.htm|||||||\n;; This"))
        self.assertEqual(self.check(Counter({"I1": 1, "I2": 1, "I3": 1})), [])
        self.assertEqual(self.check(Counter({"I1": 1, "I2": 1, "I3": 1}), living=Counter({"I3": 1})),
                         ["mustra.txt: I3 (1 shown as living) has 1 lines, not 0"])


    def test_persons_without_identifier_are_counted_by_their_addresses(self):
        self.site(mustra_txt=SOUND_SITE["mustra.txt"].replace(";; This", "d0000/g0000000.htm#|||||||\n;; This"))
        self.assertEqual(self.check(Counter({"I1": 1, "I2": 1, "": 1})), [])
        self.assertEqual(self.check(Counter({"I1": 1, "I2": 1, "": 2})),
                         ["mustra.txt: the persons without identifier has 1 lines, not 2"])

    def test_a_file_without_persons_needs_no_index_page(self):
        self.write({"mustra.txt": ";; v1, today\n;;\n;; This file has not been truncated.\n"})
        self.assertEqual(self.check(Counter()), [])
        self.assertEqual(self.check(), ["no top persons index page persons.htm",
                                        "mustra.txt: I1 has 0 lines, not 1", "mustra.txt: I2 has 0 lines, not 1"])


class FoldedLinks(SiteCase):
    def test_folded_links_resolve_in_the_folded_copy_only(self):
        self.write({"persons.htm": page("Index", '<A HREF="D0000/G0000000.HTM#I1">Ann</A>\n'),
                    "d0000/g0000000.htm": page("I1", '<A NAME="I1"></A><A HREF="../PERSONS.HTM">INDEX</A>\n')})
        self.assertEqual(self.problems_of(sitecheck.check_links), [
            'd0000/g0000000.htm line 7: link "../PERSONS.HTM": no file PERSONS.HTM',
            'persons.htm line 7: link "D0000/G0000000.HTM#I1": no file D0000/G0000000.HTM'])
        served = os.path.join(self.dir, "served")
        problems = sitecheck.Problems()
        sitecheck.folded_copy(self.root, "upper", served, problems)
        self.assertEqual(problems.lines, [])
        problems = sitecheck.Problems()
        sitecheck.check_links(served, problems)
        self.assertEqual(problems.lines, [])

    def test_names_that_fold_together_are_reported(self):
        self.site(I1_htm=page("a", ""), i1_htm=page("b", ""))
        problems = sitecheck.Problems()
        sitecheck.folded_copy(self.root, "lower", os.path.join(self.dir, "served"), problems)
        self.assertEqual(problems.lines, ["i1.htm: its folded name i1.htm is also that of I1.htm"])


class Rendering(SiteCase):
    def test_missing_names_and_blank_pages_are_reported(self):
        self.write({"named.htm": page("Ann", "<H2>Ann  LEE </H2>\n<P>Bo &amp; Cy M&Uuml;LLER</P>\n"),
                    "blank.htm": page("Nothing", "")})
        shot = os.path.join(self.dir, "named.png")
        self.assertEqual(browser_check.check_rendered("file://" + os.path.join(self.root, "named.htm"),
                                                      ["Ann LEE", "Bo & Cy MÜLLER"], shot, self.dir), [])
        self.assertTrue(os.path.isfile(os.path.join(self.dir, "named.dom.html")))
        self.assertEqual(browser_check.check_rendered("file://" + os.path.join(self.root, "named.htm"),
                                                      ["Ann LEE", "Dora"], shot, self.dir),
                         ['the rendered text lacks "Dora"'])
        self.assertEqual(browser_check.check_rendered("file://" + os.path.join(self.root, "blank.htm"), [],
                                                      os.path.join(self.dir, "blank.png"), self.dir),
                         ["screenshot shows 1 colours: nothing was drawn"])


class Input(unittest.TestCase):
    def test_identifiers_and_living_marks_are_read_from_every_encoding(self):
        text = ("0 HEAD\r\n0 @I1@ INDI\r\n1 NAME A\r\n1 NOTE !LIVING\r\n0 @I2@ INDI\r\n1 NOTE !living\r\n"
                "0 @N1@ NOTE !LIVING\r\n0 @I2@ INDI\r\n0 @X1 INDI\r\n0 INDI\r\n1 NOTE !LIVING\r\n1 NOTE !LIVING\r\n"
                "0 INDI\r\n0 TRLR\r\n")
        for data in (text.encode("latin-1"), b"\xef\xbb\xbf" + text.encode("utf-8"),
                     text.encode("utf-16-le"), b"\xfe\xff" + text.encode("utf-16-be")):
            with tempfile.NamedTemporaryFile(suffix=".ged") as f:
                f.write(data)
                f.flush()
                persons, living = sitecheck.gedcom_individuals(f.name)
            self.assertEqual(persons, Counter({"I1": 1, "I2": 2, "": 2}))
            self.assertEqual(living, Counter({"I1": 1, "": 1}))


if __name__ == "__main__":
    unittest.main()
