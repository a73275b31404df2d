/*
 * Feeds short GEDCOM texts to the reader and checks which persons end up marked as living, and by
 * which note. Four things are covered: the cutoff year, inline notes beginning "!LIVING", RESN
 * notices, and the count of unmarked persons without a death. Options are set before the text is
 * read, because the mark is decided during reading. Some tests look at person.living directly;
 * others compare a whole dump, which also pins the serial numbers and the notes that stay listed
 * under the person.
 */
#include <string>

#include "bytes.h"
#include "database_fixture.h"
#include "living_rule.h"

namespace kfo {
namespace {

// One person and the mark expected for it; the texts start at level 1 because the test puts the
// INDI line in front.
struct cutoff_case {
  const char* name;
  // 0 switches the rule off: in "rule_off" a birth in 1930 then marks nobody.
  int cutoff_year;
  // With 1 the birth alone decides; with 0 a death or burial that has a usable date prevents the
  // mark.
  int ignore_death;
  const char* events;  // sub-lines of the INDI record
  // Whether person.living is expected to be set.
  bool living;
};

// A date counts by the latest year it names: BET 1900 AND 1921 reaches the cutoff of 1920 through
// 1921, and BEF 1925 through 1925, but AFT 1915 is measured as 1915 and falls short. The order of
// the lines matters when a birth date is rejected. A christening read after it fills the gap, so
// 1925 marks the person, while a rejected birth read after the christening displaces it and leaves
// no date.
const cutoff_case cutoff_cases[] = {
    {"born_after_cutoff", 1920, 1, "1 BIRT\n2 DATE 1930\n", true},
    {"born_in_cutoff_year", 1920, 1, "1 BIRT\n2 DATE 5 MAR 1920\n", true},
    {"born_before_cutoff", 1920, 1, "1 BIRT\n2 DATE 1910\n", false},
    {"born_about", 1920, 1, "1 BIRT\n2 DATE ABT 1925\n", true},
    {"born_before_a_later_year", 1920, 1, "1 BIRT\n2 DATE BEF 1925\n", true},
    {"born_after_an_earlier_year", 1920, 1, "1 BIRT\n2 DATE AFT 1915\n", false},
    {"between_counts_either_end", 1920, 1, "1 BIRT\n2 DATE BET 1900 AND 1921\n", true},
    {"rule_off", 0, 1, "1 BIRT\n2 DATE 1930\n", false},
    {"death_ignored", 1920, 1, "1 BIRT\n2 DATE 1930\n1 DEAT\n2 DATE 1990\n", true},
    {"death_prevents", 1920, 0, "1 BIRT\n2 DATE 1930\n1 DEAT\n2 DATE 1990\n", false},
    {"burial_is_a_death", 1920, 0, "1 BIRT\n2 DATE 1930\n1 BURI\n2 DATE 1990\n", false},
    {"rejected_death_date_is_no_death", 1920, 0, "1 BIRT\n2 DATE 1930\n1 DEAT\n2 DATE unknown\n", true},
    {"undated_death_is_no_death", 1920, 0, "1 BIRT\n2 DATE 1930\n1 DEAT Y\n", true},
    {"burial_fills_a_rejected_death", 1920, 0, "1 BIRT\n2 DATE 1930\n1 DEAT\n2 DATE ?\n1 BURI\n2 DATE 1990\n", false},
    {"christening_fills_a_rejected_birth", 1920, 1, "1 BIRT\n2 DATE about then\n1 CHR\n2 DATE 1925\n", true},
    {"rejected_birth_replaces_a_christening", 1920, 1, "1 CHR\n2 DATE 1925\n1 BIRT\n2 DATE about then\n", false},
    {"birth_outranks_a_later_christening", 1920, 1, "1 BIRT\n2 DATE 1910\n1 CHR\n2 DATE 1925\n", false},
    {"undated_birth_leaves_the_christening", 1920, 1, "1 BIRT Y\n1 CHR\n2 DATE 1925\n", true},
    {"last_dated_birth_counts", 1920, 1, "1 BIRT\n2 DATE 1930\n1 BIRT\n2 DATE 1910\n", false},
    {"no_birth_date", 1920, 1, "1 DEAT\n2 DATE 1990\n1 OCCU Baker\n", false},
    {"attribute_dates_do_not_count", 1920, 1, "1 RESI\n2 DATE 1930\n", false},
};

// GoogleTest finds this overload through the namespace of cutoff_case, so it must stay beside the
// type; without it a failure would print the row as raw bytes.
void PrintTo(const cutoff_case& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds just the row, since the fixture already brings the test base class along
// with the database.
class LivingCutoff : public DatabaseTest, public ::testing::WithParamInterface<cutoff_case> {};

TEST_P(LivingCutoff, PresumesLiving) {
  const cutoff_case& c = GetParam();
  // The rows hold plain ints; the narrowing to 16 bits loses nothing for a year such as 1920 or
  // for 0 and 1.
  options().living_cutoff_year = static_cast<std::int16_t>(c.cutoff_year);
  options().living_ignore_death = static_cast<std::int16_t>(c.ignore_death);
  read(std::string("0 @I1@ INDI\n") + c.events);
  const individual_record& person = *db.individuals.first;
  // An unmarked person has no note to look into, so these rows end here.
  if (!c.living) {
    EXPECT_EQ(person.living, nullptr);
    return;
  }
  // ASSERT rather than EXPECT, because the lines below dereference the pointer.
  ASSERT_NE(person.living, nullptr);
  const tag_group* text = find_tag_cell(person.living->groups, TAG_TEXT);
  ASSERT_NE(text, nullptr);
  // No living_note is set in this test, so this is the wording used without one.
  EXPECT_STREQ(text->first_item<text_structure>()->text, "This person is presumed living.");
  EXPECT_EQ(text->first_item<text_structure>()->tag, nullptr);
  EXPECT_EQ(person.living->xref, nullptr);
  // The generated note hangs from person.living alone; in the NOTE cell it would appear as a note
  // the input never had.
  EXPECT_EQ(find_tag_cell(person.groups, TAG_NOTE), nullptr);
}

// The row's name becomes part of the test name, so names in the table must be distinct and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LivingCutoff, ::testing::ValuesIn(cutoff_cases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// The serials show when the note is made: citation "s" takes 1, the note takes 2 once the first
// person's lines are done, and citation "t" of the next person takes 3. The second person has no
// birth date and stays unmarked.
TEST_F(DatabaseTest, GeneratedNoteTakesTheNextSerialAndTheLivingNoteText) {
  options().living_cutoff_year = 1920;
  options().living_note = "Details withheld.";
  EXPECT_EQ(build("0 @I1@ INDI\n1 SOUR s\n1 BIRT\n2 DATE 1930\n0 @I2@ INDI\n1 SOUR t\n"),
            R"(counts individuals=2 families=0 sources=0 notes=0 serial=3
individual "I1"
  living: note 2
    TEXT:
      text - "Details withheld."
  SOUR:
    citation 1
      description - "s"
  events:
    event BIRT ""
      date "1930" = exact 1930.0.0 1930.0.0
individual "I2"
  SOUR:
    citation 3
      description - "t"
)");
}

// In the second row the mark is split over two lines: "!LIV" and "ING second" join to "!LIVING
// second", so the note is examined only after its CONC line is added, and the third note takes
// over from the first. In the last row the lower-case "!living" does not match, and the record N1
// does not mark the person although its text would match.
const dump_case explicit_cases[] = {
    {"inline_living_note_marks_and_stays_among_the_notes",
     R"(0 @I1@ INDI
1 BIRT
2 DATE 1800
1 NOTE !LIVING
)",
     R"(counts individuals=1 families=0 sources=0 notes=0 serial=1
individual "I1"
  living: inline note 1
  events:
    event BIRT ""
      date "1800" = exact 1800.0.0 1800.0.0
  NOTE:
    item: link note -> inline note 1
      TEXT:
        text - "!LIVING"
)"},

    {"a_later_mark_replaces_an_earlier",
     R"(0 @I1@ INDI
1 NOTE !LIVING first
1 NOTE other
1 NOTE !LIV
2 CONC ING second
)",
     R"(counts individuals=1 families=0 sources=0 notes=0 serial=3
individual "I1"
  living: inline note 3
  NOTE:
    item: link note -> inline note 1
      TEXT:
        text - "!LIVING first"
    item: link note -> inline note 2
      TEXT:
        text - "other"
    item: link note -> inline note 3
      TEXT:
        text - "!LIVING second"
)"},

    {"marks_are_case_sensitive_and_linked_notes_never_mark",
     R"(0 @I1@ INDI
1 NOTE !living
1 NOTE @N1@
0 @N1@ NOTE !LIVING
)",
     R"(counts individuals=1 families=0 sources=0 notes=1 serial=1
individual "I1"
  NOTE:
    item: link note -> inline note 1
      TEXT:
        text - "!living"
    item: link note "N1" line 3 -> note "N1"
note "N1" serial=1
  TEXT:
    text - "!LIVING"
)"},
};

// The separate class gives these rows a suite name of their own, so that they are not mixed with
// other tables run through dump_test.
class LivingMark : public dump_test {};

TEST_P(LivingMark, Marks) { check(); }

INSTANTIATE_TEST_SUITE_P(Cases, LivingMark, ::testing::ValuesIn(explicit_cases), dump_case_name);

TEST_F(DatabaseTest, AnExplicitMarkStopsTheCutoffRule) {
  options().living_cutoff_year = 1920;
  read("0 @I1@ INDI\n1 BIRT\n2 DATE 1930\n1 NOTE !LIVING\n");
  const individual_record& person = *db.individuals.first;
  ASSERT_NE(person.living, nullptr);
  // The same pointer, not an equal text: the mark is the person's own note.
  EXPECT_EQ(person.living, find_tag_cell(person.groups, TAG_NOTE)->first_item<cross_reference>()->target);
  // Only the inline note took a number; a generated note would have raised this to 2.
  EXPECT_EQ(db.structure_serial, 1);
}

// Who counts as shown with details though perhaps alive: the birth reading
// of the cutoff rule, with any death or burial, dated or not, as a death.
TEST_F(DatabaseTest, UnmarkedPersonsBornSinceAYearWithoutAnyDeath) {
  read(
      "0 @A@ INDI\n1 BIRT\n2 DATE 1930\n"                  // counted
      "0 @B@ INDI\n1 BIRT\n2 DATE 1926\n"                  // counted: the year itself
      "0 @C@ INDI\n1 BIRT\n2 DATE 1925\n"                  // born before
      "0 @D@ INDI\n1 BIRT\n2 DATE 1950\n1 DEAT Y\n"        // an undated death is a death here
      "0 @E@ INDI\n1 BIRT\n2 DATE 1950\n1 BURI\n"          // so is a burial
      "0 @F@ INDI\n1 CHR\n2 DATE BEF 1940\n"               // christened, end of the range counts
      "0 @G@ INDI\n1 BIRT\n2 DATE 1960\n1 NOTE !LIVING\n"  // hidden already
      "0 @H@ INDI\n1 OCCU Baker\n");                       // no birth date
  // Counted are the births of 1930 and 1926 and the christening, whose BEF 1940 is read as 1940.
  EXPECT_EQ(count_unmarked_born_since(db, 1926), 3);
  // 1930 and 1926 now lie before the limit, and the christening remains.
  EXPECT_EQ(count_unmarked_born_since(db, 1931), 1);
  // The births of 1950 and 1960 are late enough, but a death, a burial and an existing mark rule
  // them out.
  EXPECT_EQ(count_unmarked_born_since(db, 1941), 0);
}

// A restriction notice withholds the person's details whatever the cutoff
// rule says; the mark is the LIVING_NOTE text, or an inline !LIVING note
// when the person has one.
struct restriction_case {
  // Free wording; restriction_case_name turns it into a valid test name.
  const char* name;
  const char* lines;  // sub-lines of the INDI record
  bool living;
};

// Notices are compared word by word, with or without a blank after the comma, so "confidentiality"
// does not count as "confidential". The birth in 1750 shows that age plays no part, and a RESN
// below BIRT concerns the event and leaves the person unmarked.
const restriction_case restriction_cases[] = {
    {"confidential in 5.5.1", "1 RESN confidential\n", true},
    {"privacy in 5.5.1", "1 RESN privacy\n", true},
    {"locked in 5.5.1", "1 RESN locked\n", true},
    {"a 7.0 list", "1 BIRT\n2 DATE 1750\n1 RESN CONFIDENTIAL, LOCKED\n", true},
    {"any letter case", "1 RESN Privacy\n", true},
    {"a list without blanks", "1 RESN locked,privacy\n", true},
    {"a later RESN line", "1 RESN none\n1 RESN PRIVACY\n", true},
    {"another word", "1 RESN none\n", false},
    {"a longer word", "1 RESN confidentiality\n", false},
    {"an empty notice", "1 RESN\n", false},
    {"RESN under an event", "1 BIRT\n2 RESN privacy\n", false},
};

class LivingRestriction : public DatabaseTest, public ::testing::WithParamInterface<restriction_case> {};

TEST_P(LivingRestriction, WithholdsThePersonWithTheLivingNote) {
  const restriction_case& c = GetParam();
  // With the cutoff rule off, a mark can come only from the RESN line.
  options().living_cutoff_year = 0;
  options().living_note = "Details withheld.";
  read(std::string("0 @I1@ INDI\n") + c.lines);
  const individual_record& person = *db.individuals.first;
  if (!c.living) {
    EXPECT_EQ(person.living, nullptr);
    return;
  }
  ASSERT_NE(person.living, nullptr);
  EXPECT_EQ(person.living->xref, nullptr);
  const tag_group* text = find_tag_cell(person.living->groups, TAG_TEXT);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text->first_item<text_structure>()->text, "Details withheld.");
}

// Each character other than an ASCII letter or digit becomes an underscore: "confidential in
// 5.5.1" gives "confidential_in_5_5_1". Two rows that differ only in blanks or punctuation would
// get the same name, which GoogleTest rejects.
std::string restriction_case_name(const ::testing::TestParamInfo<restriction_case>& param) {
  std::string name = param.param.name;
  for (char& ch : name)
    if (!is_ascii_alnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Notices, LivingRestriction, ::testing::ValuesIn(restriction_cases), restriction_case_name);

// The RESN line comes before the note, yet no note is generated, because a restriction is acted on
// only after the person's last sub-line.
TEST_F(DatabaseTest, AnInlineLivingNoteStaysTheMarkOfARestrictedPerson) {
  read("0 @I1@ INDI\n1 RESN confidential\n1 NOTE !LIVING since 1990\n");
  const individual_record& person = *db.individuals.first;
  ASSERT_NE(person.living, nullptr);
  EXPECT_EQ(person.living, find_tag_cell(person.groups, TAG_NOTE)->first_item<cross_reference>()->target);
  // One serial for the inline note and none for a generated one.
  EXPECT_EQ(db.structure_serial, 1);
}

}  // namespace
}  // namespace kfo
