// The search index over a small database, written to memory: the rows of
// the persons shown, their keys folded, the shards within their limit.
#include "search_index.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "database_fixture.h"
#include "memory_pages.h"
#include "record_sorting.h"

namespace kfo {
namespace {

class SearchIndex : public DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    options().individuals_per_file = 0;
    options().files_per_directory = 1000;
    // As the modern style has them.
    options().upper_case_surnames = 0;
    options().filename_template = "%s.html";
  }

  // The site's index files, from GEDCOM text.
  std::map<std::string, std::string> write(std::string_view gedcom, std::uint64_t limit = search_shard_limit) {
    build(gedcom);
    sort_index_order(db);
    number_individuals(db);
    site.set_number_of_individuals(db.individual_count);
    memory_pages pages;
    pages.make_directory("search");
    write_search_index(db.individuals.first, site, pages, "search", limit);
    std::map<std::string, std::string> files = pages.site();
    files.erase("search/");
    files.erase("search/search.js");
    return files;
  }

  site_links site;
};

constexpr const char* family =
    "0 HEAD\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME Jan /Wi\xC5\x9Bniewski/\n1 BIRT\n2 DATE ABT 1850\n2 PLAC Krak\xC3\xB3w\n1 DEAT\n2 DATE 1920\n"
    "0 @I2@ INDI\n1 NAME Hans  /M\xC3\xBCller/\n2 NICK Hansi\n1 NAME Hans /Mueller/\n1 DEAT\n2 DATE BEF 1901\n"
    "0 @I3@ INDI\n1 NAME Zofia /Wi\xC5\x9Bniewska/\n1 NOTE !LIVING\n1 BIRT\n2 DATE 1990\n2 PLAC Gda\xC5\x84sk\n"
    "0 @I4@ INDI\n1 NAME /O'Brien/\n"
    "0 TRLR\n";

// Each word of each name and nickname once for its person, in the order of
// the keys; the name shown is the person's first, with the other name or
// the nickname that the key came from; a person presumed living has no row.
TEST_F(SearchIndex, RowsOfThePersonsShown) {
  const auto files = write(family);
  EXPECT_EQ(files.at("search/s0.js"),
            "kfoSearch.shard(0,[\n"
            "[\"hans\",\"Hans M\\u00fcller\",\"\\u20131901\",\"\",\"d0000/I2.html\"],\n"
            "[\"hansi\",\"Hans M\\u00fcller\",\"\\u20131901\",\"\",\"d0000/I2.html\",\"Hansi\"],\n"
            "[\"jan\",\"Jan Wi\\u015bniewski\",\"1850\\u20131920\",\"Krak\\u00f3w\",\"d0000/I1.html\"],\n"
            "[\"mueller\",\"Hans M\\u00fcller\",\"\\u20131901\",\"\",\"d0000/I2.html\",\"Hans Mueller\"],\n"
            "[\"muller\",\"Hans M\\u00fcller\",\"\\u20131901\",\"\",\"d0000/I2.html\"],\n"
            "[\"obrien\",\"O'Brien\",\"\",\"\",\"d0000/I4.html\"],\n"
            "[\"wisniewski\",\"Jan Wi\\u015bniewski\",\"1850\\u20131920\",\"Krak\\u00f3w\",\"d0000/I1.html\"],\n"
            "]);\n");
  // The size of a shard is that of its rows, without what wraps them.
  const std::size_t rows = files.at("search/s0.js").size() - std::string("kfoSearch.shard(0,[\n]);\n").size();
  EXPECT_EQ(files.at("search/manifest.js"), "kfoSearch.manifest({\"root\":\"../\",\"persons\":3,\"sizes\":[" +
                                                std::to_string(rows) +
                                                "],\n"
                                                "\"parts\":[\n"
                                                "[\"\",0,[0]],\n"
                                                "]});\n");
  for (const auto& [name, text] : files) {
    EXPECT_EQ(text.find("Zofia"), std::string::npos) << name;
    EXPECT_EQ(text.find("1990"), std::string::npos) << name;
  }
}

// Many persons and a small limit: shards by prefix, none over the limit
// with its wrapping, every row in exactly one of them.
TEST_F(SearchIndex, ShardsStayWithinTheLimit) {
  std::string gedcom = "0 HEAD\n";
  const char* given[] = {"Anna", "Bert", "Carl", "Maria", "Marta", "Max"};
  std::multiset<std::string> expected;
  for (int i = 1; i <= 120; ++i) {
    const std::string id = std::to_string(i);
    gedcom += "0 @I" + id + "@ INDI\n1 NAME " + given[i % 6] + " /Mu" + static_cast<char>('a' + i % 7) + "ller/\n";
    expected.insert("d0000/I" + id + ".html");
    expected.insert("d0000/I" + id + ".html");
  }
  gedcom += "0 TRLR\n";
  const std::uint64_t limit = 1200;
  const auto files = write(gedcom, limit);
  std::multiset<std::string> seen;
  int shards = 0;
  for (const auto& [name, text] : files) {
    if (name == "search/manifest.js") continue;
    ++shards;
    EXPECT_LE(text.size(), limit) << name;
    for (std::size_t at = text.find("d0000/"); at != std::string::npos; at = text.find("d0000/", at + 1))
      seen.insert(text.substr(at, text.find('"', at) - at));
  }
  EXPECT_GT(shards, 5);
  EXPECT_EQ(seen, expected);
  const std::string& manifest = files.at("search/manifest.js");
  EXPECT_NE(manifest.find("[\"mu"), std::string::npos) << manifest;
  EXPECT_NE(manifest.find("[\"ma"), std::string::npos) << manifest;
}

// The files go through the opener: one that cannot create them reports
// each, and the run is marked as having lost output.
TEST_F(SearchIndex, FilesThatCannotBeCreatedAreReported) {
  build(family);
  memory_pages pages;  // "search/" never made
  write_search_index(db.individuals.first, site, pages, "search");
  EXPECT_NE(console.find("Failed to create output_file file search/search.js\n"), std::string::npos) << console;
  EXPECT_NE(console.find("Failed to create output_file file search/manifest.js\n"), std::string::npos);
  EXPECT_NE(console.find("Failed to create output_file file search/s0.js\n"), std::string::npos);
  EXPECT_TRUE(report().output_lost());
}

}  // namespace
}  // namespace kfo
