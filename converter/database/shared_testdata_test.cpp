// GEDCOM files written by other programs, read whole. The counts are those
// the collection lists for each file; every link must lead to the empty
// record or to a record of its kind with its identifier.
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "bytes.h"
#include "database_fixture.h"

namespace kfo {
namespace {

struct shared_file {
  const char* path;
  int individuals;
  int families;
};

const shared_file shared_files[] = {
    {"torture/TGC551.ged", 15, 7},               // CR line ends, ANSEL
    {"torture/TGC55CLF.ged", 15, 7},             // CRLF, a second NAME
    {"cmosher01/Hasselblatt.ged", 11718, 4447},  // CR line ends, many notes
    {"djeffrey/queen/Queen.ged", 4683, 2863},
    {"gedcom4j/willis-ansel.ged", 761, 293},
    {"gedcom555/555SAMPLE.GED", 3, 2},
    {"gedcom4j/issue102_99levels.ged", 0, 0},  // deep nesting
};

class SharedTestdata : public DatabaseTest, public ::testing::WithParamInterface<shared_file> {};

void PrintTo(const shared_file& f, std::ostream* out) { *out << f.path; }

TEST_P(SharedTestdata, ReadsTheWholeFile) {
  std::filesystem::path path = std::filesystem::path(KFO_SHARED_TESTDATA) / GetParam().path;
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no shared test data at " << path;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  byte_source source(file);
  line_reader reader;
  reader.reset(source, GetParam().path);
  build_records(reader, db);
  std::fclose(file);
  resolve_links(db);
  EXPECT_EQ(db.individual_count, GetParam().individuals);
  EXPECT_EQ(db.family_count, GetParam().families);

  std::istringstream dump(dump_database(db));
  int individuals = 0;
  int links = 0;
  for (std::string line; std::getline(dump, line);) {
    if (line.starts_with("individual ")) ++individuals;
    std::size_t link = line.find(": link ");
    std::size_t arrow = line.find(" -> ");
    if (link == std::string::npos || arrow == std::string::npos) continue;
    std::string target = line.substr(arrow + 4);
    if (target == "empty" || target.starts_with("inline note") || target == "inline object") continue;
    // "kind "id" line n" must be followed by "kind "id"" of the same text.
    std::string origin = line.substr(link + 7, arrow - link - 7);
    ++links;
    EXPECT_EQ(origin.substr(0, origin.rfind(" line ")), target) << line;
  }
  EXPECT_EQ(individuals, GetParam().individuals);
  if (GetParam().families > 0) {
    EXPECT_GT(links, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, SharedTestdata, ::testing::ValuesIn(shared_files), [](const auto& test_case) {
  std::string name = test_case.param.path;
  for (char& c : name)
    if (!is_ascii_alnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

}  // namespace
}  // namespace kfo
