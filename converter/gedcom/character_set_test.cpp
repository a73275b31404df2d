// The choice of the input filter by CHARACTER_SET values.
#include <string>

#include "character_set.h"
#include "reader_test_support.h"

namespace kfo {
namespace {

using testing::gedcom_test;

// Runs choose_character_set over a table of values and checks what it leaves behind: the lock, the
// filter in options() and the console text. One parameterized test takes a row at a time, and two
// plain tests cover calls made while the lock is set. All of them count on gedcom_test starting
// each test with a clear lock and no collected output.
struct character_set_case {
  const char* value;
  input_filter_kind filter;
  const char* message;
};

// The two fallbacks differ: UNICODE goes to ansel, an unknown name to plain. Only letter case is
// forgiven, so the trailing space in "ANSI " makes the name unknown.
const character_set_case character_set_cases[] = {
    {"ASCII", input_filter_kind::plain, ""},
    {"ANSI", input_filter_kind::plain, ""},
    {"IBM WINDOWS", input_filter_kind::plain, ""},
    {"ibm windows", input_filter_kind::plain, ""},
    {"ANSEL", input_filter_kind::ansel, ""},
    {"Ansel", input_filter_kind::ansel, ""},
    {"UNICODE", input_filter_kind::ansel, "UNICODE character set not currently supported -- assuming ANSEL\n"},
    {"unicode", input_filter_kind::ansel, "UNICODE character set not currently supported -- assuming ANSEL\n"},
    {"MS-DOS", input_filter_kind::ibm_pc, ""},
    {"IBMPC", input_filter_kind::ibm_pc, ""},
    {"ibmpc", input_filter_kind::ibm_pc, ""},
    {"UTF-8", input_filter_kind::utf8, ""},
    {"utf8", input_filter_kind::utf8, ""},
    {"KOI8-R", input_filter_kind::plain, "Unrecognized character set: 'KOI8-R' -- assuming ANSI\n"},
    {"", input_filter_kind::plain, "Unrecognized character set: '' -- assuming ANSI\n"},
    {"ANSI ", input_filter_kind::plain, "Unrecognized character set: 'ANSI ' -- assuming ANSI\n"},
    {"IBM-PC", input_filter_kind::plain, "Unrecognized character set: 'IBM-PC' -- assuming ANSI\n"},
};

class CharacterSetTest : public gedcom_test, public ::testing::WithParamInterface<character_set_case> {};

TEST_P(CharacterSetTest, FirstChoiceSetsTheLockAndTheFilter) {
  const character_set_case& c = GetParam();
  options().input_filter = input_filter_kind::utf8;  // shows that plain is set, not kept
  // The lock must still be clear here, or the utf8 set above would stay.
  choose_character_set(c.value);
  EXPECT_TRUE(options().character_set_locked);
  EXPECT_EQ(options().input_filter, c.filter);
  EXPECT_EQ(console_, c.message);
  EXPECT_EQ(errors_, "");  // console only
}

INSTANTIATE_TEST_SUITE_P(Table, CharacterSetTest, ::testing::ValuesIn(character_set_cases));

class CharacterSetLockTest : public gedcom_test {};

TEST_F(CharacterSetLockTest, LaterChoicesDoNothingNotEvenPrint) {
  choose_character_set("ANSEL");
  choose_character_set("IBMPC");
  // This value and the next would each print a line if the lock did not stop them.
  choose_character_set("UNICODE");
  choose_character_set("nonsense");
  EXPECT_EQ(options().input_filter, input_filter_kind::ansel);
  EXPECT_EQ(console_, "");
}

TEST_F(CharacterSetLockTest, ASetLockIgnoresEvenTheFirstCall) {
  // Sets the lock without any choice, which shows that the flag alone decides and not a memory of
  // earlier calls.
  options().character_set_locked = true;
  choose_character_set("ANSEL");
  EXPECT_EQ(options().input_filter, input_filter_kind::plain);
}

}  // namespace
}  // namespace kfo
