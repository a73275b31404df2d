// Test support: builds a database from GEDCOM text held in strings and
// captures what the run reports. Settings changed by a test are restored.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "build_records.h"
#include "byte_source.h"
#include "database_dump.h"
#include "dates.h"
#include "line_reader.h"
#include "option_store.h"
#include "records.h"
#include "reporter.h"
#include "xref_table.h"

namespace kfo {

class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_options_.emplace();
    report().capture(&console, &error_file);
  }
  void TearDown() override {
    report().stop_capture();
    saved_options_.reset();
  }

  // Reads one GEDCOM file (given as text) into the database.
  // The file's character-set choices go to `assign` (by default they
  // choose the input filter directly).
  void read(std::string_view gedcom, const std::string& file_name = "test.ged",
            const character_set_assignment& assign = {}) {
    sources_.push_back(std::make_unique<byte_source>(gedcom));
    reader_.reset(*sources_.back(), file_name, assign);
    build_records(reader_, db, assign);
  }

  // Reads the files, resolves the links and returns the dump.
  std::string build(std::string_view gedcom) {
    read(gedcom);
    resolve_links(db);
    return dump_database(db);
  }

  database db;
  std::string console;
  std::string error_file;

 private:
  std::optional<scoped_options> saved_options_;
  line_reader reader_;
  std::vector<std::unique_ptr<byte_source>> sources_;
};

// One builder fixture: GEDCOM text, the dump after resolution, and what
// the console shows.
struct dump_case {
  const char* name;
  const char* gedcom;
  const char* dump;
  const char* console = "";
};

// The fixture of parameterized dump tests.
class dump_test : public DatabaseTest, public ::testing::WithParamInterface<dump_case> {
 protected:
  void check() {
    EXPECT_EQ(build(GetParam().gedcom), GetParam().dump);
    EXPECT_EQ(console, GetParam().console);
  }
};

// Failures name the case instead of printing its bytes.
inline void PrintTo(const dump_case& c, std::ostream* out) { *out << c.name; }

inline std::string dump_case_name(const ::testing::TestParamInfo<dump_case>& info) { return info.param.name; }

}  // namespace kfo
