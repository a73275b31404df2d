// Every GEDCOM file that other programs wrote, read as a user would: the
// run ends normally and its summary counts exactly the level-0 INDI, FAM,
// SOUR and NOTE records. Skipped where the shared folder is absent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "kfo_runner.h"

namespace kfo_test {
namespace {

namespace fs = std::filesystem;

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The file as 8-bit text: UTF-16 code units (with a byte-order mark or
// known by a zero byte beside the first level digit) are cut to their low byte,
// which keeps every ASCII character, and a UTF-8 byte-order mark is dropped.
std::string as_narrow_text(const std::string& bytes) {
  auto starts = [&](const char* mark, std::size_t n) { return bytes.compare(0, n, mark, n) == 0; };
  const bool marked = starts("\xFF\xFE", 2) || starts("\xFE\xFF", 2);
  const bool unmarked = starts("0\0", 2) || starts(
                                                "\0"
                                                "0",
                                                2);
  if (marked || unmarked) {
    std::size_t low = starts("\xFF\xFE", 2) || starts("0\0", 2) ? 0 : 1;
    std::string text;
    for (std::size_t i = marked ? 2 : 0; i + 1 < bytes.size(); i += 2) text += bytes[i + low];
    return text;
  }
  if (starts("\xEF\xBB\xBF", 3)) return bytes.substr(3);
  return bytes;
}

// The counts by an independent reading of the level-0 lines.
std::map<std::string, long> count_records(const std::string& text) {
  std::map<std::string, long> counts;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    std::size_t i = line.find_first_not_of(' ');
    if (i == std::string::npos || line.compare(i, 2, "0 ") != 0) continue;
    i = line.find_first_not_of(' ', i + 1);
    if (i == std::string::npos) continue;
    if (line[i] == '@') {
      std::size_t close = line.find('@', i + 1);
      if (close == std::string::npos) continue;
      i = line.find_first_not_of(' ', close + 1);
      if (i == std::string::npos) continue;
    }
    std::string tag = line.substr(i, line.find(' ', i) - i);
    tag = tag.substr(0, tag.find('\0'));
    if (tag == "SNOTE") tag = "NOTE";  // GEDCOM 7's shared notes are note records
    if (tag == "INDI" || tag == "FAM" || tag == "SOUR" || tag == "NOTE") ++counts[tag];
  }
  return counts;
}

std::string expected_summary_tail(const std::map<std::string, long>& counts) {
  std::string tail;
  const std::pair<const char*, const char*> kinds[] = {
      {"INDI", "individuals"}, {"FAM", "families"}, {"SOUR", "sources"}, {"NOTE", "notes"}};
  for (const auto& [tag, label] : kinds) {
    auto found = counts.find(tag);
    if (found != counts.end() && found->second != 0) tail += ", " + std::to_string(found->second) + " " + label;
  }
  return tail + "\n";
}

TEST(SharedTestdata, EveryFileReadsToTheRightSummary) {
  const fs::path root = KFO_SHARED_TESTDATA;
  if (!fs::is_directory(root)) GTEST_SKIP() << "no shared test data at " << root;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::string extension = entry.path().extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!entry.is_regular_file() || extension != ".ged") continue;
    ++files;
    kfo_sandbox box;
    run_result r = box.run({entry.path().string()});
    const std::string where = entry.path().string();
    EXPECT_EQ(r.status, 0) << where << "\n" << r.err.substr(0, 2000);
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << where;
    EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << where;
    // Progress lines also begin with "Processed"; the summary follows resolution.
    std::size_t resolved = r.err.find("Building lineage-linked database\n");
    if (resolved == std::string::npos) {
      ADD_FAILURE() << where << ": the database was never built";
      continue;
    }
    std::size_t summary = r.err.find("Processed ", resolved);
    std::size_t line_end = r.err.find('\n', summary);
    if (summary == std::string::npos) {
      ADD_FAILURE() << where << ": no summary line";
      continue;
    }
    std::string line = r.err.substr(summary, line_end - summary + 1);
    std::string tail = line.substr(line.find(" GEDCOM lines") + 13);
    EXPECT_EQ(tail, expected_summary_tail(count_records(as_narrow_text(read_bytes(entry.path()))))) << where;
  }
  EXPECT_GT(files, 0);
}

// The identifiers of the level-0 NOTE and SNOTE records.
std::vector<std::string> note_identifiers(const std::string& text) {
  std::vector<std::string> identifiers;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.starts_with("0 @")) continue;
    const std::size_t close = line.find('@', 3);
    if (close == std::string::npos) continue;
    const std::string tag = line.substr(close + 2, line.find(' ', close + 2) - (close + 2));
    if (tag == "NOTE" || tag == "SNOTE") identifiers.push_back(line.substr(3, close - 3));
  }
  return identifiers;
}

// Every GEDCOM 7 file: its dates are all accepted, its null pointers draw
// no message, and each of its note records has its place on the notes
// pages.
TEST(SharedTestdata, GedcomSevenFilesKeepTheirNotesAndDates) {
  const fs::path root = KFO_SHARED_TESTDATA;
  if (!fs::is_directory(root)) GTEST_SKIP() << "no shared test data at " << root;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".ged") continue;
    const std::string text = as_narrow_text(read_bytes(entry.path()));
    // GEDC.VERS, not the VERS of the exporting program under SOUR.
    const std::size_t form = text.find("\n1 GEDC");
    const std::size_t version =
        form == std::string::npos ? form : text.find_first_not_of("\r\n", text.find('\n', form + 1));
    if (version == std::string::npos || text.compare(version, 9, "2 VERS 7.") != 0) continue;
    ++files;
    const std::string where = entry.path().string();
    kfo_sandbox box;
    run_result r = box.run({entry.path().string()});
    EXPECT_EQ(r.status, 0) << where;
    const std::string errors = box.read("KFOERRS.TXT");
    EXPECT_EQ(errors.find("Date missing or uninterpretable"), std::string::npos) << where << "\n" << errors;
    EXPECT_EQ(errors.find("'VOID'"), std::string::npos) << where << "\n" << errors;
    std::string notes_pages;
    for (const std::string& name : box.files())
      if (name == "html/notes.htm" || name.starts_with("html/notes/")) notes_pages += box.read(name);
    for (const std::string& id : note_identifiers(text))
      EXPECT_NE(notes_pages.find("<A NAME=\"" + id + "\">"), std::string::npos) << where << ": note " << id;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace kfo_test
