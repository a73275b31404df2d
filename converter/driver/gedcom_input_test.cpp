// Reading ahead must not be told from reading in turn: for each set of
// files, the database, the console, the error file and the line counts of
// both ways are compared.
#include "gedcom_input.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "database_dump.h"
#include "option_store.h"
#include "reporter.h"
#include "xref_table.h"
#include "zip_test_support.h"

namespace kfo {
namespace {

// Where a fixture file comes from.
enum class origin { text, disk, gedzip };

// A disk file with empty `bytes` is never created, which is how a case names a file that cannot be
// opened. Entries that leave `from` out are read from memory.
struct fixture_file {
  std::string name;
  std::string bytes;
  origin from = origin::text;
};

// The files are read in this order into one database, so a record may link to one in another file
// of the case, and an ID used twice is a duplicate even across files.
struct reading_case {
  const char* name;
  std::vector<fixture_file> files;
  // Shows that the files reach the path the case is about: a piece of the
  // dump, or of the console when it begins with "console:".
  const char* shows;
};

// Puts a zero byte after each character, behind the little-endian byte order mark: "0" becomes 30
// 00. This is right only for ASCII input, as a byte of a UTF-8 sequence would become a character
// of its own.
std::string utf16_little_endian(std::string_view ascii) {
  std::string out = "\xFF\xFE";
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

// Many records, with a rejected line, a level jump and a continued note
// here and there: several batches of the thread that reads ahead, and the
// progress messages between them.
std::string many_records(int count) {
  // Each person takes at least six lines, so 12000 persons give over 72000 lines, well past the
  // 12000 lines whose progress message the case looks for.
  std::string text = "0 HEAD\n1 CHAR ASCII\n";
  for (int i = 1; i <= count; ++i) {
    std::string id = std::to_string(i);
    text += "0 @I" + id + "@ INDI\n1 NAME Person" + id + " /Family" + std::to_string(i % 97) + "/\n";
    // The day stays within 1 to 28 and the year within 1700 to 1999, so every date is a real one.
    text += "1 BIRT\n2 DATE " + std::to_string(1 + i % 28) + " MAR " + std::to_string(1700 + i % 300) + "\n";
    // Persons 2 and 3 both name family 2, but the family loop below makes only person 3 its
    // husband, so links that the other side doesn't return occur throughout.
    text += "2 PLAC Town" + std::to_string(i % 50) + "\n1 FAMS @F" + std::to_string(i / 2 + 1) + "@\n";
    if (i % 397 == 0) text += "bad line " + id + "\n";
    // The line before is at level 1 here, so level 3 skips a level.
    if (i % 613 == 0) text += "3 DEEP jump\n";
    if (i % 211 == 0) text += "1 NOTE first part\n2 CONC  joined\n2 CONT second line\n";
  }
  // Runs to the highest family a person names, count / 2 + 1. With 12000 persons, family 6001 has
  // husband I12001 and child I12003, neither of which has a record: the end of the file also
  // exercises dangling links.
  for (int f = 1; f <= count / 2 + 1; ++f)
    text += "0 @F" + std::to_string(f) + "@ FAM\n1 HUSB @I" + std::to_string(2 * f - 1) + "@\n1 CHIL @I" +
            std::to_string(2 * f + 1) + "@\n";
  return text + "0 TRLR\n";
}

// Literals are split after an escape such as \xE2 where a hex digit follows, since "\xE2e" would
// be taken as one escape. In `shows`, a doubled backslash stands for a backslash in the dump,
// which spells such characters out: the ANSEL bytes E2 65 in the name "Ren" are expected as the
// text \xE9.
const reading_case reading_cases[] = {
    {"several_files_with_faults",
     {{"a.ged",
       "0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n1 NAME Ann /Ash/\n1 FAMS @F1@\n1 NOTE one\n2 CONC two\n2 CONT three\n"
       "0 @I1@ INDI\n1 NAME Duplicate\n0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I9@\n1 WIFE @F1@\n1 CHIL I2\n"
       "x no level\n1\n0 @broken INDI\n0 @I3@\n2 jump\n0 TRLR\n"},
      {"b.ged", "0 HEAD\n0 @I2@ INDI\n1 FAMC @F1@\n1 NAME Bo /Birch/\n1 SOUR @S1@\n0 @S1@ SOUR\n1 TITL T\n0 TRLR\n"},
      {"missing.ged", "", origin::disk},
      {"c.ged", "0 @N1@ NOTE shared\n1 CONT more\n0 @I4@ INDI\n1 NOTE @N1@\n1 ASSO @I2@\n"}},
     "console:Multiply defined cross-reference ID: I1\n"},
    {"line_ends_and_blank_lines",
     {{"cr.ged", "0 HEAD\r1 CHAR ASCII\r0 @I1@ INDI\r1 NAME Cee /Arr/\r\r   \r1 BIRT\r2 DATE 1900\r0 TRLR"},
      {"crlf.ged", "0 HEAD\r\n0 @I2@ INDI\r\n1 NAME Crlf /Line/\r\n1 DEAT Y\r\n0 TRLR\r\n"},
      {"no_end.ged", "0 @I3@ INDI\n1 NAME Last /Line/"}},
     "Last  LINE "},
    {"character_sets_chosen_by_the_header",
     {{"ansel.ged",
       "0 HEAD\n1 CHAR ANSEL\n0 @I1@ INDI\n1 NAME Ren\xE2"
       "e /Caf\xE2"
       "e/\n1 NOTE \xA5\xB2\n0 TRLR\n"},
      {"later.ged",
       "0 HEAD\n1 CHAR IBMPC\n0 @I2@ INDI\n1 NAME Second /\xE2"
       "e/\n0 TRLR\n"}},
     "Ren\\xE9  CAF\\xC9 "},
    {"a_second_header_chooses_the_character_set_in_mid_file",
     {{"two_heads.ged",
       "0 HEAD\n0 @I1@ INDI\n1 NAME Before /Caf\xE9/\n0 HEAD\n1 CHAR ANSEL\n0 @I2@ INDI\n1 NAME After /Caf\xE2"
       "e/\n"
       "0 TRLR\n"}},
     "After  CAF\\xC9 "},
    {"ibm_pc_code_page",
     {{"dos.ged", "0 HEAD\n1 CHAR IBMPC\n0 @I1@ INDI\n1 NAME M\x81ller /K\x94nig/\n1 BIRT\n2 PLAC Z\x81rich\n"}},
     "M\\xFCller"},
    {"utf16_and_utf8_marks",
     {{"wide.ged", utf16_little_endian("0 HEAD\n1 CHAR UNICODE\n0 @I1@ INDI\n1 NAME Wide /Chars/\n0 TRLR\n")},
      {"bom.ged",
       "\xEF\xBB\xBF"
       "0 HEAD\n0 @I2@ INDI\n1 NAME Z\xC3\xBC"
       "rich /\xE2\x82\xAC/\n0 TRLR\n"}},
     "Wide  CHARS "},
    {"gedcom7_rules_switch_at_the_header",
     {{"seven.ged",
       "0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 NAME Seven /Ut\xC3\xA9/\n1 NOTE @@at start and a@@b\n"
       "1 FAMS @VOID@\n0 @N1@ SNOTE shared\n0 TRLR\n"},
      {"five.ged", "0 HEAD\n0 @I2@ INDI\n1 NOTE mail me@@home\n0 TRLR\n"},
      {"seven_in_mid_file.ged",
       "0 HEAD\n0 @I3@ INDI\n1 NOTE a@@b\n0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I4@ INDI\n1 NOTE a@@b\n1 NAME \xC3\xA9 //\n"}},
     "a@@b"},
    {"files_on_disk_and_in_an_archive",
     {{"disk.ged",
       "0 HEAD\n1 CHAR ANSEL\n0 @I1@ INDI\n1 NAME Disk /\xE2"
       "e/\n1 FAMS @F1@\n",
       origin::disk},
      {"family.gdz", "0 HEAD\n0 @F1@ FAM\n1 HUSB @I1@\n1 OBJE\n2 FILE media/a.jpg\n0 TRLR\n", origin::gedzip}},
     "Disk  \\xC9 "},
    {"many_records",
     {{"many.ged", many_records(12000)}, {"again.ged", many_records(300), origin::disk}},
     "console:Read 12000 GEDCOM lines\n"},
    {"no_lines_at_all", {{"empty.ged", ""}, {"blank.ged", "\n\n  \n"}}, "console:Reading GEDCOM data\n"},
};

class ReadAhead : public ::testing::TestWithParam<reading_case> {
 protected:
  void SetUp() override {
    // The process ID keeps test processes running at the same time out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("kfo_read_ahead_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Holds copies of all that is compared, because the database is gone when `read` returns.
  struct outcome {
    std::string dump;
    std::string console;
    std::string error_file;
    std::int32_t lines_read = 0;
    std::int32_t valid_lines = 0;
  };

  // Does one complete reading with a new database. Both calls within a test use the same folder
  // and so the same paths, otherwise messages that quote a file name would differ between them.
  outcome read(line_parsing parsing) {
    std::vector<gedcom_file> files;
    for (const fixture_file& file : GetParam().files) {
      std::string path = (dir_ / file.name).string();
      if (file.from == origin::text) {
        // The view points into the test parameter, which outlives the reading.
        files.push_back({file.name, std::string_view(file.bytes)});
        continue;
      }
      if (file.from == origin::gedzip) {
        EXPECT_TRUE(testing_support::write_zip(path, {{"gedcom.ged", file.bytes}}));
      } else if (!file.bytes.empty()) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the file is read.
        std::ofstream(path, std::ios::binary) << file.bytes;
      }
      files.push_back({path, std::nullopt});
    }
    scoped_options saved;
    // The options are shared by the whole process. Both readings must start from the same values,
    // or a difference could come from the settings instead of the way of parsing.
    options().input_filter = input_filter_kind::plain;
    options().character_set_locked = false;
    options().dos_code_page = 0;
    outcome result;
    database db;
    report().capture(&result.console, &result.error_file);
    gedcom_reading reading = read_gedcom_files(files, db, {}, parsing);
    // Runs once all files are in, since links cross files, and before the capture stops, so that
    // its messages are compared too.
    resolve_links(db);
    report().stop_capture();
    result.dump = dump_database(db);
    result.lines_read = reading.lines_read;
    result.valid_lines = reading.valid_lines;
    return result;
  }

 private:
  std::filesystem::path dir_;
};

TEST_P(ReadAhead, GivesWhatReadingInTurnGives) {
  outcome in_turn = read(line_parsing::in_turn);
  // Asks for `ahead` outright, because the default could fall back to reading in turn on a single
  // processor and compare that with itself.
  outcome ahead = read(line_parsing::ahead);
  EXPECT_EQ(ahead.dump, in_turn.dump);
  EXPECT_EQ(ahead.console, in_turn.console);
  EXPECT_EQ(ahead.error_file, in_turn.error_file);
  EXPECT_EQ(ahead.lines_read, in_turn.lines_read);
  EXPECT_EQ(ahead.valid_lines, in_turn.valid_lines);
  // Equal results alone would also pass if both readings had missed the path in question. Looking
  // in one of them is enough after the comparisons above.
  std::string_view shows = GetParam().shows;
  if (shows.starts_with("console:"))
    EXPECT_NE(in_turn.console.find(shows.substr(8)), std::string::npos) << in_turn.console;
  else
    EXPECT_NE(in_turn.dump.find(shows), std::string::npos) << in_turn.dump;
}

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, ReadAhead, ::testing::ValuesIn(reading_cases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace kfo
