#include "phases.h"

#include <string>
#include <utility>

#include "bytes.h"
#include "layout.h"
#include "object_location.h"
#include "option_store.h"

namespace kfo {

namespace {

constexpr const char* index_directory = "index";

// Cuts the chain behind `last` for the length of one call.
template <class Record>
class chain_cut {
 public:
  explicit chain_cut(Record& last) : last_(last), after_(last.next) { last_.next = nullptr; }
  ~chain_cut() { last_.next = after_; }
  chain_cut(const chain_cut&) = delete;
  chain_cut& operator=(const chain_cut&) = delete;

 private:
  Record& last_;
  Record* after_;
};

constexpr kind_code node_kind(const index_node*) { return KIND_INDEX_NODE; }
constexpr kind_code node_kind(const surname_index_node*) { return KIND_SURNAME_NODE; }

std::string in_directory(const char* directory, const std::string& file) {
  std::string path(directory);
  path += '/';
  path += file;
  return path;
}

}  // namespace

page_phases::page_phases(interpreter& run, const definition_list& program, std::int32_t number_of_individuals)
    : run_(run), program_(program), number_of_individuals_(number_of_individuals) {}

void page_phases::call(const char* routine, template_value argument, std::string path, bool top_level_page) {
  run_.set_pending_output_file(std::move(path));
  run_.set_top_level_page(top_level_page);
  run_.push(std::move(argument));
  run_.run_routine(program_, routine);
  run_.set_top_level_page(false);
}

// --- Index trees -----------------------------------------------------------

template <class Node>
void page_phases::write_node_pages(const Node* node, const char* routine, const char* top_page,
                                   page_series series, bool in_index_directory) {
  // A leaf stands for one person and has no page. The recursion is as
  // deep as the tree, which grows with the logarithm of the persons.
  if (node->children == nullptr) return;
  const template_value argument = template_value::reference(node_kind(node), node->children);
  if (node->number == 0) {
    call(routine, argument, page_file_name(top_page), true);
  } else {
    const std::string file = page_file_name(series_name(series, node->number));
    if (in_index_directory) {
      directories_.ensure(index_directory);
      call(routine, argument, in_directory(index_directory, file), false);
    } else {
      call(routine, argument, file, false);
    }
  }
  for (const Node* child = node->children; child != nullptr; child = child->next)
    write_node_pages(child, routine, top_page, series, in_index_directory);
}

void page_phases::write_index_pages(const index_tree& persons) {
  if (persons.root == nullptr || !run_.routine_defined(program_, "do_index")) return;
  const bool in_index_directory = options().index_width != 0 && directories_used();
  write_node_pages(persons.root, "do_index", "persons", page_series::index, in_index_directory);
}

void page_phases::write_surname_pages(const surname_tree& surnames) {
  if (surnames.root == nullptr || !run_.routine_defined(program_, "do_surnames")) return;
  const bool in_index_directory = options().surname_width != 0 && directories_used();
  write_node_pages(surnames.root, "do_surnames", "surnames", page_series::surname, in_index_directory);
}

// --- MUSTRA file -----------------------------------------------------------

void page_phases::write_mustra_file(const individual_record* first_in_index_order) {
  // A fixed name: the outside index service looks for exactly this file.
  call("do_mustra", template_value::reference(KIND_INDIVIDUAL, first_in_index_order), "mustra.txt", true);
}

// --- Sources and notes -----------------------------------------------------

template <class Record>
void page_phases::write_grouped_pages(Record* first, const char* routine, std::int32_t per_file,
                                      const char* single_page, const char* directory, page_series series,
                                      kind_code kind) {
  if (!run_.routine_defined(program_, routine)) return;
  if (per_file == 0) {
    call(routine, template_value::reference(kind, first), page_file_name(single_page), true);
    return;
  }
  auto page_of = [per_file](const Record& r) { return wrap32((std::int64_t{r.serial} - 1) / per_file); };
  const bool in_directory_too = directories_used();
  // The directory is made before any page, and whether or not the pages
  // go into it: a site without such records still has it.
  directories_.ensure(directory);
  for (Record* start = first; start != nullptr;) {
    const std::int32_t page = page_of(*start);
    Record* last = start;
    while (last->next != nullptr && page_of(*last->next) == page) last = last->next;
    Record* after = last->next;
    const std::string file = page_file_name(series_name(series, page));
    {
      chain_cut<Record> cut(*last);
      call(routine, template_value::reference(kind, start), in_directory_too ? in_directory(directory, file) : file,
           false);
    }
    start = after;
  }
}

void page_phases::write_source_pages(source_record* first) {
  write_grouped_pages(first, "do_sources", options().sources_per_file, "sources", "sources", page_series::source,
                      KIND_SOURCE);
}

void page_phases::write_note_pages(note_structure* first) {
  write_grouped_pages(first, "do_notes", options().notes_per_file, "notes", "notes", page_series::note, KIND_NOTE);
}

// --- Individuals and families -----------------------------------------------

template <class Record>
void page_phases::write_record_pages(Record* first, const char* routine, page_series series, kind_code kind) {
  if (!run_.routine_defined(program_, routine)) return;
  const bool one_per_page = options().individuals_per_file == 0;
  const bool numbered_directories = directories_used();
  auto place_of = [this](const Record& r) { return object_location(r.xref, r.serial, number_of_individuals_); };
  // Each record's location is computed once: the one that ends a group
  // is the next group's start.
  object_place next_place{0, 0};
  if (first != nullptr) next_place = place_of(*first);
  for (Record* start = first; start != nullptr;) {
    const object_place place = next_place;
    Record* last = start;
    Record* after = last->next;
    while (after != nullptr) {
      next_place = place_of(*after);
      if (one_per_page || !(next_place == place)) break;
      last = after;
      after = last->next;
    }

    const std::string file =
        page_file_name(one_per_page ? record_page_name(start->xref, series, start->serial)
                                    : series_name(series, place.file));
    std::string path;
    if (numbered_directories) {
      const std::string directory = series_name(page_series::directory, place.directory);
      directories_.ensure(directory);
      path = in_directory(directory.c_str(), file);
    } else {
      path = file;
    }
    {
      chain_cut<Record> cut(*last);
      call(routine, template_value::reference(kind, start), std::move(path), false);
    }
    start = after;
  }
}

void page_phases::write_individual_pages(individual_record* first_in_output_order) {
  write_record_pages(first_in_output_order, "do_individuals", page_series::individual, KIND_INDIVIDUAL);
}

void page_phases::write_family_pages(family_record* first_in_output_order) {
  write_record_pages(first_in_output_order, "do_families", page_series::family, KIND_FAMILY);
}

}  // namespace kfo
