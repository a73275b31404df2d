/*
 * Checks how page and file names are built, from number to finished file name. A series and number
 * give a fixed pattern, a record gives its escaped identifier or a fallback, and a name is then
 * put into the file name template. That template is not an argument: page_file_name reads it from
 * the shared options(), so those tests set it before each call. Each table row is one case, and a
 * failed EXPECT does not stop the rows after it.
 */
#include "page_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "index_test_people.h"
#include "option_store.h"

namespace kfo {
namespace {

using index_fixtures::option_guard;

struct series_case {
  page_series series;
  std::int32_t number;
  const char* expected;
};

TEST(SeriesName, PrintsTheFixedPatternsWithCWidths) {
  // The width is a minimum, so a number is never cut: 2147483647, the largest std::int32_t, keeps
  // its ten digits in a field of seven.
  const series_case cases[] = {
      {page_series::directory, 3, "d0003"},       {page_series::directory, 12345, "d12345"},  // more digits when larger
      {page_series::directory, -1, "d-001"},  // the sign counts in the width
      {page_series::individual, 371, "g0000371"}, {page_series::individual, -66, "g-000066"},
      {page_series::family, 42, "f0000042"},      {page_series::family, 2147483647, "f2147483647"},
      {page_series::index, 7, "ind0007"},         {page_series::index, 40000, "ind40000"},  // node numbers past 16 bits
      {page_series::surname, 3, "sur0003"},       {page_series::source, 0, "sou0000"},
      {page_series::note, 10000, "not10000"},
  };
  for (const series_case& c : cases) EXPECT_EQ(series_name(c.series, c.number), c.expected) << c.expected;
}

struct identifier_case {
  const char* identifier;
  const char* expected;
};

TEST(IdentifierPageName, KeepsPlainIdentifiersAndEscapesEveryOtherByte) {
  // An escape is "~" and the byte's two uppercase hex digits: "/" is 0x2F, so "a/b" gives "a~2Fb".
  // The row from \x80 up fails if a signed char is widened before it is printed.
  const identifier_case cases[] = {
      {"I12", "I12"},
      {"F3", "F3"},
      {"a-b_C9", "a-b_C9"},
      {"../x", "~2E~2E~2Fx"},
      {"a/b", "a~2Fb"},
      {"a\\b", "a~5Cb"},
      {"a b", "a~20b"},
      {"..", "~2E~2E"},
      {"\x01\x1F\x7F", "~01~1F~7F"},
      {"\x80\xE9\xFF", "~80~E9~FF"},
      {"~41", "~7E41"},  // "~" is escaped too, so "~41" and "A" stay apart
      {"A", "A"},
      {"", ""},
  };
  for (const identifier_case& c : cases) EXPECT_EQ(identifier_page_name(c.identifier), c.expected) << c.identifier;
  EXPECT_EQ(identifier_page_name(nullptr), "");
}

TEST(RecordPageName, UsesTheIdentifierOrElseKindAndSerial) {
  // Serial 5 leaves no trace in the name while there is an identifier.
  EXPECT_EQ(record_page_name("I12", page_series::individual, 5), "I12");
  EXPECT_EQ(record_page_name("a/b", page_series::family, 5), "a~2Fb");
  EXPECT_EQ(record_page_name(nullptr, page_series::individual, 7), "~I7");
  EXPECT_EQ(record_page_name("", page_series::family, 7), "~F7");
  // An identifier that spells the same text is escaped, so the two differ.
  EXPECT_EQ(record_page_name("~I7", page_series::individual, 1), "~7EI7");
}

struct template_case {
  // Without a value it stands for a null template, which differs from an empty one: "" gives an
  // empty file name.
  std::optional<std::string> pattern;
  const char* name;
  const char* expected;
};

TEST(PageFileName, FillsTheFirstPercentSOfTheTemplate) {
  option_guard guard;
  const template_case cases[] = {
      {"%s.htm", "g0000000", "g0000000.htm"},
      {"%s.html", "g0000000", "g0000000.html"},
      {"pre_%s.htm", "sources", "pre_sources.htm"},
      {"%s-%s.htm", "x", "x-%s.htm"},      // only the first %s is replaced
      {"100%_%s.htm", "x", "100%_x.htm"},  // other % are copied
      {"%d%s", "x", "%dx"},
      {"%%s.htm", "x", "%x.htm"},            // the first "%s" wherever it starts
      {"page.htm", "g0000000", "page.htm"},  // no %s: the name is not added
      {"", "x", ""},
      {std::nullopt, "persons", "persons"},  // a null template is "%s"
  };
  for (const template_case& c : cases) {
    options().filename_template = c.pattern;
    // The last row has no pattern, so it must not be dereferenced for the message.
    EXPECT_EQ(page_file_name(c.name), c.expected) << c.pattern.value_or("(null)");
  }
}

TEST(PageFileName, NeverLeavesTheCurrentDirectory) {
  option_guard guard;
  // Escaping covers the filled-in result, template text included: "../%s.htm" becomes
  // "../persons.htm", then "..~2Fpersons.htm". Dots are escaped only where the whole result is "."
  // or "..".
  const template_case cases[] = {
      {"../%s.htm", "persons", "..~2Fpersons.htm"},
      {"/tmp/%s", "x", "~2Ftmp~2Fx"},
      {"a\\..\\%s", "x", "a~5C..~5Cx"},
      {"%s", "..", "~2E~2E"},
      {"%s", ".", "~2E"},
      {"..", "x", "~2E~2E"},
      {"%s", "../../etc/passwd", "..~2F..~2Fetc~2Fpasswd"},
      {"%s.htm", "a\nb", "a~0Ab.htm"},
      {"%s...", "", "..."},  // dots that are no path step stay
  };
  for (const template_case& c : cases) {
    options().filename_template = c.pattern;
    const std::string name = page_file_name(c.name);
    EXPECT_EQ(name, c.expected) << *c.pattern << " with " << c.name;
    // Holds for every row whatever its expected text, so a wrongly written row cannot let a
    // separator through.
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_EQ(name.find('\\'), std::string::npos);
  }
}

}  // namespace
}  // namespace kfo
