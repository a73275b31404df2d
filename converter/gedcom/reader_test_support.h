// Helpers of the reader and filter tests: a guard for the global settings,
// and a walk that prints every line handed out, one per line, so that a
// failure reads as a diff.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "byte_source.h"
#include "line_reader.h"
#include "option_store.h"
#include "reporter.h"

namespace kfo::testing {

// Saves the option store and captures the reporter for one test.
class gedcom_test : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_.emplace();
    options().input_filter = input_filter_kind::plain;
    options().character_set_locked = false;
    options().dos_code_page = 0;
    report().capture(&console_, &errors_);
  }
  void TearDown() override {
    report().stop_capture();
    saved_.reset();
  }

  std::string console_;
  std::string errors_;

 private:
  std::optional<scoped_options> saved_;
};

// "line: level @xref@ TAG [value]"; "-" for no identifier, "?" for a tag
// not in the table.
inline std::string describe(const gedcom_node& node) {
  std::string text = std::to_string(node.line_number) + ": " + std::to_string(node.level) + " ";
  text += node.xref != nullptr ? "@" + std::string(node.xref) + "@" : std::string("-");
  text += " ";
  text += node.tag != nullptr ? node.tag->tag : "?";
  text += " [" + std::string(node.value, node.value_length) + "]\n";
  return text;
}

// Walks every line as the builders would, each line's children after it,
// and describes the lines in the order handed out.
inline std::string walk(line_reader& reader) {
  std::string out;
  int open = 0;
  const gedcom_node* line = reader.next_sibling();
  for (;;) {
    if (line != nullptr) {
      out += describe(*line);
      if (const gedcom_node* child = reader.first_child()) {
        ++open;
        line = child;
      } else {
        line = reader.next_sibling();
      }
      continue;
    }
    if (open == 0) return out;
    --open;
    line = reader.next_sibling();
  }
}

// The lines below the line last handed out, as walk describes them.
inline std::string walk_children(line_reader& reader) {
  std::string out;
  for (const gedcom_node* child = reader.first_child(); child != nullptr; child = reader.next_sibling()) {
    out += describe(*child);
    out += walk_children(reader);
  }
  return out;
}

inline std::string walk_bytes(std::string_view bytes, const char* file_name = "t.ged") {
  byte_source source(bytes);
  line_reader reader;
  reader.reset(source, file_name);
  return walk(reader);
}

}  // namespace kfo::testing
