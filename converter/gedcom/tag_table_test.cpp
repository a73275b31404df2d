/*
 * Tests the tag lookup, the step from one language's table to another, the contents of the
 * built-in tables and the start-up check. Expectations on found rows often compare addresses,
 * because the same tag stands in every table and only the address tells which table answered.
 * Tables share one order, so an index taken from the English table serves for all of them. The
 * check is tested on copies of the whole set: a test damages a row or two and passes the copy to
 * the functions that take a set, while plain lookups go on reading the built-in tables.
 */
#include "tag_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "bytes.h"
#include "option_store.h"
#include "reporter.h"
#include "tag_table_data.h"

namespace kfo {
namespace {

// These numbers are positions in tag_tables and language_names, so they must keep the order of
// both. English has to stay 0, the table that the check measures the others against, and french
// has to stay 1, where the loops over the other languages begin.
constexpr int english = 0, french = 1, dutch = 2, german = 3, norwegian = 4, italian = 5, swedish = 6, danish = 7,
              finnish = 8;

// Languages are numbered by int, as the option store keeps them.
const char* language_name(int language) { return language_names[static_cast<std::size_t>(language)]; }
// Returns a reference, not a copy, so that the addresses of its rows can be compared with what
// tag_lookup returns.
const tag_table& table_of(int language) { return tag_tables[static_cast<std::size_t>(language)]; }

// The subtraction is valid because an English lookup points into the English table. The index
// holds for the same tag in any built-in table, and in a copy as long as its rows have not been
// moved. An unknown tag fails the test and gives 0 instead of following a null pointer.
std::size_t row_index(std::string_view tag) {
  const tag_entry* row = tag_lookup(tag, english);
  EXPECT_NE(row, nullptr) << tag;
  return row == nullptr ? 0 : static_cast<std::size_t>(row - table_of(english).data());
}

// --- lookup ----------------------------------------------------------------

struct lookup_case {
  const char* tag;
  int language;
  std::int16_t code;  // 0 with name nullptr: not found
  const char* name;
};

TEST(TagLookup, FindsExactTagsInTheGivenLanguage) {
  // The misses surround the hits. BIR and BIRTH catch a comparison that stops at the shorter
  // length, and the empty tag and AAAA sort before the first row, ZZZZ after the last. The tag
  // starting with byte C9 also belongs after the last row, but would land before the first if
  // bytes were compared as signed.
  const lookup_case cases[] = {
      {"BIRT", french, 272, "Naissance"},
      {"BIRT", english, 272, "Birth"},
      {"ABBR", english, 1006, "Abbreviation"},         // first row
      {"XLTR", finnish, 416, "K\xE4\xE4nt\xE4j\xE4"},  // last row
      {"SCHEMA", german, 385, "Schema"},
      {"DIV", norwegian, 302, "Skillsmisse"},
      {"ISA", italian, 335, "\xC8 un"},
      {"birt", english, 0, nullptr},
      {"Birt", french, 0, nullptr},
      {"_UID", english, 0, nullptr},
      {"XYZ", english, 0, nullptr},
      {"", english, 0, nullptr},
      {"BIR", english, 0, nullptr},
      {"BIRTH", english, 0, nullptr},
      {"BIRT ", english, 0, nullptr},
      {"AAAA", english, 0, nullptr},
      {"ZZZZ", english, 0, nullptr},
      {"\xC9VEN", english, 0, nullptr},
  };
  for (const lookup_case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " in table " + std::to_string(c.language));
    const tag_entry* row = tag_lookup(c.tag, c.language);
    if (c.name == nullptr) {
      EXPECT_EQ(row, nullptr);
      continue;
    }
    // Ends the test here on a miss, since the lines below read through the pointer.
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->tag, c.tag);
    EXPECT_EQ(row->code, c.code);
    EXPECT_STREQ(row->name, c.name);
  }
}

TEST(TagLookup, TagWithEmbeddedNulIsNotFound) {
  // The explicit length 6 keeps the NUL and the X in the view. Built from the bare literal, the
  // view would end at the NUL and BIRT would be found.
  EXPECT_EQ(tag_lookup(std::string_view("BIRT\0X", 6), english), nullptr);
}

TEST(TagLookup, SearchesTheTableOfTheCurrentLanguage) {
  const int saved = options().language;
  for (int language = 0; language < language_count; ++language) {
    // The one-argument lookup takes its language from this shared option, so the test has to
    // change the option itself.
    options().language = language;
    // Comparing tags would prove nothing here, as BIRT is in every table; the address shows that
    // the row came from this language's table.
    EXPECT_EQ(tag_lookup("BIRT"), &table_of(language)[row_index("BIRT")]) << language;
  }
  options().language = german;
  ASSERT_NE(tag_lookup("DEAT"), nullptr);
  EXPECT_STREQ(tag_lookup("DEAT")->name, "Tod");
  options().language = saved;
}

// Two tags may share a code, so a code alone does not identify a row. Code that needs the row has
// to keep the tag, the index or the entry itself.
TEST(TagLookup, LegaAndLgteAreDifferentRowsWithOneCode) {
  for (int language = 0; language < language_count; ++language) {
    const tag_entry* lega = tag_lookup("LEGA", language);
    const tag_entry* lgte = tag_lookup("LGTE", language);
    ASSERT_NE(lega, nullptr);
    ASSERT_NE(lgte, nullptr);
    EXPECT_NE(lega, lgte);
    EXPECT_EQ(lega->code, 341);
    EXPECT_EQ(lgte->code, 341);
    // Ties the literal 341 to the constant in tag_codes.h, so the two cannot drift apart
    // unnoticed.
    EXPECT_EQ(lega->code, TAG_LGTE);
  }
}

TEST(TagInLanguage, GivesTheRowWithTheSameIndex) {
  struct translation_case {
    const char* tag;
    int from;
    int to;
    const char* name;
  };
  // LGTE is here because it shares its code with LEGA: a step to the other table by code instead
  // of index could end on the wrong row. ABBR and XLTR are the first and last rows, and the Danish
  // case must give back the very row it started from.
  const translation_case cases[] = {
      {"BIRT", english, french, "Naissance"},          {"BIRT", french, english, "Birth"},
      {"LGTE", norwegian, english, "Legatee"},         {"ABBR", danish, danish, "Forkortelse"},
      {"XLTR", finnish, swedish, "\xD6vers\xE4ttare"},
  };
  for (const translation_case& c : cases) {
    SCOPED_TRACE(c.tag);
    const tag_entry* from = tag_lookup(c.tag, c.from);
    ASSERT_NE(from, nullptr);
    const tag_entry& to = tag_in_language(*from, c.to);
    EXPECT_EQ(&to, tag_lookup(c.tag, c.to));
    EXPECT_STREQ(to.name, c.name);
  }
}

TEST(LanguageNames, AreTheNineLanguagesInTableOrder) {
  const char* expected[] = {"English", "French",  "Dutch",  "German", "Norwegian",
                            "Italian", "Swedish", "Danish", "Finnish"};
  for (int language = 0; language < language_count; ++language)
    EXPECT_STREQ(language_name(language), expected[language]);
}

// --- the tables ------------------------------------------------------------

TEST(TagTables, EveryTableHoldsTheEnglishTagsAndCodesInStrictOrder) {
  // This covers only tags and their order. Codes and names are not part of the fault search, so
  // the loop below checks them row by row.
  EXPECT_EQ(find_tag_table_fault(tag_tables), std::nullopt);
  for (int language = 0; language < language_count; ++language) {
    const tag_table& table = table_of(language);
    for (std::size_t i = 0; i < table.size(); ++i) {
      SCOPED_TRACE(std::string(table[i].tag) + " in table " + std::to_string(language));
      EXPECT_STREQ(table[i].tag, table_of(english)[i].tag);
      EXPECT_EQ(table[i].code, table_of(english)[i].code);
      EXPECT_NE(table[i].name[0], '\0');
      // The first row has no row before it. The strict comparison also rules out a tag that occurs
      // twice, and string_view compares char as unsigned bytes, the order that the search relies
      // on.
      if (i > 0) {
        EXPECT_LT(std::string_view(table[i - 1].tag), std::string_view(table[i].tag));
      }
      // Every row must be reachable by its own tag, which exercises the binary search at each
      // position, both ends included.
      EXPECT_EQ(tag_lookup(table[i].tag, language), &table[i]);
    }
  }
}

TEST(TagTables, CodesFollowTheVocabulary) {
  // A tag listed in either map must have exactly the code given there; a tag in neither must lie
  // in 257 to 416. A new tag with a code outside that range therefore needs an entry here.
  const std::map<std::string, std::int16_t> high_codes = {
      {"OBJE", 1000},
      {"RESN", 1001},
      {"CREM", 1002},
      {"FCOM", 1003},
      {"RESI", 1004},
      {"RIN", 1005},
      {"ABBR", 1006},
      // GEDCOM 7's tags, past the classic vocabulary.
      {"SNOTE", 500},
      {"PHRASE", 501},
  };
  // The pieces of names, addresses, map coordinates and contact details,
  // kept for output programs: codes of their own, clear of both ranges.
  const std::map<std::string, std::int16_t> detail_codes = {
      {"ADR1", 900}, {"ADR2", 901}, {"ADR3", 902}, {"CITY", 903}, {"CTRY", 904}, {"EMAIL", 905},
      {"GIVN", 906}, {"LATI", 907}, {"LONG", 908}, {"MAP", 909},  {"NICK", 910}, {"NPFX", 911},
      {"NSFX", 912}, {"POST", 913}, {"SPFX", 914}, {"STAE", 915}, {"SURN", 916}, {"WWW", 917},
  };
  std::map<std::int16_t, std::string> tag_of_code;
  for (const tag_entry& row : table_of(english)) {
    SCOPED_TRACE(row.tag);
    auto high = high_codes.find(row.tag);
    auto detail = detail_codes.find(row.tag);
    if (high != high_codes.end()) {
      EXPECT_EQ(row.code, high->second);
    } else if (detail != detail_codes.end()) {
      EXPECT_EQ(row.code, detail->second);
    } else {
      EXPECT_GE(row.code, 257);
      EXPECT_LE(row.code, 416);
    }
    // emplace keeps the earlier row when a code comes again, so previous holds the tag that sorts
    // first. That is why the one permitted pair reads LEGA/LGTE and not the other way round.
    auto [previous, fresh] = tag_of_code.emplace(row.code, row.tag);
    if (!fresh) {
      EXPECT_EQ(previous->second + "/" + row.tag, "LEGA/LGTE");
    }
  }
  // 188 rows with one shared code leave 187 codes. The two maps take 9 and 18 rows, so 161 rows
  // share the range 257 to 416; with LEGA and LGTE on one code they need 160 codes, exactly as
  // many as the range holds. No number in it is free for a new tag.
  EXPECT_EQ(tag_of_code.size(), static_cast<std::size_t>(tag_count - 1));
}

TEST(TagTables, TellingRowsAreExactLatin1) {
  struct telling_row {
    const char* tag;
    // English has no column, so a language's name stands at its number minus one: French, 1, is
    // names[0] and Finnish, 8, is names[7].
    const char* names[language_count - 1];  // French ... Finnish
  };
  // Some literals are cut in two because a hex escape takes in every hex digit behind it: F8
  // followed directly by the d of dt would be read as one escape, F8D, too large for a char.
  const telling_row rows[] = {
      {"BIRT",
       {"Naissance", "Geboorte", "Geburt",
        "F\xF8"
        "dt",
        "Nascita",
        "F\xF6"
        "dd",
        "F\xF8"
        "dt",
        "Syntynyt"}},
      {"CHR",
       {"Bapt\xEAme", "Doop", "Taufe", "D\xE5p", "Battesimo", "D\xF6pt",
        "D\xF8"
        "bt",
        "Kastettu"}},
      {"DEAT",
       {"D\xE9"
        "c\xE8s",
        "Overlijden", "Tod",
        "D\xF8"
        "d",
        "Morte",
        "D\xF6"
        "d",
        "D\xF8"
        "d",
        "Kuollut"}},
      {"BURI",
       {"S\xE9pulture", "Begrafenis",
        "Begr\xE4"
        "bnis",
        "Begravelse", "Sepoltura", "Begravd", "Begravet", "Haudattu"}},
      {"MARR", {"Mariage", "Huwelijk", "Heirat", "Ekteskap", "Matrimonio", "\xC4ktenskap", "Viet", "Vihkiminen"}},
      {"DIV", {"Divorce", "Scheiding", "Scheidung", "Skillsmisse", "Divorzio", "Skilsm\xE4ssa", "Skilt", "Avioero"}},
      {"OCCU",
       {"Profession", "Beroep", "Beruf", "Yrke", "Occupazione", "Yrke",
        "Besk\xE6"
        "ftigelse",
        "Ammatti"}},
      {"RESI", {"Domicile", "Woonplaats", "Wohnsitz", "Bopel", "Residenza", "Bostad", "Bop\xE6l", "Asunto"}},
      {"NOTE", {"Note", "Aantekening", "Anmerkung", "Notat", "Nota", "Anteckning", "Bem\xE6rkning", "Lis\xE4tieto"}},
      {"SOUR", {"Source", "Bron", "Quelle", "Kilde", "Sorgente", "K\xE4lla", "Kilde", "L\xE4hde"}},
      {"CONT",
       {"Suite avec retour \xE0 la ligne", "Vervolgregel", "Fortsetzung", "Fortsettelse", "Seguito", "Forts\xE4ttning",
        "Forts\xE6ttelse", "Jatko"}},
      {"HUSB", {"\xC9poux", "Echtgenoot", "Ehemann", "Ektemann", "Sposo", "Make", "\xC6gtemand", "Mies"}},
      {"WIFE", {"\xC9pouse", "Echtgenote", "Ehefrau", "Hustru", "Sposa", "Hustru", "Hustru", "Vaimo"}},
      {"CHIL", {"Enfant", "Kind", "Kind", "Barn", "Figlio", "Barn", "Barn", "Lapsi"}},
      {"ANCI",
       {"Int\xE9r\xEAt pour l'ascendance", "ANCI", "ANCI", "ANCI", "Interesse per gli Ascendenti", "ANCI", "ANCI",
        "ANCI"}},
  };
  for (const telling_row& row : rows) {
    for (int language = french; language < language_count; ++language) {
      SCOPED_TRACE(std::string(row.tag) + " in " + language_name(language));
      const tag_entry* entry = tag_lookup(row.tag, language);
      ASSERT_NE(entry, nullptr);
      // Compares the text byte for byte, so a name left in UTF-8 fails: the circumflex e has to be
      // the single byte EA, not C3 AA.
      EXPECT_EQ(std::string_view(entry->name), std::string_view(row.names[language - 1]));
    }
  }
}

TEST(TagTables, IdentifierTagsAreTheirOwnNames) {
  for (const char* tag : {"AFN", "LCCN", "NAMR", "NAMS", "RFN", "RIN", "SSN"})
    for (int language = 0; language < language_count; ++language)
      EXPECT_STREQ(tag_lookup(tag, language)->name, tag) << tag << " in " << language_name(language);
  // The two interest flags are spelled out only in French and Italian.
  for (const char* tag : {"ANCI", "DESI"})
    for (int language = 0; language < language_count; ++language) {
      bool spelled_out = language == french || language == italian;
      // Tests both directions at once: in French and Italian the name must differ from the tag,
      // and in the other languages it must be the bare tag.
      EXPECT_EQ(std::string_view(tag_lookup(tag, language)->name) == tag, !spelled_out)
          << tag << " in " << language_name(language);
    }
}

// Words that really are the same in English and the other language. Every
// other name must be a translation; an entry no name needs any more fails.
const std::map<std::string, std::set<int>> same_word_as_english = {
    {"Adoption", {french, german}},
    {"Alias", {french, dutch, german, norwegian, italian, swedish, danish, finnish}},
    {"Bar Mitzvah", {italian, danish}},
    {"Caste", {french}},
    {"Cause", {french}},
    {"Classification", {french}},
    {"Confirmation", {french}},
    {"Date", {french}},
    {"Definition", {german, swedish, danish}},
    {"E-mail", {dutch, german, italian, danish}},
    {"File", {italian}},
    {"Film", {french, dutch, german, norwegian, italian, swedish, danish}},
    {"Format", {french, german, norwegian, swedish, danish}},
    {"GEDCOM", {french, dutch, german, norwegian, italian, swedish, danish, finnish}},
    {"Immigration", {french}},
    {"Informant", {dutch, german, norwegian, danish}},
    {"Interviewer", {dutch, german, danish}},
    {"Latitude", {french}},
    {"Longitude", {french}},
    {"Name", {german}},
    {"Object", {dutch}},
    {"Ordination", {french}},
    {"Page", {french}},
    {"Photo", {french}},
    {"Port", {french}},
    {"Publication", {french}},
    {"Religion", {french, swedish}},
    {"Schema", {dutch, german, italian, swedish}},
    {"Signature", {french}},
    {"Status", {dutch, german, norwegian, swedish, danish}},
    {"Temple", {french}},
    {"Text", {german, swedish}},
    {"Type", {french, norwegian, danish}},
    {"Version", {french, german, swedish, danish}},
};

TEST(TagTables, TranslatedNamesAreNotEnglishCopies) {
  // These tags are left out because TellingRowsAreExactLatin1 already fixes their names in every
  // other language. A tag dropped from that test should leave this set too, or its names go
  // unchecked.
  const std::set<std::string> telling = {"BIRT", "CHR",  "DEAT", "BURI", "MARR", "DIV",  "OCCU", "RESI",
                                         "NOTE", "SOUR", "CONT", "HUSB", "WIFE", "CHIL", "ANCI"};
  std::set<std::pair<std::string, int>> allowances_used;
  for (std::size_t i = 0; i < table_of(english).size(); ++i) {
    const tag_entry& english_row = table_of(english)[i];
    if (telling.count(english_row.tag) != 0) continue;
    // An English name equal to its tag, as with SSN, holds no word to translate.
    if (std::string_view(english_row.name) == english_row.tag) continue;
    for (int language = french; language < language_count; ++language) {
      if (!equals_ignoring_case(table_of(language)[i].name, english_row.name)) continue;
      // Allowances go by the English word, not by the tag, so tags with the same English name
      // share one entry.
      auto allowed = same_word_as_english.find(english_row.name);
      bool is_allowed = allowed != same_word_as_english.end() && allowed->second.count(language) != 0;
      EXPECT_TRUE(is_allowed) << english_row.tag << " in " << language_name(language) << " copies \""
                              << english_row.name << "\"";
      // Notes each allowance that a name really needed, as a pair of word and language, for the
      // loop at the end.
      if (is_allowed) allowances_used.emplace(english_row.name, language);
    }
  }
  // The reverse check: each language listed for a word must have been needed by some row.
  // Adoption, for example, requires both its French and its German pair to have been noted above.
  for (const auto& [word, languages] : same_word_as_english)
    for (int language : languages)
      EXPECT_EQ(allowances_used.count({word, language}), 1u)
          << "\"" << word << "\" in " << language_name(language) << " is allowed but no longer used";
}

// --- the start-up check ----------------------------------------------------

struct swap_case {
  // The last two fields are the expected report: the table, and the tag that now stands in the
  // first faulty row, not the tag that belongs there.
  int table;
  const char* first;
  const char* second;
  int fault_table;
  const char* fault_tag;
};

TEST(TagTableCheck, ReportsTheTableAndTagOfASwap) {
  // With BIRT and DEAT swapped in German, the walk passes tables 0 to 2, then meets DEAT in BIRT's
  // row and reports DEAT. LEGA and LGTE have the same code, so that swap is noticed only if tags
  // are compared.
  const swap_case cases[] = {
      {german, "BIRT", "DEAT", german, "DEAT"},
      {finnish, "ABBR", "XLTR", finnish, "XLTR"},
      {french, "ABBR", "ADDR", french, "ADDR"},
      {italian, "LEGA", "LGTE", italian, "LGTE"},
      // Table 0 is its own reference, so only the order test can fire: at
      // the second of two neighbours, whose tag is now the earlier one.
      {english, "ABBR", "ADDR", english, "ABBR"},
  };
  for (const swap_case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + "/" + c.second + " in table " + std::to_string(c.table));
    tag_table_set copy = tag_tables;
    tag_table& swapped = copy[static_cast<std::size_t>(c.table)];
    // Both indices come from the built-in tables, which the swap in the copy does not touch. Whole
    // rows change places, so each tag keeps its code and name.
    std::swap(swapped[row_index(c.first)], swapped[row_index(c.second)]);
    std::optional<tag_table_fault> fault = find_tag_table_fault(copy);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->table, c.fault_table);
    EXPECT_STREQ(fault->tag, c.fault_tag);
  }
}

TEST(TagTableCheck, ReportsATagThatDiffersFromEnglish) {
  tag_table_set copy = tag_tables;
  // In order between BIRT and BLES, so only the comparison with table 0 fails.
  copy[swedish][row_index("BIRT")].tag = "BIRU";
  std::optional<tag_table_fault> fault = find_tag_table_fault(copy);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->table, swedish);
  // The report names the tag found in the damaged table, not the English one expected there.
  EXPECT_STREQ(fault->tag, "BIRU");
}

TEST(TagTableCheck, OrdersBytesAsUnsigned) {
  tag_table_set last_is_high = tag_tables;
  // The change goes into every table, so all still agree with table 0 and only the order test can
  // object. C0 is 192 as an unsigned byte and sorts after every capital letter; as a signed char
  // it would be -64 and sort before them.
  for (tag_table& table : last_is_high) table[tag_count - 1].tag = "\xC0Z";
  EXPECT_EQ(find_tag_table_fault(last_is_high), std::nullopt);
  // The search must use the same byte order as the check, or it would turn the wrong way and miss
  // this row.
  EXPECT_EQ(find_tag(last_is_high[dutch], "\xC0Z"), &last_is_high[dutch][tag_count - 1]);
  EXPECT_EQ(find_tag(last_is_high[dutch], "ABBR"), &last_is_high[dutch][0]);

  // The mirror case: with C0 in the first row, ADDR in the second no longer sorts after it. Table
  // 0 is walked first, so the fault is reported there, at the later row of the pair.
  tag_table_set first_is_high = tag_tables;
  for (tag_table& table : first_is_high) table[0].tag = "\xC0";
  std::optional<tag_table_fault> fault = find_tag_table_fault(first_is_high);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->table, english);
  EXPECT_STREQ(fault->tag, "ADDR");
}

TEST(TagTableCheck, BuiltInTablesPassSilently) {
  std::string console;
  report().capture(&console, nullptr);
  // A fault would end the process inside this call, so returning from it is already part of the
  // result; the empty text then shows that nothing was printed.
  check_tag_tables();
  report().stop_capture();
  EXPECT_EQ(console, "");
}

// EXPECT_EXIT reads its last argument as a regular expression. Each character with a special
// meaning gets a backslash, so the full stop that ends the message matches only a full stop.
std::string literal_pattern(std::string_view text) {
  std::string pattern;
  for (char c : text) {
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

// The DeathTest ending makes googletest run this suite ahead of the others. EXPECT_EXIT runs the
// call in a child process, so the exit does not end the test program, and matches the pattern
// against what the child wrote to stderr.
TEST(TagTableCheckDeathTest, PrintsTheFaultAndExitsWithStatus1) {
  tag_table_set copy = tag_tables;
  // The message counts tables from 0, so German is #3, and it names DEAT because that tag now
  // stands in the earlier of the two rows.
  std::swap(copy[german][row_index("BIRT")], copy[german][row_index("DEAT")]);
  EXPECT_EXIT(check_tag_tables(copy), testing::ExitedWithCode(1),
              literal_pattern("Internal error: GEDCOM tag table #3 out of order at tag 'DEAT'.\n"));
}

}  // namespace
}  // namespace kfo
