#include "phases.h"

#include <string>
#include <utility>

#include "bytes.h"
#include "option_store.h"
#include "reporter.h"

namespace kfo {

namespace {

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

// The pages of an index tree: one per node that has children.
template <class Node>
std::int32_t inner_nodes(const Node* node) {
  if (node == nullptr || node->children == nullptr) return 0;
  std::int32_t pages = 1;
  for (const Node* child = node->children; child != nullptr; child = child->next) pages += inner_nodes(child);
  return pages;
}

// Calls visit(start, last, key) for each page of a chain: a run of
// consecutive records with equal keys, or a single record each when
// one_per_page. Each key is computed once: the record that ends a page
// begins the next one.
template <class Record, class KeyOf, class Visit>
void for_each_page(Record* first, KeyOf key_of, bool one_per_page, Visit visit) {
  if (first == nullptr) return;
  auto next_key = key_of(first);
  for (Record* start = first; start != nullptr;) {
    const auto key = next_key;
    Record* last = start;
    Record* after = last->next;
    while (after != nullptr) {
      next_key = key_of(after);
      if (one_per_page || !(next_key == key)) break;
      last = after;
      after = last->next;
    }
    visit(start, last, key);
    start = after;
  }
}

template <class Record, class KeyOf>
std::int32_t page_count(Record* first, KeyOf key_of, bool one_per_page) {
  std::int32_t pages = 0;
  for_each_page(first, key_of, one_per_page, [&pages](Record*, Record*, const auto&) { ++pages; });
  return pages;
}

}  // namespace

// On a terminal, every page is shown as page n of the phase's total; the
// total takes a walk over the phase's objects, made only there.
page_phases::counted_pages::counted_pages(page_phases& phases, std::int32_t total) : phases_(phases) {
  phases_.page_ = 0;
  phases_.pages_ = total;
}

page_phases::counted_pages::~counted_pages() {
  phases_.pages_ = 0;
  report().count_pages(0, 0);
}

page_phases::page_phases(interpreter& run, const definition_list& program, site_links& site, page_opener& pages)
    : run_(run), program_(program), site_(site), opener_(pages) {}

void page_phases::call(const char* routine, template_value argument, const page_location& page, bool top_level_page) {
  std::string path;
  if (!page.directory.empty()) {
    opener_.make_directory(page.directory);
    path = page.directory;
    path += '/';
  }
  path += page.file;
  if (pages_ > 0) report().count_pages(++page_, pages_);
  run_.set_pending_output_file(std::move(path));
  site_.set_top_level_page(top_level_page);
  run_.push(std::move(argument));
  run_.run_routine(program_, routine);
  site_.set_top_level_page(false);
}

// --- Named files -----------------------------------------------------------

void page_phases::write_named_files() {
  if (!run_.routine_defined(program_, "do_files")) return;
  run_.set_pending_output_file(std::string());
  site_.set_top_level_page(true);
  run_.run_routine(program_, "do_files");
  site_.set_top_level_page(false);
}

// --- Index trees -----------------------------------------------------------

template <class Node>
void page_phases::write_node_pages(const site_layout& layout, const Node* node, const char* routine,
                                   node_page page_of) {
  // A leaf stands for one person and has no page. The recursion is as
  // deep as the tree, which grows with the logarithm of the persons.
  if (node->children == nullptr) return;
  call(routine, template_value::reference(node_kind(node), node->children), page_of(layout, node->number),
       node->number == 0);
  for (const Node* child = node->children; child != nullptr; child = child->next)
    write_node_pages(layout, child, routine, page_of);
}

// An index width of 0 (or one that cannot be used) makes a tree of the root
// and its leaves, so every inner page below the root comes from a width
// that is set: such pages lie in the index directory when directories are
// used.
void page_phases::write_index_pages(const index_tree& persons) {
  if (persons.root == nullptr || !run_.routine_defined(program_, "do_index")) return;
  counted_pages count(*this, report().console_is_terminal() ? inner_nodes(persons.root) : 0);
  write_node_pages(site_layout::current(site_.number_of_individuals()), persons.root, "do_index", index_page);
}

void page_phases::write_surname_pages(const surname_tree& surnames) {
  if (surnames.root == nullptr || !run_.routine_defined(program_, "do_surnames")) return;
  counted_pages count(*this, report().console_is_terminal() ? inner_nodes(surnames.root) : 0);
  write_node_pages(site_layout::current(site_.number_of_individuals()), surnames.root, "do_surnames", surname_page);
}

// --- MUSTRA file -----------------------------------------------------------

void page_phases::write_mustra_file(const individual_record* first_in_index_order) {
  // A fixed name: the outside index service looks for exactly this file.
  page_location mustra;
  mustra.file = "mustra.txt";
  counted_pages count(*this, report().console_is_terminal() ? 1 : 0);
  call("do_mustra", template_value::reference(KIND_INDIVIDUAL, first_in_index_order), mustra, true);
}

// --- Sources and notes -----------------------------------------------------

template <class Record>
void page_phases::write_grouped_pages(Record* first, const char* routine, std::int32_t per_file, const char* directory,
                                      grouped_page<Record> page_of, kind_code kind) {
  if (!run_.routine_defined(program_, routine)) return;
  const site_layout layout = site_layout::current(site_.number_of_individuals());
  const bool counting = report().console_is_terminal();
  if (per_file == 0) {
    counted_pages count(*this, counting ? 1 : 0);
    call(routine, template_value::reference(kind, first), page_of(layout, first), true);
    return;
  }
  auto group_of = [per_file](const Record* r) { return page_group(r->serial, per_file); };
  // The directory is made before any page, and whether or not the pages
  // go into it: a site without such records still has it.
  opener_.make_directory(directory);
  counted_pages count(*this, counting ? page_count(first, group_of, false) : 0);
  for_each_page(first, group_of, false, [&](Record* start, Record* last, std::int32_t) {
    chain_cut<Record> cut(*last);
    call(routine, template_value::reference(kind, start), page_of(layout, start), false);
  });
}

void page_phases::write_source_pages(source_record* first) {
  write_grouped_pages(first, "do_sources", options().sources_per_file, source_pages_name, source_page, KIND_SOURCE);
}

void page_phases::write_note_pages(note_structure* first) {
  write_grouped_pages(first, "do_notes", options().notes_per_file, note_pages_name, note_page, KIND_NOTE);
}

// --- Individuals and families -----------------------------------------------

template <class Record>
void page_phases::write_record_pages(Record* first, const char* routine, record_page<Record> page_of, kind_code kind) {
  if (!run_.routine_defined(program_, routine)) return;
  const site_layout layout = site_layout::current(site_.number_of_individuals());
  const bool one_per_page = layout.individuals_per_file == 0;
  auto location = [&layout](const Record* r) { return place_of(layout, r); };
  counted_pages count(*this, report().console_is_terminal() ? page_count(first, location, one_per_page) : 0);
  for_each_page(first, location, one_per_page, [&](Record* start, Record* last, const object_place& place) {
    chain_cut<Record> cut(*last);
    call(routine, template_value::reference(kind, start), page_of(layout, start, place), false);
  });
}

void page_phases::write_individual_pages(individual_record* first_in_output_order) {
  write_record_pages<individual_record>(first_in_output_order, "do_individuals", individual_page, KIND_INDIVIDUAL);
}

void page_phases::write_family_pages(family_record* first_in_output_order) {
  write_record_pages<family_record>(first_in_output_order, "do_families", family_page, KIND_FAMILY);
}

}  // namespace kfo
