// The options file (save and load) and the options template, byte for byte.
#include "option_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kinfolio {
namespace {

namespace fs = std::filesystem;

// The view points at the literal's own storage and ends at its first zero byte, so values with
// embedded zeros have to reach the table through a loaded file instead.
std::optional<std::string_view> text(const char* s) { return std::string_view(s); }

// Each instance owns a fresh directory under the system's temporary path and deletes it with its
// contents when the test leaves scope, so fixed names such as "case.ini" cannot collide between
// tests.
class scratch_dir {
 public:
  scratch_dir() {
    std::string pattern = (fs::temp_directory_path() / "kinfolio-files-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, hence the writable buffer; the returned
    // pointer refers to that buffer, and dir_ takes its own copy before pattern goes away.
    dir_ = ::mkdtemp(pattern.data());
  }
  ~scratch_dir() {
    std::error_code ignored;
    // Deleting entries needs write and search rights on the directory, not on the files in it, so
    // a file left without permissions can still be removed. The error_code overloads keep the
    // destructor from throwing.
    fs::permissions(dir_, fs::perms::owner_all, ignored);
    fs::remove_all(dir_, ignored);
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  std::string write(const std::string& name, const std::string& bytes) const {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller uses the path. Binary mode keeps "\r\n" and zero bytes exactly as
    // given.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return path(name);
  }
  std::string read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream bytes;
    // Inserting an empty buffer sets failbit on the destination but leaves its text empty, so an
    // empty file reads as "". A file that did not open gives the same result.
    bytes << in.rdbuf();
    return bytes.str();
  }

 private:
  fs::path dir_;
};

// Every used slot, in slot order, as NAME:i:VALUE or NAME:s:VALUE.
std::string dump(const option_table& table) {
  std::string out;
  for (const auto& slot : table.slot_list()) {
    if (!slot) continue;
    // The type tag keeps an integer 1 apart from the string "1", so a load that stored the right
    // characters under the wrong kind would show.
    out += slot->name +
           (slot->kind == option_kind::integer ? ":i:" + std::to_string(slot->number) : ":s:" + slot->text) + "\n";
  }
  return out;
}

TEST(OptionFiles, BothFilesListTheOptionsInSlotOrderWithTheirOwnQuoting) {
  option_table table;
  table.set_option("GEDCOM_FILE", text("my family.ged"));
  table.set_option("MAILTO", text("a\"b"));
  table.set_option("OUTPUT_PROGRAM", text("C:\\KFO\\MINE.KFO"));
  table.set_option("OPTIONS_FILE", text("my.ini"));
  table.set_option("INDEX_WIDTH", 28);
  table.set_option("NEGATIVE", -12);
  table.set_option("ADDITIONAL_OPTIONS", text("-D X=\"1\""));
  table.set_option("EMPTY", text(""));
  table.set_option("TRAILING", text("dir\\"));

  EXPECT_EQ(options_file_text(table),
            "MAILTO=\"a\"\"b\"\n"
            "OUTPUT_PROGRAM=\"C:\\KFO\\MINE.KFO\"\n"
            "INDEX_WIDTH=28\n"
            "NEGATIVE=-12\n"
            "ADDITIONAL_OPTIONS=\"-D X=\"\"1\"\"\"\n"
            "EMPTY=\"\"\n"
            "TRAILING=\"dir\\\"\n");
  EXPECT_EQ(options_template_text(table),
            "define set_options {\n"
            "\tset MAILTO to \"a\\\"b\"\n"
            "\tset OUTPUT_PROGRAM to \"C:\\\\KFO\\\\MINE.KFO\"\n"
            "\tset INDEX_WIDTH to 28\n"
            "\tset NEGATIVE to -12\n"
            "\tset ADDITIONAL_OPTIONS to \"-D X=\\\"1\\\"\"\n"
            "\tset EMPTY to \"\"\n"
            "\tset TRAILING to \"dir\\\\\"\n"
            "}\n");

  scratch_dir dir;
  ASSERT_EQ(save_options(table, dir.path("saved.ini")), std::nullopt);
  EXPECT_EQ(dir.read("saved.ini"), options_file_text(table));
  // Comparing the bytes on disk with the builder's result also checks that writing adds no line
  // end translation.
  ASSERT_EQ(write_options_template(table, dir.path("KFOOPTS.TMP")), std::nullopt);
  EXPECT_EQ(dir.read("KFOOPTS.TMP"), options_template_text(table));
}

TEST(OptionFiles, AnEmptyTableGivesAnEmptyFileAndAnEmptyRoutine) {
  option_table table;
  EXPECT_EQ(options_file_text(table), "");
  EXPECT_EQ(options_template_text(table), "define set_options {\n}\n");
}

TEST(OptionFiles, LoadingWhatWasSavedGivesTheSameOptionsButNotTheDialogsNames) {
  option_table table;
  table.set_option("GEDCOM_FILE", text("family.ged"));
  table.set_option("MAILTO", text("\"quoted\" and \"\" doubled\""));
  table.set_option("OUTPUT_PROGRAM", text("C:\\dir\\"));
  table.set_option("OPTIONS_FILE", text("my.ini"));
  // The lowest 32-bit value is built by subtraction because 2147483648 does not fit an int
  // literal. Loading it relies on leading_number letting the magnitude reach 2147483648, one above
  // the maximum, before the sign is applied.
  table.set_option("INDEX_WIDTH", -2147483647 - 1);
  table.set_option("MAX", 2147483647);
  table.set_option("ADDITIONAL_OPTIONS", text(""));
  table.set_option("LATIN", text("G\xe9rard \x01\x7f"));

  scratch_dir dir;
  ASSERT_EQ(save_options(table, dir.path("o.ini")), std::nullopt);
  option_table loaded;
  // STALE is missing from the expected dump because load_options empties the table before it
  // stores anything.
  loaded.set_option("STALE", 1);
  ASSERT_EQ(load_options(loaded, dir.path("o.ini")), std::nullopt);
  EXPECT_EQ(dump(loaded),
            "MAILTO:s:\"quoted\" and \"\" doubled\"\n"
            "OUTPUT_PROGRAM:s:C:\\dir\\\n"
            "INDEX_WIDTH:i:-2147483648\n"
            "MAX:i:2147483647\n"
            "ADDITIONAL_OPTIONS:s:\n"
            "LATIN:s:G\xe9rard \x01\x7f\n");
}

TEST(OptionFiles, LoadingReadsEachLineByTheFormatRules) {
  // The table member is the expected dump after the call, for failures too: options from lines
  // completed before the bad one remain.
  struct example {
    const char* what;
    std::string bytes;
    file_failure failure;
    std::string table;
  };
  const std::string long_text(200, 'x');
  // The first byte after "=" picks the kind: a quote starts a string, anything else an integer. So
  // A=B="c" has the name A and the integer text B="c", which has no leading digits and gives 0;
  // "E= 5" gives 0 as well, since spaces are not skipped. An option is stored only once its line
  // feed is seen, which is why B="two" at the end of the file fails without adding B. The binary
  // case passes explicit lengths, 13 and 15, because its zero bytes would otherwise cut the
  // strings short.
  const example examples[] = {
      {"empty file", "", std::nullopt, ""},
      {"carriage returns before line feeds vanish", "A=1\r\nB=\"two\"\r\n", std::nullopt, "A:i:1\nB:s:two\n"},
      {"a lone carriage return is kept", "A=\"x\ry\"\n", std::nullopt, "A:s:x\ry\n"},
      {"the integer is the leading number", "A=+12abc\nB=-7\nC=abc\nD=\nE= 5\n", std::nullopt,
       "A:i:12\nB:i:-7\nC:i:0\nD:i:0\nE:i:0\n"},
      {"numbers beyond 32 bits are held at the ends", "A=99999999999\nB=-99999999999\n", std::nullopt,
       "A:i:2147483647\nB:i:-2147483648\n"},
      {"a later line replaces an earlier value", "A=1\nB=2\nA=\"one\"\n", std::nullopt, "A:s:one\nB:i:2\n"},
      {"the name ends at the first equals sign", "A=B=\"c\"\n", std::nullopt, "A:i:0\n"},
      {"a quote inside an integer is kept as text", "A=1\"2\n", std::nullopt, "A:i:1\n"},
      {"names and values keep 127 bytes", long_text + "=\"" + long_text + "\"\n", std::nullopt,
       std::string(127, 'x') + ":s:" + std::string(127, 'x') + "\n"},
      {"a name alone at the end is ignored", "A=1\nNAME", std::nullopt, "A:i:1\n"},
      {"an empty line", "A=1\n\nB=2\n", format_failure, "A:i:1\n"},
      {"a line without equals sign", "A=1\nB\nC=2\n", format_failure, "A:i:1\n"},
      {"an integer without final line feed", "A=1\nB=2", format_failure, "A:i:1\n"},
      {"a string without final line feed", "A=1\nB=\"two\"", format_failure, "A:i:1\n"},
      {"an equals sign at the very end", "A=1\nB=", format_failure, "A:i:1\n"},
      {"a string that the line ends", "A=\"open\nB=2\n", format_failure, ""},
      {"text behind the closing quote", "A=\"x\" \nB=2\n", format_failure, ""},
      {"a closing quote then the end of the file", "A=\"x\"", format_failure, ""},
      {"binary bytes are names and values like any other", std::string("\0\x01\xff=\"\0\x80\"\n\x02=7\n", 13),
       std::nullopt, std::string("\0\x01\xff:s:\0\x80\n\x02:i:7\n", 15)},
  };
  scratch_dir dir;
  for (const auto& e : examples) {
    SCOPED_TRACE(e.what);
    option_table table;
    // This entry must vanish in the failing cases too, since the table is cleared after the file
    // opens and before the first line is parsed.
    table.set_option("GEDCOM_FILE", text("gone after loading"));
    EXPECT_EQ(load_options(table, dir.write("case.ini", e.bytes)), e.failure);
    EXPECT_EQ(dump(table), e.table);
  }
}

TEST(OptionFiles, HugeFilesAndTooManyOptionsLoadWithoutHarm) {
  scratch_dir dir;
  std::string many;
  // The names run from N0 to N149, more than the table has slots for. The load still reports
  // success, because store drops a new name without a signal when no slot is free.
  for (int i = 0; i < 150; ++i) many += "N" + std::to_string(i) + "=" + std::to_string(i) + "\n";
  option_table table;
  EXPECT_EQ(load_options(table, dir.write("many.ini", many)), std::nullopt);
  std::size_t used = 0;
  for (const auto& slot : table.slot_list()) used += slot.has_value();
  EXPECT_EQ(used, 100u);
  // Slots fill in file order, so N99 is the hundredth and last name to find room.
  EXPECT_EQ(table.get_integer("N99"), 99);
  EXPECT_EQ(table.get_integer("N100"), std::nullopt);

  const std::string megabyte(1 << 20, 'v');
  // The reader consumes the full megabyte but keeps 127 bytes of it, so memory stays bounded. B
  // has no opening quote and no leading digit, hence the integer 0.
  EXPECT_EQ(load_options(table, dir.write("long.ini", "A=\"" + megabyte + "\"\nB=" + megabyte + "\n")), std::nullopt);
  EXPECT_EQ(dump(table), "A:s:" + std::string(127, 'v') + "\nB:i:0\n");
  // Without "=" or a line feed the name simply runs into the end of the file, which counts as
  // success, yet the table has already been emptied. Adding the line feed turns the same bytes
  // into a format error.
  EXPECT_EQ(load_options(table, dir.write("name.ini", megabyte)), std::nullopt);
  EXPECT_EQ(dump(table), "");
  EXPECT_EQ(load_options(table, dir.write("name.ini", megabyte + "\n")), format_failure);
}

TEST(OptionFiles, AFileThatCannotBeOpenedLeavesTheTableAsItWas) {
  scratch_dir dir;
  fs::create_directory(dir.path("folder.ini"));
  dir.write("plain", "A=1\n");
  option_table table;
  table.set_option("KEPT", 1);
  ::mkfifo(dir.path("pipe.ini").c_str(), 0600);
  // The missing file and the path below a regular file fail in fopen. The folder, the device and
  // the pipe exist but are not regular files, so they are refused before fopen, which would
  // otherwise wait for a writer on the pipe.
  for (const std::string& path : {dir.path("missing.ini"), dir.path("folder.ini"), dir.path("plain/below.ini"),
                                  std::string("/dev/zero"), dir.path("pipe.ini")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(load_options(table, path), open_failure);
    // KEPT survives because load_options clears the table only after it holds an open file.
    EXPECT_EQ(dump(table), "KEPT:i:1\n");
  }

  std::string locked = dir.write("locked.ini", "A=1\n");
  fs::permissions(locked, fs::perms::none);
  // Opening the file here first shows whether the removed permissions have any effect for the
  // current user; the expectations apply only if they do.
  if (std::FILE* f = std::fopen(locked.c_str(), "rb")) {
    std::fclose(f);  // a superuser reads it anyway
  } else {
    EXPECT_EQ(load_options(table, locked), open_failure);
    EXPECT_EQ(dump(table), "KEPT:i:1\n");
  }
}

TEST(OptionFiles, AFileThatCannotBeWrittenIsAFailureWithItsMessage) {
  scratch_dir dir;
  fs::create_directory(dir.path("folder"));
  option_table table;
  table.set_option("A", 1);
  // /dev/full opens but takes no byte: a full disk must not pass for success.
  for (const std::string& path : {dir.path("folder"), dir.path("no/such/dir.ini"), std::string("/dev/full")}) {
    SCOPED_TRACE(path);
    // The text is just "A=1\n", small enough to sit in the stdio buffer, so on /dev/full the error
    // can first appear when fclose flushes it. The other two paths already fail in fopen.
    EXPECT_EQ(save_options(table, path), save_failure);
    EXPECT_EQ(write_options_template(table, path), template_write_failure);
  }
}

}  // namespace
}  // namespace kinfolio
