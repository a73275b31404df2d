// The built-in output program: what its pages say, run through kfo on a
// small family (tests/fixtures/builtin/family.ged). Most runs put one page
// per record in the top directory, so that a page has the name of its
// record (I1.htm, F3.htm).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kfo_runner.h"

namespace kfo_test {
namespace {

const std::vector<std::string> one_page_each = {"-D", "INDIVIDUALS_PER_FILE=0", "-D", "FILES_PER_DIRECTORY=0"};

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The text between the first `from` and the next `to` (both included).
std::string between(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t start = text.find(from);
  if (start == std::string::npos) return "<" + from + " not found>";
  const std::size_t end = text.find(to, start + from.size());
  if (end == std::string::npos) return "<" + to + " not found after " + from + ">";
  return text.substr(start, end + to.size() - start);
}

// The moment of the run as the pages print it, from the first line of
// mustra.txt (";; VERSION, TODAY").
std::string today_of(const std::string& mustra) {
  const std::string head = ";; KINFOLIO v3.5e-WIN31 (Sep 26 1998), ";
  if (mustra.compare(0, head.size(), head) != 0) return "<no mustra head>";
  return mustra.substr(head.size(), mustra.find('\n') - head.size());
}

class BuiltinSite : public testing::Test {
 protected:
  // Converts the fixture family (or `ged`, written into the sandbox) with
  // the given arguments before the GEDCOM file.
  run_result convert(std::vector<std::string> args, const std::string& ged = "") {
    if (ged.empty()) {
      box.copy_fixture("builtin/family.ged");
    } else {
      box.write("family.ged", ged);
    }
    args.push_back("family.ged");
    run_result r = box.run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("Output error"), std::string::npos) << r.err;
    return r;
  }
  run_result convert_one_page_each(std::vector<std::string> more = {}, const std::string& ged = "") {
    std::vector<std::string> args = one_page_each;
    args.insert(args.end(), more.begin(), more.end());
    return convert(args, ged);
  }
  std::string page(const std::string& name) const { return box.read("html/" + name); }
  bool has_page(const std::string& name) const { return box.exists("html/" + name); }

  kfo_sandbox box;
};

TEST_F(BuiltinSite, EveryPageHasTheSameFrame) {
  convert_one_page_each();
  const std::string generator = "<META NAME=\"Generator\" content=\"KINFOLIO v3.5e-WIN31 (Sep 26 1998)\">\n";
  const std::string today = today_of(page("mustra.txt"));
  for (const char* name : {"persons.htm", "surnames.htm", "sources.htm", "notes.htm", "I1.htm", "I10.htm"}) {
    SCOPED_TRACE(name);
    const std::string html = page(name);
    EXPECT_EQ(html.rfind("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\n<HTML>\n<HEAD>\n<TITLE>", 0), 0u);
    EXPECT_EQ(count(html, generator), 1u);
    // The META date and the date at the page foot are the same text.
    EXPECT_EQ(count(html, "<META NAME=\"Date\" content=\"" + today + "\">\n"), 1u);
    EXPECT_EQ(html.substr(html.size() - 16), "</BODY>\n</HTML>\n");
  }
  EXPECT_NE(page("I1.htm").find(" on " + today + "</EM>.  \n<HR>\n"), std::string::npos);
}

TEST_F(BuiltinSite, TitlesAndMetaOfEachKindOfPage) {
  convert_one_page_each();
  struct head_case {
    const char* page;
    std::string head;  // from TITLE to the Generator line
  };
  const head_case cases[] = {
      {"persons.htm",
       "<TITLE>(Nobody - Pat  STONE )</TITLE>\n"
       "<META NAME=\"Description\" content=\"Index of Persons: Nobody - Pat  STONE .  10 individuals, 5 families "
       "from file family.ged (02 Jan 2024)\">\n"
       "<META NAME=\"Keywords\" content=\"Index of Persons, KINFOLIO, genealogy\">\n<META NAME=\"Generator\""},
      {"surnames.htm",
       "<TITLE>Index of Surnames</TITLE>\n"
       "<META NAME=\"Description\" content=\"Index of Surnames: 10 individuals, 5 families from file family.ged "
       "(02 Jan 2024)\">\n"
       "<META NAME=\"Keywords\" content=\"Surnames, Index, KINFOLIO, genealogy\">\n<META NAME=\"Generator\""},
      {"sources.htm",
       "<TITLE>Sources</TITLE>\n<META NAME=\"Description\" content=\"Sources\">\n"
       "<META NAME=\"Keywords\" content=\"Sources, KINFOLIO, genealogy\">\n<META NAME=\"Generator\""},
      {"notes.htm",
       "<TITLE>Notes</TITLE>\n<META NAME=\"Description\" content=\"Notes\">\n"
       "<META NAME=\"Keywords\" content=\"Notes, KINFOLIO, genealogy\">\n<META NAME=\"Generator\""},
      // A double quote of the GEDCOM file is written as &quot; inside an
      // attribute value and stays as it is in the title.
      {"I1.htm",
       "<TITLE>I1: John \"Jack\"  SMITH  (Sir) (01 Jan 1900 - 03 Mar 1970)</TITLE>\n"
       "<META NAME=\"Description\" content=\"Sir John &quot;Jack&quot;  SMITH  (01 Jan 1900 - 03 Mar 1970)\">\n"
       "<META NAME=\"Keywords\" content=\"John &quot;Jack&quot;  SMITH , KINFOLIO, genealogy\">\n"
       "<META NAME=\"Generator\""},
      // Nothing but the name of a person shown as living.
      {"I10.htm",
       "<TITLE>I10: Liv  SMITH </TITLE>\n<META NAME=\"Description\" content=\"Liv  SMITH \">\n"
       "<META NAME=\"Keywords\" content=\"Liv  SMITH , KINFOLIO, genealogy\">\n<META NAME=\"Generator\""},
  };
  for (const head_case& c : cases) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(between(page(c.page), "<TITLE>", "<META NAME=\"Generator\""), c.head);
  }
  // The index pages also carry the header's copyright.
  EXPECT_NE(page("persons.htm").find("<META NAME=\"Copyright\" content=\"Copyright 2024 by the Smith family\">\n"),
            std::string::npos);
  EXPECT_EQ(page("I1.htm").find("Copyright"), std::string::npos);
}

TEST_F(BuiltinSite, OmitMetaLeavesOutEveryMetaElement) {
  convert_one_page_each({"-D", "OMIT_META=1"});
  for (const char* name : {"persons.htm", "surnames.htm", "sources.htm", "notes.htm", "I1.htm"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(page(name).find("<META"), std::string::npos);
    EXPECT_NE(page(name).find("</TITLE>\n</HEAD>\n<BODY>\n"), std::string::npos);
  }
}

TEST_F(BuiltinSite, BodyAttributesFollowInTheirFixedOrder) {
  struct body_case {
    std::vector<std::string> defines;
    const char* body;
  };
  const body_case cases[] = {
      {{}, "<BODY>\n"},
      {{"-D", "TEXT_COLOR=\"red\""}, "<BODY TEXT=\"red\">\n"},
      {{"-D", "VISITED_COLOR=\"#551A8B\"", "-D", "BACKGROUND_IMAGE=\"paper.gif\"", "-D", "LINK_COLOR=\"blue\"", "-D",
        "TEXT_COLOR=\"black\"", "-D", "BACKGROUND_COLOR=\"white\""},
       "<BODY BGCOLOR=\"white\" BACKGROUND=\"paper.gif\" TEXT=\"black\" LINK=\"blue\" VLINK=\"#551A8B\">\n"},
  };
  for (const body_case& c : cases) {
    kfo_sandbox run_box;
    run_box.copy_fixture("builtin/family.ged");
    std::vector<std::string> args = c.defines;
    args.push_back("family.ged");
    ASSERT_EQ(run_box.run(args).status, 0);
    EXPECT_NE(run_box.read("html/persons.htm").find("</HEAD>\n" + std::string(c.body)), std::string::npos) << c.body;
  }
}

TEST_F(BuiltinSite, FooterLinksTheHomePagesAndTheTopPagesTheContact) {
  convert_one_page_each({"-D", "HOMEPAGE=\"https://smith.example/\"", "-D", "MAILTO=\"ruth@smith.example\"", "-D",
                         "KINFOLIO_HOMEPAGE=\"https://mirror.example/kinfolio/\""});
  const std::string person = page("I1.htm");
  EXPECT_NE(person.find("<P><A HREF=\"https://smith.example/\">HOME</A></P>\n<HR>\n<EM>HTML created by "
                        "<A HREF=\"https://mirror.example/kinfolio/\">KINFOLIO v3.5e-WIN31 (Sep 26 1998)</A> on "),
            std::string::npos)
      << person;
  EXPECT_EQ(person.find("mailto:"), std::string::npos);
  EXPECT_NE(page("persons.htm").find("<P><A HREF=\"mailto:ruth@smith.example\">EMAIL</A>\n<HR></P>\n"),
            std::string::npos);

  kfo_sandbox plain;
  plain.copy_fixture("builtin/family.ged");
  ASSERT_EQ(plain.run({"family.ged"}).status, 0);
  const std::string top = plain.read("html/persons.htm");
  EXPECT_NE(top.find("555-0100\n</P>\n<HR>\n<P>\n"), std::string::npos) << "a rule stands for the contact";
  EXPECT_NE(top.find("<P></P>\n<HR>\n<EM>HTML created by <A HREF=\"https://kinfolio.org/\">"), std::string::npos);
}

TEST_F(BuiltinSite, PersonBlockShowsFactsParentsFamiliesAndNotes) {
  convert_one_page_each();
  const std::string john = page("I1.htm");
  EXPECT_NE(john.find("<H2><A NAME=\"I1\"></A>John \"Jack\"  SMITH  (Sir)</H2>\n"
                      "<A HREF=\"notes.htm#N1\">[N1]</A>\n<A HREF=\"#1\">[1]</A>\n<A HREF=\"#2\">[2]</A>\n"
                      "<H3>01 Jan 1900 - 03 Mar 1970</H3>\n<UL>\n<LI><EM>TITLE</EM>: Sir<BR>\n"
                      "<LI><EM>BIRTH</EM>: 01 Jan 1900\n<LI><EM>DEATH</EM>: 03 Mar 1970, Oldtown\n</UL>\n"),
            std::string::npos)
      << john;
  // Two families, numbered; children with "+" when they have children of
  // their own; a family without children ends with <BR>.
  EXPECT_NE(john.find("<B>Family 1</B>: <A HREF=\"I2.htm\">Mary  JONES </A>\n<UL>\n"
                      "<LI><EM>MARRIAGE</EM>: 1924, Oldtown\n<LI><EM>MARRIAGE</EM>: 1925\n</UL>\n<OL>\n"
                      "<LI> <TT>+</TT><A HREF=\"I3.htm\">Ann  SMITH </A>\n"
                      "<LI> <TT>&nbsp;</TT><A HREF=\"I4.htm\">Bob  SMITH </A>\n</OL>\n"
                      "<B>Family 2</B>: <A HREF=\"I6.htm\">Eve  GREEN </A>\n<BR>\n<HR>\n<PRE>\n"),
            std::string::npos)
      << john;
  // At the foot: the inline note in full under its serial, the note record
  // as a link to the notes page, the citation in full.
  EXPECT_NE(john.find("</PRE>\n<HR>\n<P><A HREF=\"persons.htm\">INDEX</A></P>\n"
                      "<A HREF=\"notes.htm#N1\">[N1]</A>\n"
                      "<P><A NAME=\"1\">[<B>1</B>]</A>\nAn inline note about John.\n<BR>Its second line.\n<P>\n"
                      "<P><A NAME=\"2\">[<B>2</B>]</A>\n<A HREF=\"sources.htm#S1\">[S1]</A>\n"
                      "<EM>Oldtown PR<BR>\n</EM>\n<UL>\n<LI><EM>PAGE</EM>: folio 7<BR>\n</UL>\n<P></P>\n"),
            std::string::npos)
      << john;
  EXPECT_NE(page("I3.htm").find("<B>Father: </B> <A HREF=\"I1.htm\">John \"Jack\"  SMITH </A><BR>\n"
                                "<B>Mother: </B> <A HREF=\"I2.htm\">Mary  JONES </A><BR>\n<BR>\n"),
            std::string::npos);
  // Sex U: the spouse is the other partner all the same.
  EXPECT_NE(page("I7.htm").find("<B>Family 1</B>: <A HREF=\"I8.htm\">Max  BROWN </A>\n<BR>\n"), std::string::npos)
      << page("I7.htm");
}

TEST_F(BuiltinSite, NotesAreLinkedOrPrintedWhereInlineNotesSaysSo) {
  convert_one_page_each({"-D", "INLINE_NOTES=1"});
  const std::string john = page("I1.htm");
  EXPECT_EQ(count(john, "<A HREF=\"#N1\">[N1]</A>\n"), 1u) << john;
  EXPECT_NE(john.find("<P><A NAME=\"N1\">[<B>N1</B>]</A>\nA note record about John.\n<P>\n"), std::string::npos)
      << john;
  // The notes page prints every note in full whatever the setting.
  EXPECT_NE(page("notes.htm").find("<H2>Notes</H2>\n<P><A NAME=\"N1\">[<B>N1</B>]</A>\nA note record about John.\n"),
            std::string::npos);
  EXPECT_NE(page("sources.htm")
                .find("<H2>Sources</H2>\n<P><A NAME=\"S1\">[<B>S1</B>]</A>\n"
                      "<EM>Oldtown PR<BR>\n</EM>\n<EM>The parish register of Oldtown\n</EM>\n"),
            std::string::npos);
}

// Every citation linked from a page is printed in full on that page: those
// of LDS ordinances at the foot with the others, those of a note after the
// note.
TEST_F(BuiltinSite, CitationsOfOrdinancesAndNotesArePrintedWhereTheyAreLinked) {
  convert_one_page_each();
  const std::string mary = page("I2.htm");
  EXPECT_NE(mary.find("<LI><EM>BAPTISM</EM>: 1910\n<A HREF=\"#5\">[5]</A>\n<BR><EM>Temple</EM>: SLAKE\n"),
            std::string::npos)
      << mary;
  EXPECT_NE(mary.find("<P><A NAME=\"3\">[<B>3</B>]</A>\nMary's inline note.\n<P>\n"
                      "<P><A NAME=\"4\">[<B>4</B>]</A>\n<A HREF=\"sources.htm#S1\">[S1]</A>\n"
                      "<EM>Oldtown PR<BR>\n</EM>\n<UL>\n<LI><EM>PAGE</EM>: p. 2<BR>\n</UL>\n"
                      "<P><A NAME=\"5\">[<B>5</B>]</A>\n"),
            std::string::npos)
      << mary;
  EXPECT_NE(page("notes.htm")
                .find("A note record about John.\n<P>\n<P><A NAME=\"7\">[<B>7</B>]</A>\n"
                      "<A HREF=\"sources.htm#S1\">[S1]</A>\n<EM>Oldtown PR<BR>\n</EM>\n<UL>\n"
                      "<LI><EM>NOTE</EM>: <A HREF=\"notes.htm#N1\">[N1]</A>\n</UL>\n"),
            std::string::npos)
      << page("notes.htm");
}

// N1 cites a source whose citation notes N1 again: printed in place, the
// note would print itself without end.
TEST_F(BuiltinSite, ANoteThatCitesItselfEnds) {
  convert_one_page_each({"-D", "INLINE_NOTES=1"});
  const std::string notes = page("notes.htm");
  EXPECT_EQ(count(notes, "A note record about John."), 4u) << notes;
  EXPECT_EQ(count(notes, "<A HREF=\"#7\">[7]</A>"), 1u) << notes;
}

TEST_F(BuiltinSite, LivingPersonShowsNameNoteAndIndexLinkOnly) {
  convert_one_page_each();
  const std::string liv = page("I10.htm");
  EXPECT_NE(liv.find("<BODY>\n<H2><A NAME=\"I10\">Liv  SMITH </A></H2>\n<P><A NAME=\"6\">[<B>6</B>]</A>\n!LIVING\n"
                     "<P>\n<P><A HREF=\"persons.htm\">INDEX</A></P>\n</BODY>\n"),
            std::string::npos)
      << liv;
  EXPECT_EQ(liv.find("1990"), std::string::npos);
  EXPECT_EQ(liv.find("Newtown"), std::string::npos);
  EXPECT_NE(page("persons.htm").find("<A NAME=\"I10\"></A>\n<A HREF=\"I10.htm\">Liv  SMITH </A><BR>\n"),
            std::string::npos);
}

TEST_F(BuiltinSite, EachPersonBlockEndsWithItsOwnFooter) {
  convert({"-D", "FILES_PER_DIRECTORY=0"});
  // All ten persons share one page; the living one has no footer.
  const std::string all = page("g0000000.htm");
  EXPECT_EQ(count(all, "<H2><A NAME=\""), 10u);
  EXPECT_EQ(count(all, "<EM>HTML created by "), 9u);
}

TEST_F(BuiltinSite, MustraListsEveryoneNotLivingInSevenFields) {
  convert_one_page_each();
  const std::string mustra = page("mustra.txt");
  const std::string today = today_of(mustra);
  EXPECT_EQ(mustra, ";; KINFOLIO v3.5e-WIN31 (Sep 26 1998), " + today +
                        "\n"
                        ";; See the documentation to find out how this file can\n"
                        ";; be used to add your names to a master index.\n"
                        ";;\n"
                        "I9.htm||Nobody|||||\n"
                        "I5.htm|BROWN|Cy /BROWN/|||||\n"
                        "I8.htm|BROWN|Max /BROWN/|||||\n"
                        // A bar inside a field is written as in a URL.
                        "I6.htm|GREEN|Eve /GREEN/||Nicea%7CTurkey|||\n"
                        // No birth: the first christening's date, the second's place;
                        // no death: the burial.
                        "I2.htm|JONES|Mary /JONES/|5 MAY 1902|St Mary, Oldtown||Oldtown churchyard|\n"
                        "I3.htm|SMITH|Ann /SMITH/|1925||||\n"
                        // A birth without a date hides the christening's date.
                        "I4.htm|SMITH|Bob /SMITH/||Oldtown|||\n"
                        "I1.htm|SMITH|John \"Jack\" /SMITH/|1 JAN 1900||3 MAR 1970|Oldtown|\n"
                        "I7.htm|STONE|Pat /STONE/|||||\n"
                        ";; This file has not been truncated.\n");
}

TEST_F(BuiltinSite, TopIndexPageCarriesTheHeaderBlock) {
  convert_one_page_each();
  const std::string top = page("persons.htm");
  EXPECT_NE(top.find("<H2>Index of Persons</H2>\n"
                     "<EM>10 individuals, 5 families from file family.ged (02 Jan 2024)<BR>"
                     "Copyright 2024 by the Smith family</EM>\n"
                     "<P>The Smith family and those who married into it.\n<BR>Second line of the header note.\n</P>\n"
                     "<P><B>Author: </B><BR>\nRuth Archer<BR>\n1 Mill Lane, Oldtown<BR>\n555-0100\n</P>\n<HR>\n"
                     "<P>\n<A NAME=\"I9\"></A>\n<A HREF=\"I9.htm\">Nobody</A> (____ - ____)<BR>\n"),
            std::string::npos)
      << top;
  // One page holds the whole index: no navigation links.
  EXPECT_NE(top.find("<A HREF=\"I7.htm\">Pat  STONE </A> (____ - ____)<BR>\n</P>\n<P>\n</P>\n"
                     "<P><A HREF=\"surnames.htm\">SURNAMES</A></P>\n"),
            std::string::npos)
      << top;

  // Without FILE, DATE, COPR, NOTE or SUBM the block is the counts alone.
  kfo_sandbox bare;
  bare.write("bare.ged", "0 HEAD\n0 @I1@ INDI\n1 NAME A /B/\n0 TRLR\n");
  ASSERT_EQ(bare.run({"bare.ged"}).status, 0);
  EXPECT_NE(bare.read("html/persons.htm").find("<H2>Index of Persons</H2>\n<EM>1 individuals, 0 families</EM>\n<HR>\n"),
            std::string::npos)
      << bare.read("html/persons.htm");
}

TEST_F(BuiltinSite, IndexPagesOfSeveralLevelsLinkUpBackAndNext) {
  convert({"-D", "INDEX_WIDTH=3", "-D", "FILES_PER_DIRECTORY=0"});
  struct navigation_case {
    const char* page;
    const char* links;
  };
  const navigation_case cases[] = {
      {"ind0001.htm",
       "<P>\n<A HREF=\"persons.htm\">UP</A> (Nobody - Pat  STONE )<BR>\n"
       "<A HREF=\"ind0005.htm\">NEXT</A> (Pat  STONE  - Pat  STONE )<BR>\n</P>\n"},
      // The last child of its parent goes on to the first node of the same
      // depth under the parent's next sibling ...
      {"ind0004.htm",
       "<P>\n<A HREF=\"ind0001.htm\">UP</A> (Nobody - Liv  SMITH )<BR>\n"
       "<A HREF=\"ind0003.htm\">BACK</A> (Eve  GREEN  - Ann  SMITH )<BR>\n"
       "<A HREF=\"ind0006.htm\">NEXT</A> (Pat  STONE  - Pat  STONE )<BR>\n</P>\n"},
      // ... and that node, a first child, goes back to it.
      {"ind0006.htm",
       "<P>\n<A HREF=\"ind0005.htm\">UP</A> (Pat  STONE  - Pat  STONE )<BR>\n"
       "<A HREF=\"ind0004.htm\">BACK</A> (Bob  SMITH  - Liv  SMITH )<BR>\n</P>\n"},
  };
  for (const navigation_case& c : cases) {
    EXPECT_NE(page(c.page).find(std::string("</P>\n") + c.links + "<P><A HREF=\"surnames.htm\">"), std::string::npos)
        << c.page << "\n"
        << page(c.page);
  }
  EXPECT_NE(page("persons.htm")
                .find("<P>\n<A HREF=\"ind0001.htm\">Nobody -- to -- Liv  SMITH </A><BR>\n"
                      "<A HREF=\"ind0005.htm\">Pat  STONE  -- to -- Pat  STONE </A><BR>\n</P>\n"),
            std::string::npos);
}

TEST_F(BuiltinSite, SurnamesUnderAlphabetTabsOrAsAPlainList) {
  convert_one_page_each();
  const std::string tabs = page("surnames.htm");
  EXPECT_NE(tabs.find("<HR>\n<H3>\n<A HREF=\"#A\">A</A>\n<A HREF=\"#B\">B</A>\n"), std::string::npos);
  EXPECT_NE(tabs.find("<A HREF=\"#Z\">Z</A>\n</H3>\n<P>\n<A HREF=\"persons.htm#I9\">?\?\?</A><BR>\n</P>\n"
                      "<A NAME=\"A\"></A>\n<P>\n</P>\n<A NAME=\"B\"></A>\n<P>\n"
                      "<A HREF=\"persons.htm#I5\">BROWN</A><BR>\n</P>\n<A NAME=\"C\"></A>\n"),
            std::string::npos)
      << tabs;
  // A letter's anchor stands where its surnames begin: after those that
  // sort before it.
  EXPECT_NE(tabs.find("<A NAME=\"R\"></A>\n<P>\n</P>\n<A NAME=\"S\"></A>\n"
                      "<P>\n<A HREF=\"persons.htm#I3\">SMITH</A>,\n<A HREF=\"persons.htm#I7\">STONE</A>\n</P>\n"
                      "<A NAME=\"T\"></A>\n"),
            std::string::npos)
      << tabs;

  kfo_sandbox plain;
  plain.copy_fixture("builtin/family.ged");
  std::vector<std::string> args = one_page_each;
  args.insert(args.end(), {"-D", "NO_ALPHABET_TABS=1", "family.ged"});
  ASSERT_EQ(plain.run(args).status, 0);
  EXPECT_NE(plain.read("html/surnames.htm")
                .find("<HR>\n<P>\n<A HREF=\"persons.htm#I9\">?\?\?</A>,\n<A HREF=\"persons.htm#I5\">BROWN</A>,\n"
                      "<A HREF=\"persons.htm#I6\">GREEN</A>,\n<A HREF=\"persons.htm#I2\">JONES</A>,\n"
                      "<A HREF=\"persons.htm#I3\">SMITH</A>,\n<A HREF=\"persons.htm#I7\">STONE</A>\n</P>\n<P>\n</P>\n"
                      "<P><A HREF=\"persons.htm\">INDEX</A></P>\n"),
            std::string::npos)
      << plain.read("html/surnames.htm");
}

TEST_F(BuiltinSite, FamilyGroupStyleShowsFamiliesOnTheirOwnPages) {
  convert_one_page_each({"-D", "FAMILY_GROUPS=1"});
  // Only the person without any family keeps an individuals page.
  for (const char* name : {"I1.htm", "I2.htm", "I5.htm", "I10.htm"}) EXPECT_FALSE(has_page(name)) << name;
  EXPECT_TRUE(has_page("I9.htm"));
  const std::string top = page("persons.htm");
  EXPECT_NE(top.find("<A HREF=\"F3.htm#I5\">Cy  BROWN </A>"), std::string::npos) << "a child only: the family";
  EXPECT_NE(top.find("<A HREF=\"F1.htm#I1\">John \"Jack\"  SMITH  (Sir)</A>"), std::string::npos) << "a spouse";
  EXPECT_NE(top.find("<A HREF=\"I9.htm\">Nobody</A>"), std::string::npos);
  EXPECT_NE(page("mustra.txt").find("\nF3.htm#I5|BROWN|"), std::string::npos);

  // Without a husband: "(Unknown)" and a single label row.
  const std::string f5 = page("F5.htm");
  EXPECT_NE(f5.find("<TITLE>(Unknown) / Eve  GREEN </TITLE>\n"
                    "<META NAME=\"Keywords\" content=\"Eve  GREEN , , KINFOLIO, genealogy\">\n"),
            std::string::npos)
      << f5;
  EXPECT_NE(f5.find("<H2 ALIGN=CENTER>(Unknown) / <A NAME=\"I6\">Eve  GREEN </A></H2>\n"
                    "<TABLE CELLSPACING=0 WIDTH=\"100%\">\n<TR><TD COLSPAN=4><HR NOSHADE SIZE=3>\n"
                    "<TR><TD COLSPAN=4>Husband: \n<TR><TD COLSPAN=4><HR NOSHADE SIZE=3>\n"
                    "<TR><TD COLSPAN=4>Wife: <B>Eve  GREEN </B>\n"),
            std::string::npos)
      << f5;

  // Two marriages in one family: two rows; spouses and parents link to the
  // family pages that show them.
  const std::string f1 = page("F1.htm");
  EXPECT_NE(f1.find("<TR VALIGN=TOP><TD ALIGN=RIGHT>Married: <TD>1924\n<TD ALIGN=RIGHT>at: <TD>Oldtown\n"
                    "<TR VALIGN=TOP><TD ALIGN=RIGHT>Married: <TD>1925\n<TD ALIGN=RIGHT>at: <TD>\n"
                    "<TR VALIGN=TOP><TD ALIGN=RIGHT>Died: <TD>03 Mar 1970\n<TD ALIGN=RIGHT>at: <TD>Oldtown\n"),
            std::string::npos)
      << f1;
  EXPECT_NE(f1.find("Spouses: <TD COLSPAN=3><A HREF=\"F1.htm#I2\">Mary  JONES </A>, "
                    "<A HREF=\"F2.htm#I6\">Eve  GREEN </A>\n"),
            std::string::npos)
      << f1;
  EXPECT_NE(f1.find("<TR VALIGN=TOP>\n<TD ALIGN=RIGHT>Name: <TD><A NAME=\"I3\"></A><A HREF=\"F3.htm#I3\">"
                    "Ann  SMITH </A>\n<TR VALIGN=TOP>\n"
                    "<TR VALIGN=TOP><TD ALIGN=RIGHT WIDTH=\"10%\">Born: <TD WIDTH=\"30%\">1925\n"
                    "<TD ALIGN=RIGHT WIDTH=\"10%\">at: <TD WIDTH=\"40%\">\n"),
            std::string::npos)
      << f1;
  const std::string f3 = page("F3.htm");
  EXPECT_NE(f3.find("<TR VALIGN=TOP><TD ALIGN=RIGHT>Father: <TD><A HREF=\"F1.htm#I1\">John \"Jack\"  SMITH </A>\n"),
            std::string::npos)
      << f3;
  // A living child: the living note's link, empty rows.
  EXPECT_NE(f3.find("<A NAME=\"I10\"></A><A HREF=\"F3.htm#I10\">Liv  SMITH </A>\n<A HREF=\"#6\">[6]</A>\n"
                    "<TR VALIGN=TOP>\n<TR VALIGN=TOP><TD ALIGN=RIGHT WIDTH=\"10%\">Born: <TD WIDTH=\"30%\">\n"
                    "<TD ALIGN=RIGHT WIDTH=\"10%\">at: <TD WIDTH=\"40%\">\n"
                    "<TR VALIGN=TOP><TD ALIGN=RIGHT>Died: <TD>\n<TD ALIGN=RIGHT>at: <TD>\n"),
            std::string::npos)
      << f3;
  EXPECT_EQ(f3.find("1990"), std::string::npos);
}

TEST_F(BuiltinSite, LivingSpouseGetsEmptyRowsWithFixedLabels) {
  const std::string ged =
      "0 HEAD\n0 @I1@ INDI\n1 NAME Al /Day/\n1 SEX M\n1 BIRT\n2 DATE 1985\n1 FAMS @F1@\n"
      "0 @I2@ INDI\n1 NAME Bea /Day/\n1 SEX F\n1 FAMS @F1@\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n0 TRLR\n";
  convert_one_page_each({"-D", "FAMILY_GROUPS=1", "-D", "LIVING_CUTOFF_YEAR=1950"}, ged);
  const std::string f1 = page("F1.htm");
  EXPECT_NE(f1.find("<TR><TD COLSPAN=4>Husband: <B>Al  DAY </B>\n<TR><TD COLSPAN=4><HR NOSHADE SIZE=3>\n"
                    "<TR VALIGN=TOP><TD ALIGN=RIGHT WIDTH=\"10%\">Born:<TD WIDTH=\"40%\">\n"
                    "<TD ALIGN=RIGHT WIDTH=\"10%\">at:<TD WIDTH=\"40%\">\n<TD ALIGN=RIGHT>at:<TD>\n"
                    "<TR VALIGN=TOP><TD ALIGN=RIGHT>Died:<TD>\n<TD ALIGN=RIGHT>at:<TD>\n"
                    "<TR VALIGN=TOP><TD ALIGN=RIGHT>Father: <TD>\n<TR VALIGN=TOP><TD ALIGN=RIGHT>Mother: <TD>\n"
                    "<TR><TD COLSPAN=4><HR NOSHADE SIZE=3>\n"),
            std::string::npos)
      << f1;
  EXPECT_EQ(f1.find("1985"), std::string::npos);
  EXPECT_NE(f1.find("This person is presumed living."), std::string::npos);
}

// Links whose identifiers name no record lead to the shared empty record,
// which has no page: they are not followed, and the person they belong to
// keeps a page of her own.
TEST_F(BuiltinSite, LinksToRecordsThatDoNotExistAreLeftOut) {
  const std::string ged =
      "0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 SEX F\n1 FAMS @F99@\n1 FAMC @F98@\n1 SOUR @S9@\n1 NOTE @N9@\n"
      "0 @F1@ FAM\n1 HUSB @I77@\n1 CHIL @I1@\n1 CHIL @I78@\n0 TRLR\n";
  for (const char* style : {"FAMILY_GROUPS=0", "FAMILY_GROUPS=1"}) {
    SCOPED_TRACE(style);
    kfo_sandbox run_box;
    run_box.write("family.ged", ged);
    ASSERT_EQ(
        run_box.run({"-D", "INDIVIDUALS_PER_FILE=0", "-D", "FILES_PER_DIRECTORY=0", "-D", style, "family.ged"}).status,
        0);
    const std::string ann = run_box.read("html/I1.htm");
    EXPECT_NE(ann.find("<H3>____ - ____</H3>\n<HR>\n<PRE>\n"), std::string::npos) << "no family, no parents\n" << ann;
    EXPECT_NE(ann.find("<P><A NAME=\"1\">[<B>1</B>]</A>\n[SOURCE]\n"), std::string::npos) << ann;
    EXPECT_EQ(ann.find("[0]"), std::string::npos) << "the missing note is not shown";
    EXPECT_NE(run_box.read("html/persons.htm").find("<A HREF=\"I1.htm\">Ann  LEE </A>"), std::string::npos);
    EXPECT_NE(run_box.read("html/mustra.txt").find("\nI1.htm|LEE|"), std::string::npos);
  }
  kfo_sandbox groups;
  groups.write("family.ged", ged);
  ASSERT_EQ(
      groups.run({"-D", "INDIVIDUALS_PER_FILE=0", "-D", "FILES_PER_DIRECTORY=0", "-D", "FAMILY_GROUPS=1", "family.ged"})
          .status,
      0);
  const std::string family = groups.read("html/F1.htm");
  EXPECT_NE(family.find("<TITLE>(Unknown) / (Unknown)</TITLE>"), std::string::npos) << family;
  EXPECT_EQ(count(family, "Name: <TD>"), 1u) << "one child exists";
  // The sheet lists her as a child, so it links to her place on it.
  EXPECT_NE(family.find("<A NAME=\"I1\"></A><A HREF=\"F1.htm#I1\">Ann  LEE </A>"), std::string::npos) << family;
}

// In the family-group style a person is on the sheet of a family only when
// the family names the person too; a one-sided FAMS or FAMC line would
// otherwise link to a sheet that does not show the person.
TEST_F(BuiltinSite, OneSidedFamilyLinksKeepThePersonOnAnIndividualsPage) {
  const std::string ged =
      "0 HEAD\n0 @I1@ INDI\n1 NAME Al /Day/\n1 SEX M\n1 FAMS @F1@\n0 @I2@ INDI\n1 NAME Bea /Day/\n1 SEX F\n"
      "1 FAMS @F1@\n0 @I3@ INDI\n1 NAME Cy /Day/\n1 SEX M\n1 FAMS @F1@\n1 FAMC @F1@\n"
      "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n0 TRLR\n";
  convert_one_page_each({"-D", "FAMILY_GROUPS=1"}, ged);
  EXPECT_FALSE(has_page("I1.htm"));
  EXPECT_TRUE(has_page("I3.htm"));
  EXPECT_NE(page("I3.htm").find("<H2><A NAME=\"I3\"></A>Cy  DAY </H2>"), std::string::npos);
  EXPECT_NE(page("persons.htm").find("<A HREF=\"I3.htm\">Cy  DAY </A>"), std::string::npos);
  EXPECT_NE(page("persons.htm").find("<A HREF=\"F1.htm#I1\">Al  DAY </A>"), std::string::npos);
  EXPECT_NE(page("mustra.txt").find("\nI3.htm|DAY|"), std::string::npos);
}

// "@@" is no identifier: the person is reported and kept as one without
// identifier, on a page of her own that the index reaches, in both styles.
TEST_F(BuiltinSite, APersonWithAnEmptyIdentifierIsOnAPageTheIndexReaches) {
  const std::string ged =
      "0 HEAD\n0 @@ INDI\n1 NAME Ann /Lee/\n1 FAMC @F1@\n0 @I2@ INDI\n1 NAME Bob /Lee/\n1 SEX M\n1 FAMS @F1@\n"
      "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @@\n0 TRLR\n";
  for (const char* family_groups : {"FAMILY_GROUPS=0", "FAMILY_GROUPS=1"}) {
    SCOPED_TRACE(family_groups);
    std::filesystem::remove_all(box.dir() / "html");
    const run_result r = convert_one_page_each({"-D", family_groups}, ged);
    EXPECT_NE(r.err.find("Missing/incorrect cross-reference ID in 'INDI' at GEDCOM line 2\n"), std::string::npos);
    EXPECT_NE(page("persons.htm").find("<A HREF=\"~I1.htm\">Ann  LEE </A>"), std::string::npos);
    EXPECT_NE(page("~I1.htm").find("Ann  LEE "), std::string::npos);
  }
}

TEST_F(BuiltinSite, IncludeHooksAreNamedLikePagesAndStayInTheSite) {
  const std::string ged = "0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Lee/\n0 @../../secret@ INDI\n1 NAME Bo /Lee/\n0 TRLR\n";
  std::filesystem::create_directories(box.dir() / "html");
  box.write("html/I1.img", "<IMG SRC=\"ann.jpg\">");
  box.write("html/I1.inc", "<P>More about Ann.</P>\n");
  box.write("secret.img", "SECRET");
  box.write("html/~2E~2E~2F~2E~2E~2Fsecret.inc", "<P>Bo's own hook.</P>\n");
  convert_one_page_each({}, ged);
  EXPECT_NE(page("I1.htm").find("<H2><A NAME=\"I1\"></A><IMG SRC=\"ann.jpg\">Ann  LEE </H2>\n"), std::string::npos)
      << page("I1.htm");
  EXPECT_NE(page("I1.htm").find("<P>More about Ann.</P>\n<P></P>\n<HR>\n"), std::string::npos);
  const std::string bo = page("~2E~2E~2F~2E~2E~2Fsecret.htm");
  EXPECT_EQ(bo.find("SECRET"), std::string::npos);
  EXPECT_NE(bo.find("<P>Bo's own hook.</P>\n"), std::string::npos) << bo;
}

// With pages named like the hooks, a person's page is its own .inc hook.
TEST_F(BuiltinSite, APageNamedLikeItsHookDoesNotIncludeItself) {
  const std::string ged = "0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Lee/\n0 TRLR\n";
  box.write("family.ged", ged);
  run_result r = box.run({"-D", "INDIVIDUALS_PER_FILE=0", "-D", "FILES_PER_DIRECTORY=0", "-D",
                          "FILENAME_TEMPLATE=\"%s.inc\"", "family.ged"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Output error (output template line "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("): Page cannot include itself: I1.inc\n"), std::string::npos) << r.err;
  const std::string page_text = page("I1.inc");
  EXPECT_EQ(count(page_text, "<H2><A NAME=\"I1\">"), 1u);
  EXPECT_EQ(page_text.substr(page_text.size() - 16), "</BODY>\n</HTML>\n");
}

TEST_F(BuiltinSite, EveryLanguageSpeaksOnThePages) {
  struct language_case {
    const char* language;
    const char* heading;  // INDEX_OF_PERSONS_TEXT
    const char* footer;   // CREATED_BY_TEXT, the link, ON_TEXT
  };
  const language_case cases[] = {
      {"English", "Index of Persons",
       "HTML created by <A HREF=\"https://kinfolio.org/\">KINFOLIO v3.5e-WIN31 (Sep 26 1998)</A> on "},
      {"French", "Index des Personnes",
       "HTML cr\xE9\xE9 par <A HREF=\"https://kinfolio.org/\">KINFOLIO v3.5e-WIN31 (Sep 26 1998)</A> le "},
      {"Dutch", "Lijst van personen",
       "HTML aangemaakt met <A HREF=\"https://kinfolio.org/\">KINFOLIO v3.5e-WIN31 (Sep 26 1998)</A> op "},
      {"german", "Index der Personen",
       "HTML erzeugt von <A HREF=\"https://kinfolio.org/\">KINFOLIO v3.5e-WIN31 (Sep 26 1998)</A> am "},
      {"Norwegian", "Index p\xE5 personer",
       "HTML opprettet av <A HREF=\"https://kinfolio.org/\">KINFOLIO v3.5e-WIN31 (Sep 26 1998)</A> den "},
      {"Italian", "Indice delle Persone",
       "HTML creato da <A HREF=\"https://kinfolio.org/\">KINFOLIO v3.5e-WIN31 (Sep 26 1998)</A> il "},
      // An empty word counts as unset: the English "on".
      {"SWEDISH", "Personindex",
       "HTML skapad av <A HREF=\"https://kinfolio.org/\">KINFOLIO v3.5e-WIN31 (Sep 26 1998)</A> on "},
      {"Danish", "Personregister",
       "HTML dannet af <A HREF=\"https://kinfolio.org/\">KINFOLIO v3.5e-WIN31 (Sep 26 1998)</A> den "},
      {"Finnish", "Henkil\xF6hakemisto",
       "HTML luotu:  <A HREF=\"https://kinfolio.org/\">KINFOLIO v3.5e-WIN31 (Sep 26 1998)</A> on "},
  };
  for (const language_case& c : cases) {
    SCOPED_TRACE(c.language);
    kfo_sandbox run_box;
    run_box.copy_fixture("builtin/family.ged");
    run_result r = run_box.run({"-D", std::string("LANGUAGE=\"") + c.language + "\"", "family.ged"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string top = run_box.read("html/persons.htm");
    EXPECT_NE(top.find(std::string("<H2>") + c.heading + "</H2>\n"), std::string::npos);
    EXPECT_NE(top.find(c.footer), std::string::npos) << top;
    // The META date is the date of the run in every language.
    EXPECT_NE(top.find("<META NAME=\"Date\" content=\"" + today_of(run_box.read("html/mustra.txt")) + "\">"),
              std::string::npos);
  }
}

TEST_F(BuiltinSite, AWordSetByTheUserOutranksTheTranslation) {
  convert_one_page_each({"-D", "LANGUAGE=\"French\"", "-D", "SURNAMES_TEXT=\"NOMS\""});
  const std::string top = page("persons.htm");
  EXPECT_NE(top.find("<H2>Index des Personnes</H2>"), std::string::npos);
  EXPECT_NE(top.find("<P><A HREF=\"surnames.htm\">NOMS</A></P>"), std::string::npos) << top;
  EXPECT_NE(page("I3.htm").find("<B>P\xE8re : </B>"), std::string::npos);
}

// The dump of -t, run as the output program, writes the same site.
TEST_F(BuiltinSite, DumpedProgramWritesTheSameSite) {
  for (const char* style : {"FAMILY_GROUPS=0", "FAMILY_GROUPS=1"}) {
    SCOPED_TRACE(style);
    kfo_sandbox builtin, dumped;
    builtin.copy_fixture("builtin/family.ged");
    dumped.copy_fixture("builtin/family.ged");
    ASSERT_EQ(dumped.run({"-t", "copy.tpl"}).status, 0);
    ASSERT_EQ(builtin.run({"-D", style, "family.ged"}).status, 0);
    ASSERT_EQ(dumped.run({"-D", style, "-D", "OUTPUT_PROGRAM=\"copy.tpl\"", "family.ged"}).status, 0);

    std::vector<std::string> pages;
    for (const std::string& f : builtin.files())
      if (f.rfind("html/", 0) == 0) pages.push_back(f);
    std::vector<std::string> dumped_pages;
    for (const std::string& f : dumped.files())
      if (f.rfind("html/", 0) == 0) dumped_pages.push_back(f);
    ASSERT_EQ(pages, dumped_pages);
    ASSERT_GT(pages.size(), 5u);

    // The moment of the run is the only difference allowed.
    const std::string builtin_today = today_of(builtin.read("html/mustra.txt"));
    const std::string dumped_today = today_of(dumped.read("html/mustra.txt"));
    for (const std::string& name : pages) {
      std::string expected = builtin.read(name);
      for (std::size_t at = expected.find(builtin_today); at != std::string::npos;
           at = expected.find(builtin_today, at + dumped_today.size()))
        expected.replace(at, builtin_today.size(), dumped_today);
      EXPECT_EQ(dumped.read(name), expected) << name;
    }
  }
}

}  // namespace
}  // namespace kfo_test

namespace kfo_test {
namespace {

// The spouse in a family is the other partner, whatever the sex of either:
// two men, a partner without SEX or with SEX U or X, a man married twice.
// A person whom the family names in neither role keeps the rule by sex.
const std::string partners_ged =
    "0 @I1@ INDI\n1 NAME John /Doe/\n1 SEX M\n1 FAMS @F1@\n1 FAMS @F2@\n"
    "0 @I2@ INDI\n1 NAME Richard /Roe/\n1 SEX M\n1 FAMS @F1@\n"
    "0 @I3@ INDI\n1 NAME Mary /Roe/\n1 FAMS @F2@\n"
    "0 @I4@ INDI\n1 NAME Sam /Poe/\n1 SEX U\n1 FAMS @F3@\n"
    "0 @I5@ INDI\n1 NAME Alex /Poe/\n1 SEX X\n1 FAMS @F3@\n"
    "0 @I6@ INDI\n1 NAME Una /Lee/\n1 SEX F\n1 FAMS @F4@\n"
    "0 @I7@ INDI\n1 NAME Ned /Lee/\n1 SEX M\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"
    "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I3@\n"
    "0 @F3@ FAM\n1 HUSB @I4@\n1 WIFE @I5@\n"
    "0 @F4@ FAM\n1 HUSB @I7@\n"
    "0 TRLR\n";

struct spouse_case {
  const char* person;
  const char* family_lines;  // the person's "Family n" lines, in order
};

const spouse_case spouse_cases[] = {
    {"I1",
     "<B>Family 1</B>: <A HREF=\"I2.htm\">Richard  ROE </A>\n"
     "<B>Family 2</B>: <A HREF=\"I3.htm\">Mary  ROE </A>\n"},
    {"I2", "<B>Family 1</B>: <A HREF=\"I1.htm\">John  DOE </A>\n"},
    {"I3", "<B>Family 1</B>: <A HREF=\"I1.htm\">John  DOE </A>\n"},
    {"I4", "<B>Family 1</B>: <A HREF=\"I5.htm\">Alex  POE </A>\n"},
    {"I5", "<B>Family 1</B>: <A HREF=\"I4.htm\">Sam  POE </A>\n"},
    // F4 names Una in no role: a woman gets the husband, as before.
    {"I6", "<B>Family 1</B>: <A HREF=\"I7.htm\">Ned  LEE </A>\n"},
};

TEST_F(BuiltinSite, TheSpouseIsTheOtherPartnerWhateverTheSex) {
  convert_one_page_each({}, partners_ged);
  for (const spouse_case& c : spouse_cases) {
    SCOPED_TRACE(c.person);
    const std::string html = page(std::string(c.person) + ".htm");
    std::string lines;
    for (std::size_t at = html.find("<B>Family "); at != std::string::npos; at = html.find("<B>Family ", at + 1))
      lines += html.substr(at, html.find('\n', at) + 1 - at);
    EXPECT_EQ(lines, c.family_lines);
  }
}

TEST_F(BuiltinSite, FamilySheetsListTheOtherPartnerAsSpouse) {
  convert_one_page_each({"-D", "FAMILY_GROUPS=1"}, partners_ged);
  EXPECT_NE(page("F1.htm").find("Spouses: <TD COLSPAN=3><A HREF=\"F1.htm#I2\">Richard  ROE </A>, "
                                "<A HREF=\"F2.htm#I3\">Mary  ROE </A>\n"),
            std::string::npos)
      << page("F1.htm");
  EXPECT_NE(page("F3.htm").find("Spouses: <TD COLSPAN=3><A HREF=\"F3.htm#I5\">Alex  POE </A>\n"), std::string::npos)
      << page("F3.htm");
}

}  // namespace
}  // namespace kfo_test
