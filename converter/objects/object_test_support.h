// Test seam for the object model: a database read from GEDCOM text, an
// interpreter with the object model installed and a URL maker that names
// objects plainly, and a runner that prints one expression of a subject.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "database_fixture.h"
#include "index_tree.h"
#include "interpreter.h"
#include "interpreter_test_support.h"
#include "object_model.h"
#include "surname_index.h"

namespace kfo::testing_support {

// "person:I1", "family:F1", "source:S1", "note:N1", "index:3",
// "surname:2", "page:x"; an absent object names nothing after the colon.
inline template_value plain_url(interpreter&, template_value subject) {
  auto xref_of = [](const char* xref) { return std::string(xref != nullptr ? xref : ""); };
  const void* object = subject.object();
  switch (subject.kind()) {
    case KIND_INDIVIDUAL:
      return template_value::string("person:" +
                                    (object ? xref_of(static_cast<const individual_record*>(object)->xref) : ""));
    case KIND_FAMILY:
      return template_value::string("family:" +
                                    (object ? xref_of(static_cast<const family_record*>(object)->xref) : ""));
    case KIND_SOURCE:
      return template_value::string("source:" +
                                    (object ? xref_of(static_cast<const source_record*>(object)->xref) : ""));
    case KIND_NOTE:
      return template_value::string("note:" +
                                    (object ? xref_of(static_cast<const note_structure*>(object)->xref) : ""));
    case KIND_INDEX_NODE:
      return template_value::string("index:" +
                                    (object ? std::to_string(static_cast<const index_node*>(object)->number) : ""));
    case KIND_SURNAME_NODE:
      return template_value::string(
          "surname:" + (object ? std::to_string(static_cast<const surname_index_node*>(object)->number) : ""));
    case KIND_STRING: return template_value::string("page:" + subject.text());
    default: return template_value::string("?");
  }
}

// One expression printed for one subject, and what it must print.
struct printed_case {
  const char* expression;
  const char* printed;
};

class object_model_test : public DatabaseTest {
 protected:
  test_site site{plain_url};

  void SetUp() override {
    DatabaseTest::SetUp();
    install_object_model(run);
    run.set_site_hooks(&site);
  }

  // Reads one GEDCOM text and resolves its links; what the builders
  // report stays in `console`.
  void load(std::string_view gedcom) {
    read(gedcom);
    resolve_links(db);
  }

  // The record with this identifier, searched in the chains themselves
  // (the identifier table is not kept once the links are resolved).
  template_value record(std::string_view xref) {
    template_value found;
    find_in(db.individuals.first, KIND_INDIVIDUAL, xref, found);
    find_in(db.families.first, KIND_FAMILY, xref, found);
    find_in(db.sources.first, KIND_SOURCE, xref, found);
    find_in(db.notes.first, KIND_NOTE, xref, found);
    find_in(db.submitters.first, KIND_SUBMITTER, xref, found);
    find_in(db.repositories.first, KIND_REPOSITORY, xref, found);
    EXPECT_FALSE(found.is_empty()) << xref;
    return found;
  }

  // Runs `body` as the routine main, whose one formal x is `subject`.
  run_result run_with(const template_value& subject, std::string_view body) {
    run.push(subject);
    return run_program(run, "define main x {\n" + std::string(body) + "\n}");
  }

  // Prints one expression of x; the output is its text and a newline.
  run_result print_of(const template_value& subject, std::string_view expression) {
    return run_with(subject, "print " + std::string(expression) + " ;");
  }

  // Prints each case's expression of `subject`: its text, and no message.
  void expect_printed(const template_value& subject, std::span<const printed_case> cases) {
    for (const printed_case& c : cases) {
      SCOPED_TRACE(c.expression);
      run_result result = print_of(subject, c.expression);
      EXPECT_EQ(result.output, std::string(c.printed) + "\n");
      EXPECT_EQ(result.console, "");
    }
  }

  interpreter run;

 private:
  template <class Record>
  static void find_in(const Record* chain, kind_code kind, std::string_view xref, template_value& found) {
    for (const Record* r = chain; r != nullptr && found.is_empty(); r = r->next)
      if (r->xref != nullptr && r->xref == xref) found = template_value::reference(kind, r);
  }
};

}  // namespace kfo::testing_support
