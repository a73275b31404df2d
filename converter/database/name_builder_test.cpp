/*
 * Reads persons with a single NAME line and checks how the surname is cut out by its slashes,
 * where it lies in the full name and when it is capitalised. A last test checks by dump what is
 * kept from the lines below NAME.
 */
#include <string>

#include "database_fixture.h"

namespace kfo {
namespace {

struct name_case {
  const char* test_name;
  std::string value;
  bool upper_case_surnames;
  std::string full_name;
  // Byte offsets into full_name, the end exclusive: "John /Smith/" has its slashes at 5 and 11, so
  // the surname runs from 6 to 11.
  int surname_start;
  int surname_end;
  std::string surname;
};

// An unclosed slash is opening and last slash at once, so the end falls before the start and the
// surname is empty: "John /Smith" gives 6 and 5. In the last row the slashes lie beyond 32767, so
// both positions stay 0 and nothing is capitalised.
const name_case name_cases[] = {
    {"surname_between_slashes", "John /Smith/", true, "John  SMITH ", 6, 11, "SMITH"},
    {"surname_first", "/Smith/ Jr", true, " SMITH  Jr", 1, 6, "SMITH"},
    {"no_slash", "Mary Ann", true, "Mary Ann", 0, 0, ""},
    {"one_slash", "John /Smith", true, "John  Smith", 6, 5, ""},
    {"last_surname_wins", "/a/ b /c/", true, " a  b  C ", 7, 8, "C"},
    {"three_slashes", "a /b/ c /d", true, "a  b  c  d", 9, 8, ""},
    {"empty_surname", "Anna //", true, "Anna   ", 6, 6, ""},
    {"empty_value", "", true, "", 0, 0, ""},
    {"case_kept_without_upper_case_surnames", "John /Smith/", false, "John  Smith ", 6, 11, "Smith"},
    // Accented small letters 224..254 become capitals, except the division
    // sign 247; sharp s 223 and y diaeresis 255 stay.
    {"latin1_capitals", "Jos\xE9 /\xE0\xE9\xFC\xFE\xF7\xDF\xFF/", true, "Jos\xE9  \xC0\xC9\xDC\xDE\xF7\xDF\xFF ", 6, 13,
     "\xC0\xC9\xDC\xDE\xF7\xDF\xFF"},
    {"surname_past_16_bit_positions", std::string(40000, 'x') + " /Smith/", true, std::string(40000, 'x') + "  Smith ",
     0, 0, ""},
};

void PrintTo(const name_case& c, std::ostream* out) { *out << c.test_name; }

class NameBuilder : public DatabaseTest, public ::testing::WithParamInterface<name_case> {};

TEST_P(NameBuilder, FindsTheSurname) {
  const name_case& c = GetParam();
  // Must precede the read, since the capitals are made while the NAME line is built.
  options().upper_case_surnames = c.upper_case_surnames ? 1 : 0;
  read("0 @I1@ INDI\n1 NAME " + c.value + "\n");
  const name_structure* name = db.individuals.first->primary_name;
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(std::string(name->full_name), c.full_name);
  EXPECT_EQ(name->surname_start, c.surname_start);
  EXPECT_EQ(name->surname_end, c.surname_end);
  EXPECT_EQ(std::string(name->surname), c.surname);
}

INSTANTIATE_TEST_SUITE_P(Cases, NameBuilder, ::testing::ValuesIn(name_cases),
                         [](const auto& test_case) { return std::string(test_case.param.test_name); });

// The note and the citation take serials 1 and 2, the name pieces take none, and the unknown _AKA
// is dropped.
TEST_F(DatabaseTest, NameNotesCitationsAndPiecesHangFromTheName) {
  EXPECT_EQ(build("0 @I1@ INDI\n1 NAME A /B/\n2 NOTE n\n2 SOUR s\n2 GIVN A\n2 SURN B\n2 NICK Al\n2 _AKA x\n"),
            R"(counts individuals=1 families=0 sources=0 notes=0 serial=2
individual "I1"
  names:
    name "A  B " surname 3..4 "B" primary
      NOTE:
        item: link note -> inline note 1
          TEXT:
            text - "n"
      SOUR:
        citation 2
          description - "s"
      GIVN:
        value GIVN "A"
      SURN:
        value SURN "B"
      NICK:
        value NICK "Al"
)");
}

}  // namespace
}  // namespace kfo
