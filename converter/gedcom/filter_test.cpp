// The character-set input filters and the byte-order marks.
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "byte_source.h"
#include "character_set.h"
#include "code_pages.h"
#include "input_filter.h"
#include "reader_test_support.h"

namespace kfo {
namespace {

using testing::gedcom_test;
using testing::walk_bytes;

// Checks the input filters at two levels. Most tests pass short byte strings through filtered(),
// which starts a new filter on a byte_source and collects what next() delivers; the others read
// whole lines through line_reader, to cover filter changes between lines, bulk copying and block
// borders. The filter, the lock and the code page live in options(), outside the filter object, so
// a test sets them before reading and a choice made by one file is still there for the next one in
// the same test.
class FilterTest : public gedcom_test {};

// Every character the current filter delivers for `bytes`, as one file.
std::string filtered(std::string_view bytes, const character_set_assignment& assign = {}) {
  // The source only views the bytes, so they have to live until the loop below is done.
  byte_source source(bytes);
  input_filter filter;
  // The byte-order-mark check belongs to the start of a file, so it runs once per call and may
  // already set the lock and the filter.
  filter.start_file(source, assign);
  std::string out;
  // The int keeps byte 0xFF, delivered as 255, apart from the end marker; a char could not be
  // relied on for that.
  for (int c = filter.next(source); c != input_filter::end_of_input; c = filter.next(source))
    out += static_cast<char>(c);
  return out;
}

struct filter_case {
  std::string input;
  std::string output;
};

// Each case is a file of its own, but all cases share options(). EXPECT_EQ does not stop the loop,
// so one run reports every case that differs.
void expect_cases(const std::vector<filter_case>& cases) {
  for (const filter_case& c : cases) {
    // Names the input in a failure message, with unprintable bytes in readable form.
    SCOPED_TRACE(::testing::PrintToString(c.input));
    EXPECT_EQ(filtered(c.input), c.output);
  }
}

// A carriage return takes a directly following line feed with it, and nothing else. So "\r\r\n" is
// two line ends, the lone return and then the pair, and "\n\r" is two as well.
TEST_F(FilterTest, LineEndsAreOneLineFeedInEveryFilter) {
  for (input_filter_kind kind :
       {input_filter_kind::plain, input_filter_kind::ibm_pc, input_filter_kind::ansel, input_filter_kind::utf8}) {
    SCOPED_TRACE(static_cast<int>(kind));
    options().input_filter = kind;
    expect_cases({
        {"a\r\nb", "a\nb"},
        {"a\rb", "a\nb"},
        {"a\nb", "a\nb"},
        {"a\r", "a\n"},
        {"a\r\r\n", "a\n\n"},
        {"a\n\r", "a\n\n"},
    });
  }
}

TEST_F(FilterTest, PlainDeliversEveryByteAsItIs) {
  std::string all;
  // A carriage return would come out as a line feed, so it is left out. The string then starts
  // with bytes 0 and 1, which are neither a byte-order mark nor the start of unmarked UTF-16.
  for (int b = 0; b < 256; ++b)
    if (b != '\r') all += static_cast<char>(b);
  EXPECT_EQ(filtered(all), all);
}

// A diacritic stands before its letter, so the filter must look one character ahead before it can
// deliver anything. In "\xE2\xE3" "a" the second diacritic replaces the first and joins the
// letter, giving 0xE2, a circumflex. The literals are split because a hex escape would otherwise
// take a following "a", "b", "c" or "e" as another digit.
TEST_F(FilterTest, AnselCombinationsSpecialsAndDroppedBytes) {
  options().input_filter = input_filter_kind::ansel;
  expect_cases({
      {"\xE2"
       "e",
       "\xE9"},           // acute e
      {"\xE3U", "\xDB"},  // circumflex U
      {"\xE4n", "\xF1"},  // tilde n
      {"\xE2x", "x"},     // no such combination: the diacritic goes
      {"\xE2\xE2"
       "e",
       "\xE9"},  // the first diacritic is dropped
      {"\xE2\xE3"
       "a",
       "\xE2"},              // ... and the second one combines
      {"\xE2\r\nx", "\nx"},  // a diacritic before a line end
      {"\xE2\rx", "\nx"},
      {"\xA6", "OE"},
      {"\xB6", "oe"},
      {"\xA7", ""},  // soft sign vanishes
      {"a\xA7"
       "b",
       "ab"},
      {"\xE1\xB8", "\xEC"},  // grave with dotless i
      {"\xE8\xB8", "\xEF"},
      {"\xE2\xA2", "\xD8"},  // a special character behind a diacritic
      {"\xE2\xA6", "OE"},
      {"\xE8y", "\xFF"},
      {"\xEA"
       "A",
       "\xC5"},
      {"\xF0"
       "c",
       "\xE7"},
      {"\xE5"
       "a",
       "a"},  // a diacritic without combinations
      {"\xE0"
       "a\xFE"
       "b",
       "ab"},
      {"\xE2", ""},  // diacritic at the end of the input
      {"a\xE2", "a"},
      {"\x80\x90\xA0"
       "a",
       "a"},  // 128..160 are skipped
      {"\xD0\xDF\xFF"
       "a",
       "a"},  // as are 208..223 and 255
      {"\xB8", "i"},
      {"\xC0\xC3\xC5\xC6\xCF", "\xB0\xA9\xBF\xA1\xDF"},
      {"\xC7\xC8\xCC", ""},
      {"\x1A", "\x1A"},  // byte 26 is an ordinary byte
      {"abc\x7F", "abc\x7F"},
  });
}

// One input byte can give two characters while next() returns one at a time, so the second has to
// wait for the next call. Two such bytes in a row, "\xB6\xA6", must give "oeOE" with nothing lost
// or swapped, and the line feed must come after the waiting character.
TEST_F(FilterTest, AnselPendingStringRunsOnAcrossCallsAndLines) {
  options().input_filter = input_filter_kind::ansel;
  EXPECT_EQ(walk_bytes("0 HEAD\n1 NOTE \xA6\n1 NOTE \xB6\xA6\n"),
            "1: 0 - HEAD []\n2: 1 - NOTE [OE]\n3: 1 - NOTE [oeOE]\n");
}

struct code_page_case {
  std::int16_t code_page;
  int byte;
  int delivered;
};

TEST_F(FilterTest, IbmPcEdgeCases) {
  options().input_filter = input_filter_kind::ibm_pc;
  // These go through the whole filter. For 850, byte 154 is entry 26 of the upper half, 220 or
  // 0xDC. Byte 225 tells the pages apart: a space in 437, 0xDF in 850 and in the pages that fall
  // back to it.
  const code_page_case cases[] = {
      {850, 130, 0xE9}, {850, 154, 0xDC}, {850, 205, ' '}, {850, 146, 0xC6},  {437, 225, ' '}, {850, 225, 0xDF},
      {863, 148, 0xCB}, {0, 130, 0xE9},   {0, 225, 0xDF},  {1252, 225, 0xDF},  // other pages read as 850
      {437, 26, ' '},   {850, 26, ' '},   {863, 26, ' '},  {850, 20, 182},    {850, 21, 167},  {850, 22, '-'},
      {850, 23, ' '},   {850, 31, ' '},   {850, 127, ' '}, {850, 0, 0},       {850, 9, 9},     {850, 19, 19},
      {850, 32, ' '},   {850, 126, '~'},
  };
  for (const code_page_case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.code_page << " byte " << c.byte);
    // Set for each case before the filter starts, since the rows switch between pages.
    options().dos_code_page = c.code_page;
    EXPECT_EQ(filtered(std::string(1, static_cast<char>(c.byte))), std::string(1, static_cast<char>(c.delivered)));
  }
}

TEST_F(FilterTest, IbmPcExceptionTable) {
  // Each row in the first part is an entry where the exception list overrides the rule. For 863,
  // byte 249 is a space by the rule and 183 by its exception.
  const code_page_case exceptions[] = {
      {863, 141, '='},
      {863, 142, 'A'},
      {863, 145, 'E'},
      {850, 159, 'f'},
      {437, 159, 'f'},
      {863, 159, 'f'},
      {863, 160, '|'},
      {863, 161, '\''},
      {863, 164, ' '},
      {863, 165, ' '},
      {863, 167, ' '},
      {437, 166, 'a'},
      {850, 196, '-'},
      {437, 196, '-'},
      {863, 196, '-'},
      {850, 208, ' '},
      {850, 221, '|'},
      {437, 225, ' '},
      {863, 225, ' '},
      {850, 240, '-'},
      {437, 240, '-'},
      {850, 242, '='},
      {850, 247, ' '},
      {437, 248, ' '},
      {437, 250, ' '},
      {437, 253, ' '},
      {863, 249, 183},
      {850, 255, ' '},
      {437, 255, ' '},
      {863, 255, ' '},
      // The same bytes where the rule holds.
      {850, 141, 0xEC},
      {437, 142, 0xC4},
      {850, 160, 0xE1},
      {437, 166 + 1, 0xBA},
      {850, 166, 0xAA},
      {863, 166, 0xB3},
      {863, 208, ' '},
      {437, 221, ' '},
      {850, 248, 0xB0},
      {850, 250, 0xB7},
      {850, 253, 0xB2},
      {437, 249, ' '},
      {850, 249, 0xA8},
      {863, 240, ' '},
  };
  for (const code_page_case& c : exceptions) {
    SCOPED_TRACE(::testing::Message() << c.code_page << " byte " << c.byte);
    // Reads the table directly, without a filter, so a failure here points to the table or to the
    // page lookup.
    EXPECT_EQ(code_page_for(c.code_page)[static_cast<std::size_t>(c.byte)], c.delivered);
  }
}

// The ranges leave out 20..31 and 127, which the tables replace with other characters.
TEST_F(FilterTest, IbmPcRuleForAsciiBytesHoldsInEveryTable) {
  for (const code_page_table* table : {&code_page_437, &code_page_850, &code_page_863}) {
    for (int b = 0; b < 20; ++b) EXPECT_EQ((*table)[static_cast<std::size_t>(b)], b);
    for (int b = 32; b < 127; ++b) EXPECT_EQ((*table)[static_cast<std::size_t>(b)], b);
  }
}

TEST_F(FilterTest, IbmPcCodePageIsReadAtEveryByte) {
  options().input_filter = input_filter_kind::ibm_pc;
  byte_source source(std::string_view("\xE1\xE1"));
  input_filter filter;
  filter.start_file(source);
  // Set only after start_file, and changed again between two equal bytes. A filter that kept the
  // table it found at the start would give the same character twice.
  options().dos_code_page = 850;
  EXPECT_EQ(filter.next(source), 0xDF);
  options().dos_code_page = 437;
  EXPECT_EQ(filter.next(source), ' ');
}

// A valid sequence gives a Latin-1 byte up to U+00FF and a decimal character reference above it:
// E2 82 AC is 2 * 4096 + 2 * 64 + 44 = 8364. In an invalid one the bytes come out unchanged, and
// those read ahead are decoded afresh: in E2 82 C3 A9 the first two stay, and C3 A9 still becomes
// E9.
TEST_F(FilterTest, Utf8CharactersAndInvalidBytes) {
  options().input_filter = input_filter_kind::utf8;
  expect_cases({
      {"abc", "abc"},
      {"\xC3\xA9", "\xE9"},  // U+00E9
      {"\xC3\xBF", "\xFF"},  // U+00FF, the last Latin-1 character
      {"\xC2\xA0", "\xA0"},
      {"\xC4\x80", "&#256;"},              // U+0100
      {"\xE2\x82\xAC", "&#8364;"},         // euro sign
      {"\xF0\x9F\x98\x80", "&#128512;"},   // a four-byte character
      {"\xF4\x8F\xBF\xBF", "&#1114111;"},  // U+10FFFF
      {"a\xE2\x82\xAC"
       "b",
       "a&#8364;b"},
      {"\x80", "\x80"},  // stray continuation byte
      {"\xBF\xBF", "\xBF\xBF"},
      {"\xC0\x80", "\xC0\x80"},  // overlong forms
      {"\xC1\xBF", "\xC1\xBF"},
      {"\xE0\x80\x80", "\xE0\x80\x80"},
      {"\xF0\x80\x80\x80", "\xF0\x80\x80\x80"},
      {"\xED\xA0\x80", "\xED\xA0\x80"},          // an encoded surrogate
      {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},  // above U+10FFFF
      {"\xF5\x80", "\xF5\x80"},
      {"\xFF", "\xFF"},
      {"\xE2\x82", "\xE2\x82"},  // truncated by the end
      {"\xE2\x82"
       "A",
       "\xE2\x82"
       "A"},  // truncated by ASCII
      {"\xF0\x9F\x98"
       "A",
       "\xF0\x9F\x98"
       "A"},
      {"\xE2\x82\xC3\xA9", "\xE2\x82\xE9"},  // truncated by another character
      {"\xC3\r\n", "\xC3\n"},                // truncated by a line end
      {"\xE9t\xE9", "\xE9t\xE9"},            // Latin-1 text read as UTF-8 stays itself
  });
}

// The mark acts like a first choice: it sets the lock as well as the filter, so a later
// CHARACTER_SET value or CHAR line would have no effect.
TEST_F(FilterTest, Utf8BomIsSkippedAndChoosesUtf8WhileNothingIsChosen) {
  EXPECT_EQ(filtered("\xEF\xBB\xBF\xC3\xA9"), "\xE9");
  EXPECT_TRUE(options().character_set_locked);
  EXPECT_EQ(options().input_filter, input_filter_kind::utf8);
  EXPECT_EQ(console_, "");
}

TEST_F(FilterTest, Utf8BomGoesThroughTheAssignmentHookWhenThereIsOne) {
  std::vector<std::string> assigned;
  // The hook records the value and also passes it on, because the test expects the utf8 filter to
  // be set afterwards.
  const character_set_assignment assign = [&](std::string_view value) {
    assigned.emplace_back(value);
    choose_character_set(value);
  };
  EXPECT_EQ(filtered("\xEF\xBB\xBF"
                     "a",
                     assign),
            "a");
  // Comparing the whole vector also proves that the hook ran exactly once.
  EXPECT_EQ(assigned, std::vector<std::string>{"UTF-8"});
  EXPECT_EQ(options().input_filter, input_filter_kind::utf8);
}

// The mark's three bytes are dropped even when the choice is already locked. The bytes behind it
// then go through the chosen filter, so E2 and "e" combine as ANSEL.
TEST_F(FilterTest, Utf8BomAfterAChoiceIsSkippedAndChangesNothing) {
  choose_character_set("ANSEL");
  EXPECT_EQ(filtered("\xEF\xBB\xBF\xE2"
                     "e"),
            "\xE9");
  EXPECT_EQ(options().input_filter, input_filter_kind::ansel);
  choose_character_set("ANSI");  // locked: no effect
  // With the lock set, the filter can only be changed by writing the option directly. C3 A9 then
  // stays two bytes, which shows that the mark did not bring utf8 back.
  options().input_filter = input_filter_kind::plain;
  EXPECT_EQ(filtered("\xEF\xBB\xBF\xC3\xA9"), "\xC3\xA9");
}

// The check has to read ahead to recognise a mark, so on a mismatch it must give back every byte
// it took, also when the input ends in the middle.
TEST_F(FilterTest, IncompleteOrLateByteOrderMarksAreOrdinaryBytes) {
  expect_cases({
      {"\xEF\xBB"
       "A",
       "\xEF\xBB"
       "A"},
      {"\xEF"
       "A",
       "\xEF"
       "A"},
      {"\xEF", "\xEF"},
      {"\xEF\xBB", "\xEF\xBB"},
      {"A\xEF\xBB\xBF", "A\xEF\xBB\xBF"},
      {"\xFF"
       "A",
       "\xFF"
       "A"},
      {"\xFE", "\xFE"},
      {"\xFF\xFF", "\xFF\xFF"},
      {"\xFE\xFE", "\xFE\xFE"},
      {"A\xFF\xFE", "A\xFF\xFE"},
  });
  // None of the inputs above may count as a choice.
  EXPECT_FALSE(options().character_set_locked);
}

// Builds a UTF-16 file, mark first, from 16-bit units. A character above U+FFFF must be passed as
// its two surrogates: 0xD83D, 0xDE00 stands for 0x10000 + 0x3D * 1024 + 0x200 = 128512.
std::string utf16(bool little_endian, std::initializer_list<int> units) {
  std::string out = little_endian ? "\xFF\xFE" : "\xFE\xFF";
  for (int unit : units) {
    // For 0x20AC, low is 0xAC and high is 0x20; the byte order only decides which goes first.
    char low = static_cast<char>(unit & 0xFF);
    char high = static_cast<char>(unit >> 8);
    if (little_endian) {
      out += low;
      out += high;
    } else {
      out += high;
      out += low;
    }
  }
  return out;
}

// Decoded text must bypass the chosen filter's conversion: unit 0xE2 is not taken for an ANSEL
// diacritic, and 0x1A does not become a space as it would in the IBM PC filter. The line-end rule
// still applies. After an unpaired high surrogate the unit behind it is kept, so the "A" follows
// the replacement character 65533.
TEST_F(FilterTest, Utf16WithEitherByteOrderWhateverFilterIsChosen) {
  for (bool little_endian : {true, false}) {
    for (input_filter_kind kind : {input_filter_kind::plain, input_filter_kind::ansel, input_filter_kind::ibm_pc}) {
      SCOPED_TRACE(::testing::Message() << little_endian << " " << static_cast<int>(kind));
      options().input_filter = kind;
      expect_cases({
          {utf16(little_endian, {'0', ' ', 'H', 0xE9, '\r', '\n', '1'}), "0 H\xE9\n1"},
          {utf16(little_endian, {0xD83D, 0xDE00}), "&#128512;"},  // a surrogate pair
          {utf16(little_endian, {0x20AC, 0x0100}), "&#8364;&#256;"},
          {utf16(little_endian, {0xD83D, 'A'}), "&#65533;A"},  // unpaired high surrogate
          {utf16(little_endian, {0xD83D}), "&#65533;"},
          {utf16(little_endian, {0xDE00, 'A'}), "&#65533;A"},  // lone low surrogate
          {utf16(little_endian, {'a', '\r', 'b', '\r'}), "a\nb\n"},
          {utf16(little_endian, {0x1A, 0xE2}), "\x1A\xE2"},
          {utf16(little_endian, {'a'}) + "x", "a&#65533;"},  // an odd byte at the end
          {utf16(little_endian, {}), ""},
      });
      // UTF-16 is a property of the file being read, so the options stay as they were, unlike with
      // a UTF-8 mark.
      EXPECT_FALSE(options().character_set_locked);
      EXPECT_EQ(options().input_filter, kind);
    }
  }
}

TEST_F(FilterTest, Utf16WithoutAMarkIsKnownByItsFirstLevelDigit) {
  for (bool little_endian : {true, false}) {
    SCOPED_TRACE(little_endian);
    const std::string marked = utf16(little_endian, {'0', ' ', 'H', 0xE9, '\n'});
    // Dropping the first two bytes removes the mark. What is left starts with "0" and a zero byte,
    // or with the same two in reverse order, and this alone must reveal both UTF-16 and its byte
    // order.
    expect_cases({
        {marked.substr(2), "0 H\xE9\n"},
        // a zero byte behind any other first byte is no sign of UTF-16
        {std::string("1\0", 2), std::string("1\0", 2)},
    });
  }
}

TEST_F(FilterTest, Utf16AppliesToItsOwnFileOnly) {
  line_reader reader;
  // Kept in a named string because the source below only views it.
  const std::string first_file = utf16(true, {'0', ' ', 'N', 'O', 'T', 'E', ' ', 0x263A, '\n'});
  byte_source first(first_file);
  reader.reset(first, "a.ged");
  EXPECT_EQ(testing::walk(reader), "1: 0 - NOTE [&#9786;]\n");
  // The same reader goes on with a byte file. If the UTF-16 state outlived reset, these bytes
  // would be paired into units; instead C3 and A9 arrive one by one through the plain filter.
  byte_source second(std::string_view("0 NOTE \xC3\xA9\n"));
  reader.reset(second, "b.ged");
  EXPECT_EQ(testing::walk(reader), "1: 0 - NOTE [\xC3\xA9]\n");
}

// The CHAR line of a header chooses the filter from the next line on, as
// the header builder does it: right after receiving the line.
std::string walk_choosing_at_char(std::string_view bytes) {
  byte_source source(bytes);
  line_reader reader;
  reader.reset(source, "t.ged");
  std::string out;
  // The result is used without a null check, so the input must hold at least one record.
  const gedcom_node* head = reader.next_sibling();
  out += testing::describe(*head);
  for (const gedcom_node* line = reader.first_child(); line != nullptr; line = reader.next_sibling()) {
    out += testing::describe(*line);
    // The choice must come before the loop asks for the next line, because that line is to be read
    // with the new filter. The tag pointer can be null, so it is tested before its code.
    if (line->tag != nullptr && line->tag->code == TAG_CHAR) choose_character_set(std::string(line->value));
  }
  return out;
}

TEST_F(FilterTest, CharAnselConvertsTheLinesAfterTheCharLine) {
  EXPECT_EQ(walk_choosing_at_char("0 HEAD\n1 SOUR \xE2"
                                  "e\n1 CHAR ANSEL\n1 NOTE \xE2"
                                  "e\n"),
            "1: 0 - HEAD []\n2: 1 - SOUR [\xE2"
            "e]\n3: 1 - CHAR [ANSEL]\n4: 1 - NOTE [\xE9]\n");
}

TEST_F(FilterTest, AnEarlierChoiceKeepsThePlainFilterForTheWholeFile) {
  // Sets the lock before the file is opened, so the CHAR line is still read and described but its
  // choice is ignored.
  choose_character_set("ANSI");
  EXPECT_EQ(walk_choosing_at_char("0 HEAD\n1 CHAR ANSEL\n1 NOTE \xE2"
                                  "e\n"),
            "1: 0 - HEAD []\n2: 1 - CHAR [ANSEL]\n3: 1 - NOTE [\xE2"
            "e]\n");
}

}  // namespace
}  // namespace kfo

namespace kfo {
namespace {

// The reader copies runs of unchanged bytes in bulk; what it reads must be
// exactly what the filter delivers byte by byte. Reading the filter's own
// output with the plain filter (it holds no carriage returns) gives the
// byte-by-byte lines to compare with.
std::string walk_file(const std::string& bytes) {
  std::FILE* stream = std::tmpfile();
  EXPECT_NE(stream, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
  // Moves back to the start; C also requires a repositioning or flush between writing to a stream
  // and reading from it.
  std::rewind(stream);
  byte_source source(stream);
  line_reader reader;
  reader.reset(source, "t.ged");
  std::string out = testing::walk(reader);
  // The source does not own the stream and reads from it during the walk, so it is closed here,
  // once the walk is done.
  std::fclose(stream);
  return out;
}

TEST_F(FilterTest, BulkCopyingReadsWhatTheFilterDeliversByteByByte) {
  // A fixed seed makes a failure repeatable with the same standard library. The generator is not
  // restarted in the loops, so every combination gets different text.
  std::mt19937 random(7);
  // Characters listed more than once are drawn more often, which makes line ends frequent. The
  // bytes are drawn singly, so diacritics and UTF-8 sequences turn up whole, cut short and out of
  // order.
  const std::string alphabet =
      "0 1 2 3 @@ NAME NOTE \r\n\r\n\n\n\r "
      "xy\xE2\xE8\xA6\xA7\xB8\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x14\x15\x7F\xFF\x81\xE1";
  // Both bounds are included, hence the size minus one.
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (input_filter_kind kind :
       {input_filter_kind::ibm_pc, input_filter_kind::ansel, input_filter_kind::utf8, input_filter_kind::plain}) {
    for (std::int16_t code_page : {std::int16_t{850}, std::int16_t{437}, std::int16_t{863}}) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(kind) << " " << code_page);
      options().dos_code_page = code_page;
      // Large enough to cross the source's 256 KiB blocks in a file.
      std::string input = "0 HEAD\n";
      while (input.size() < 600 * 1024) input += alphabet[pick(random)];
      options().input_filter = kind;
      std::string by_byte = filtered(input);
      std::string bulk_memory = walk_bytes(input);
      std::string bulk_file = walk_file(input);
      // The text in by_byte is already converted, so it must be read with plain; the filter under
      // test would convert it a second time.
      options().input_filter = input_filter_kind::plain;
      std::string expected = walk_bytes(by_byte);
      EXPECT_EQ(bulk_memory, expected);
      EXPECT_EQ(bulk_file, expected);
      // Drops the messages of these walks, so they do not pile up over the twelve combinations.
      console_.clear();
      errors_.clear();
    }
  }
}

// Puts the first byte of a pair at the very end of one block and its partner at the start of the
// next, so the filter's look-ahead has to go through a refill.
TEST_F(FilterTest, LineEndAndDiacriticSplitAcrossBlocksOfAFile) {
  const std::size_t block = 256 * 1024;
  for (input_filter_kind kind : {input_filter_kind::plain, input_filter_kind::ansel, input_filter_kind::ibm_pc}) {
    SCOPED_TRACE(static_cast<int>(kind));
    options().input_filter = kind;
    std::string first = "0 NOTE ";
    // The text before is 7 bytes, so adding block - 8 makes block - 1 in all. The carriage return
    // then takes the last place of the first block, and the line feed opens the second.
    first += std::string(block - first.size() - 1, 'x');
    EXPECT_EQ(walk_file(first + "\r\n0 TRLR\n"), "1: 0 - NOTE [" + first.substr(7) + "]\n2: 0 - TRLR []\n");
  }
  options().input_filter = input_filter_kind::ansel;
  std::string line = "0 NOTE ";
  line += std::string(block - line.size() - 1, 'x');
  // The diacritic is now the last byte of the block, and its letter arrives with the next one.
  EXPECT_EQ(walk_file(line + "\xE2"
                             "e\n"),
            "1: 0 - NOTE [" + line.substr(7) + "\xE9]\n");
}

}  // namespace
}  // namespace kfo
