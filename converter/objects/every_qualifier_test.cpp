// The case files of the whole object model, the golden case
// tests/golden/every_qualifier: every_qualifier.tpl walks every qualifier of
// every kind over every_structure.ged, and what it prints must match the
// pages in its expected/files/html. The steps the
// converter takes before its phases (links, index order, serials, the two
// index trees) are taken here by hand, with the flat page layout the case
// files are written for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "index_shape.h"
#include "object_test_support.h"
#include "record_sorting.h"

namespace kfo {
namespace {

using testing_support::output_error;

std::string fixture_path(const std::string& name) {
  return std::string(KFO_SOURCE_DIR) + "/tests/golden/every_qualifier/" + name;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Page addresses with FILES_PER_DIRECTORY 0, INDIVIDUALS_PER_FILE 0 and one
// page of sources and one of notes: pages named by identifier, anchors on
// the shared pages, no directories.
template_value flat_url(interpreter&, template_value subject) {
  const void* object = subject.object();
  auto page = [](const std::string& name) { return template_value::string(name + ".htm"); };
  auto identifier = [](const char* xref) { return std::string(xref != nullptr ? xref : ""); };
  auto numbered = [&](const char* root, const char* pattern, std::int32_t number) {
    if (number == 0) return page(root);
    char name[32];
    std::snprintf(name, sizeof name, pattern, static_cast<int>(number));
    return page(name);
  };
  auto anchored = [&](const char* shared_page, const char* xref, std::int32_t serial) {
    if (xref == nullptr) return template_value::string("#" + std::to_string(serial));
    return template_value::string(std::string(shared_page) + ".htm#" + xref);
  };
  switch (subject.kind()) {
    case KIND_INDIVIDUAL:
      return page(identifier(object ? static_cast<const individual_record*>(object)->xref : nullptr));
    case KIND_FAMILY: return page(identifier(object ? static_cast<const family_record*>(object)->xref : nullptr));
    case KIND_INDEX_NODE:
      return numbered("persons", "ind%04d", object ? static_cast<const index_node*>(object)->number : 0);
    case KIND_SURNAME_NODE:
      return numbered("surnames", "sur%04d", object ? static_cast<const surname_index_node*>(object)->number : 0);
    case KIND_SOURCE: {
      const auto* source = static_cast<const source_record*>(object);
      return anchored("sources", source ? source->xref : nullptr, source ? source->serial : 0);
    }
    case KIND_NOTE: {
      const auto* note = static_cast<const note_structure*>(object);
      return anchored("notes", note ? note->xref : nullptr, note ? note->serial : 0);
    }
    case KIND_STRING: return page(subject.text());
    default: return template_value::null_string();
  }
}

class every_qualifier : public testing_support::object_model_test {
 public:
  void SetUp() override {
    object_model_test::SetUp();
    options().index_width = 2;
    options().surname_width = 2;
    load(read_file(fixture_path("every_structure.ged")));
    sort_index_order(db);
    number_individuals(db);
    number_families(db);
    std::int32_t persons = db.individual_count;
    std::int16_t width = tree_width(options().index_width);
    build_index_tree(persons_, db.individuals.first, persons, width, index_depth(persons, width));
    build_surname_index(surnames_, db.individuals.first, persons_, tree_width(options().surname_width));

    run.set_site_hooks(&flat_site_);
    run.set_global("HEADER", template_value::reference(KIND_HEADER, &db.header));
    std::FILE* file = std::fopen(fixture_path("every_qualifier.tpl").c_str(), "r");
    ASSERT_NE(file, nullptr);
    template_source source = template_source::from_file(file);
    program_ = parse_template(source, "output");
    std::fclose(file);
    ASSERT_NE(program_, nullptr);
  }

  // Runs one entry point with its argument; returns what it printed.
  std::string page(std::string_view routine, const template_value& argument, std::string* messages = nullptr) {
    std::string printed;
    std::string console_text;
    std::string error_text;
    report().capture(&console_text, &error_text);
    run.push(argument);
    run.run_routine(*program_, routine, output_sink::memory(&printed));
    run.close_output();
    report().stop_capture();
    if (messages != nullptr) *messages = console_text;
    return printed;
  }

  std::string expected(const std::string& name) { return read_file(fixture_path("expected/files/html/" + name)); }

  index_tree persons_;
  surname_tree surnames_;
  testing_support::test_site flat_site_{flat_url};

 private:
  std::unique_ptr<definition_list> program_;
};

TEST_F(every_qualifier, the_database_walk) {
  std::string messages;
  std::string printed = page("do_mustra", template_value::reference(KIND_INDIVIDUAL, db.individuals.first), &messages);
  EXPECT_EQ(printed, expected("mustra.txt"));
  // The one warning of the walk comes from the line that asks for ASSOCIATIONS.
  std::string program = read_file(fixture_path("every_qualifier.tpl"));
  std::size_t at = program.find("set a to i.associations");
  ASSERT_NE(at, std::string::npos);
  int line = 1 + static_cast<int>(std::count(program.begin(), program.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
  EXPECT_EQ(messages, output_error(line, "ASSO tag in INDI records not yet implemented"));
}

// Every inner node makes a page that lists its children, in pre-order:
// the root's page is named `root`, the others by `pattern` and number.
// Returns the number of pages checked.
template <class Node>
int check_pages(every_qualifier& test, const Node* node, std::string_view routine, kind_code kind, const char* root,
                const char* pattern) {
  if (node->children == nullptr) return 0;
  char name[32];
  std::snprintf(name, sizeof name, pattern, static_cast<int>(node->number));
  std::string file = node->number == 0 ? std::string(root) : std::string(name);
  SCOPED_TRACE(file);
  EXPECT_EQ(test.page(routine, template_value::reference(kind, node->children)), test.expected(file));
  int pages = 1;
  for (const Node* child = node->children; child != nullptr; child = child->next)
    pages += check_pages(test, child, routine, kind, root, pattern);
  return pages;
}

TEST_F(every_qualifier, the_index_pages) {
  EXPECT_EQ(check_pages(*this, persons_.root, "do_index", KIND_INDEX_NODE, "persons.htm", "ind%04d.htm"), 6);
}

TEST_F(every_qualifier, the_surname_pages) {
  EXPECT_EQ(check_pages(*this, surnames_.root, "do_surnames", KIND_SURNAME_NODE, "surnames.htm", "sur%04d.htm"), 3);
}

}  // namespace
}  // namespace kfo
