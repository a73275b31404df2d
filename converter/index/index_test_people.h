// Small databases for the index tests, made directly through the records
// API: a person is an identifier with the name fields the name builder
// would have produced.
#pragma once

#include <cstdio>
#include <string>

#include "option_store.h"
#include "records.h"

namespace kfo::index_fixtures {

class people {
 public:
  // full_name as the database keeps it (slashes already blanks) and the
  // surname as cut out of it.
  individual_record* add(const char* xref, const char* full_name, const char* surname) {
    name_structure* name = db.memory.make<name_structure>();
    name->full_name = db.memory.copy(full_name);
    name->surname = db.memory.copy(surname);
    individual_record* person = add_nameless(xref);
    person->primary_name = name;
    return person;
  }

  individual_record* add_nameless(const char* xref) {
    individual_record* person = db.memory.make<individual_record>();
    person->xref = xref != nullptr ? db.memory.copy(xref) : nullptr;
    db.individuals.append(person);
    ++db.individual_count;
    return person;
  }

  // n persons I1 ... In, each with a surname of its own ("S0000001" ...),
  // so that index order is creation order.
  void add_numbered(int n) {
    for (int i = 1; i <= n; ++i) {
      char surname[16];
      std::snprintf(surname, sizeof surname, "S%07d", i);
      add(("I" + std::to_string(i)).c_str(), (std::string("A  ") + surname + " ").c_str(), surname);
    }
  }

  family_record* add_family(const char* xref) {
    family_record* family = db.memory.make<family_record>();
    family->xref = db.memory.copy(xref);
    db.families.append(family);
    ++db.family_count;
    return family;
  }

  database db;
};

// The identifiers along a chain, blank-separated.
template <class Record>
std::string xrefs(const Record* first) {
  std::string out;
  for (const Record* r = first; r != nullptr; r = r->next) {
    if (!out.empty()) out += ' ';
    out += r->xref != nullptr ? r->xref : "(none)";
  }
  return out;
}

// Puts the settings back as they were when the test began.
using option_guard = scoped_options;

}  // namespace kfo::index_fixtures
