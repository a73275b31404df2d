#include "phases.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bytes.h"
#include "option_store.h"
#include "page_workers.h"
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

// The nodes of an index tree that have children (a leaf stands for one
// person and has no page), depth first: a node before its children. The
// walk is as deep as the tree, which grows with the logarithm of the
// persons.
template <class Node>
void collect_inner_nodes(const Node* node, std::vector<const Node*>& pages) {
  if (node == nullptr || node->children == nullptr) return;
  pages.push_back(node);
  for (const Node* child = node->children; child != nullptr; child = child->next) collect_inner_nodes(child, pages);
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

// The first and last record of each page of a chain, with its key.
template <class Record, class Key>
struct chain_page {
  Record* start;
  Record* last;
  Key key;
};

template <class Record, class KeyOf>
auto chain_pages(Record* first, KeyOf key_of, bool one_per_page) {
  using key = decltype(key_of(first));
  std::vector<chain_page<Record, key>> pages;
  for_each_page(first, key_of, one_per_page, [&pages](Record* start, Record* last, const key& k) {
    pages.push_back({start, last, k});
  });
  return pages;
}

std::int32_t page_total(std::size_t pages) { return static_cast<std::int32_t>(pages); }

// The name of a page's file relative to the site's top.
std::string path_of(const page_location& page) {
  if (page.directory.empty()) return page.file;
  return page.directory + '/' + page.file;
}

// The persons of a MUSTRA file piece: enough pieces for every worker to
// take several, none so large that the converter holds much of the file.
constexpr std::int32_t most_persons_per_piece = 4096;
constexpr std::int32_t pieces_per_worker = 8;

}  // namespace

page_phases::page_phases(interpreter& run, const definition_list& program, site_links& site, page_opener& pages,
                         int workers)
    : run_(run), program_(program), site_(site), opener_(pages), workers_(workers) {}

// On a terminal, every page is shown as page n of the phase's total. The
// phase's last page is closed with the phase, so that what its closing
// says comes before the next phase's first message, wherever the page was
// rendered.
void page_phases::render_pages(const char* phase, std::int32_t count, const page_locator& locate,
                               const std::function<void(std::int32_t)>& render) {
  pages_ = report().console_is_terminal() ? count : 0;
  if (workers_ > 1 && count > 1) {
    render_in_workers(phase, count, workers_, run_, opener_, render,
                      [&locate](std::int32_t index) { return path_of(locate(index)); });
  } else {
    for (std::int32_t page = 0; page < count; ++page) render(page);
  }
  run_.close_output();
  pages_ = 0;
  report().count_pages(0, 0);
}

void page_phases::call(std::int32_t index, const char* routine, template_value argument, const page_location& page,
                       bool top_level_page) {
  if (!page.directory.empty()) opener_.make_directory(page.directory);
  std::string path = path_of(page);
  if (pages_ > 0) report().count_pages(index + 1, pages_);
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
void page_phases::write_node_pages(const Node* root, const char* phase, const char* routine, node_page page_of) {
  std::vector<const Node*> nodes;
  collect_inner_nodes(root, nodes);
  const site_layout layout = site_layout::current(site_.number_of_individuals());
  auto locate = [&](std::int32_t index) { return page_of(layout, nodes[static_cast<std::size_t>(index)]->number); };
  render_pages(phase, page_total(nodes.size()), locate, [&](std::int32_t index) {
    const Node* node = nodes[static_cast<std::size_t>(index)];
    call(index, routine, template_value::reference(node_kind(node), node->children), locate(index), node->number == 0);
  });
}

// An index width of 0 (or one that cannot be used) makes a tree of the root
// and its leaves, so every inner page below the root comes from a width
// that is set: such pages lie in the index directory when directories are
// used.
void page_phases::write_index_pages(const index_tree& persons) {
  if (persons.root == nullptr || !run_.routine_defined(program_, "do_index")) return;
  write_node_pages(persons.root, "index", "do_index", index_page);
}

void page_phases::write_surname_pages(const surname_tree& surnames) {
  if (surnames.root == nullptr || !run_.routine_defined(program_, "do_surnames")) return;
  write_node_pages(surnames.root, "surname", "do_surnames", surname_page);
}

// --- Places ------------------------------------------------------------------

void page_phases::write_place_pages(const place_tree& places) {
  if (!run_.routine_defined(program_, "do_places")) return;
  const site_layout layout = site_layout::current(site_.number_of_individuals());
  const std::vector<const place_node*>& nodes = places.in_order();
  auto locate = [&](std::int32_t index) { return place_page(layout, nodes[static_cast<std::size_t>(index)]->number); };
  render_pages("place", page_total(nodes.size()), locate, [&](std::int32_t index) {
    const place_node* node = nodes[static_cast<std::size_t>(index)];
    call(index, "do_places", template_value::reference(KIND_PLACE_NODE, node), locate(index), node->number == 0);
  });
}

// --- MUSTRA file -----------------------------------------------------------

// A fixed name: the outside index service looks for exactly this file.
constexpr const char* mustra_file = "mustra.txt";

void page_phases::write_mustra_file(individual_record* first_in_index_order) {
  if (mustra_in_pieces_ && workers_ > 1) return write_mustra_pieces(first_in_index_order);
  page_location mustra;
  mustra.file = mustra_file;
  render_pages(
      "MUSTRA", 1, [&mustra](std::int32_t) { return mustra; },
      [&](std::int32_t index) {
        call(index, "do_mustra", template_value::reference(KIND_INDIVIDUAL, first_in_index_order), mustra, true);
      });
}

// The built-in program's MUSTRA file is its head, a line for each person
// and its tail: the lines of a run of persons are rendered as a piece
// (mustra_lines over the run's chain), by the workers, and this process
// writes head, pieces in order and tail as do_mustra would.
void page_phases::write_mustra_pieces(individual_record* first) {
  const std::int32_t persons = site_.number_of_individuals();
  const std::int32_t per_piece =
      std::clamp<std::int32_t>(persons / (workers_ * pieces_per_worker), 1, most_persons_per_piece);
  auto piece_of = [per_piece, ordinal = std::int32_t{0}](const individual_record*) mutable {
    return ordinal++ / per_piece;
  };
  const auto runs = chain_pages(first, piece_of, false);

  pages_ = report().console_is_terminal() ? 1 : 0;
  if (pages_ > 0) report().count_pages(1, 1);
  run_.set_pending_output_file(std::string());
  site_.set_top_level_page(true);
  const output_sink file = opener_.create(mustra_file);
  run_.run_routine(program_, "mustra_head", file);
  std::string piece;
  const piece_delivery delivery{&piece, [&file](std::string_view bytes) { file.write(bytes); }};
  render_in_workers(
      "MUSTRA", page_total(runs.size()), workers_, run_, opener_,
      [&](std::int32_t index) {
        const auto& run = runs[static_cast<std::size_t>(index)];
        chain_cut<individual_record> cut(*run.last);
        run_.push(template_value::reference(KIND_INDIVIDUAL, run.start));
        run_.run_routine(program_, "mustra_lines", output_sink::memory(&piece));
      },
      [](std::int32_t) { return std::string(mustra_file); }, &delivery);
  run_.run_routine(program_, "mustra_tail", file);
  run_.close_output();
  site_.set_top_level_page(false);
  if (file.is_open()) opener_.close(file, mustra_file);
  pages_ = 0;
  report().count_pages(0, 0);
}

// --- Sources and notes -----------------------------------------------------

template <class Record>
void page_phases::write_grouped_pages(Record* first, const char* phase, const char* routine, std::int32_t per_file,
                                      const char* directory, grouped_page<Record> page_of, kind_code kind) {
  if (!run_.routine_defined(program_, routine)) return;
  const site_layout layout = site_layout::current(site_.number_of_individuals());
  if (per_file == 0) {
    auto locate = [&](std::int32_t) { return page_of(layout, first); };
    render_pages(phase, 1, locate, [&](std::int32_t index) {
      call(index, routine, template_value::reference(kind, first), locate(index), true);
    });
    return;
  }
  auto group_of = [per_file](const Record* r) { return page_group(r->serial, per_file); };
  // The directory is made before any page, and whether or not the pages
  // go into it: a site without such records still has it.
  opener_.make_directory(directory);
  const auto pages = chain_pages(first, group_of, false);
  auto locate = [&](std::int32_t index) { return page_of(layout, pages[static_cast<std::size_t>(index)].start); };
  render_pages(phase, page_total(pages.size()), locate, [&](std::int32_t index) {
    const auto& page = pages[static_cast<std::size_t>(index)];
    chain_cut<Record> cut(*page.last);
    call(index, routine, template_value::reference(kind, page.start), locate(index), false);
  });
}

void page_phases::write_source_pages(source_record* first) {
  write_grouped_pages(first, "source", "do_sources", options().sources_per_file, source_pages_name, source_page,
                      KIND_SOURCE);
}

void page_phases::write_note_pages(note_structure* first) {
  write_grouped_pages(first, "note", "do_notes", options().notes_per_file, note_pages_name, note_page, KIND_NOTE);
}

// --- Individuals and families -----------------------------------------------

template <class Record>
void page_phases::write_record_pages(Record* first, const char* phase, const char* routine, record_page<Record> page_of,
                                     kind_code kind) {
  if (!run_.routine_defined(program_, routine)) return;
  const site_layout layout = site_layout::current(site_.number_of_individuals());
  const bool one_per_page = layout.individuals_per_file == 0;
  auto location = [&layout](const Record* r) { return place_of(layout, r); };
  const auto pages = chain_pages(first, location, one_per_page);
  auto locate = [&](std::int32_t index) {
    const auto& page = pages[static_cast<std::size_t>(index)];
    return page_of(layout, page.start, page.key);
  };
  render_pages(phase, page_total(pages.size()), locate, [&](std::int32_t index) {
    const auto& page = pages[static_cast<std::size_t>(index)];
    chain_cut<Record> cut(*page.last);
    call(index, routine, template_value::reference(kind, page.start), locate(index), false);
  });
}

void page_phases::write_individual_pages(individual_record* first_in_output_order) {
  write_record_pages<individual_record>(first_in_output_order, "individual", "do_individuals", individual_page,
                                        KIND_INDIVIDUAL);
}

void page_phases::write_family_pages(family_record* first_in_output_order) {
  write_record_pages<family_record>(first_in_output_order, "family", "do_families", family_page, KIND_FAMILY);
}

}  // namespace kfo
