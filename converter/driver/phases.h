// The page phases: each groups its objects into pages, names the pending
// output file of every page, and calls the output program's entry point
// with the page's first object. The routine's first print creates the
// file; one that prints nothing leaves none.
//
// For the call, the chain of a page ends at its last record (its `next` is
// cut) so that the routine can walk the page with NEXT; the chain is
// restored afterwards. top_level_page is on exactly while the top pages of
// the two indexes, the MUSTRA file and the single sources or notes page
// are written.
#pragma once

#include <cstdint>
#include <functional>

#include "index_tree.h"
#include "interpreter.h"
#include "page_location.h"
#include "page_opener.h"
#include "place_index.h"
#include "records.h"
#include "surname_index.h"
#include "syntax_tree.h"
#include "url.h"

namespace kfo {

class page_phases {
 public:
  // Names are relative to the site's top directory; the pages lie where
  // `site` links to them, and the phases tell it whether the page being
  // written lies in the top directory. `pages` makes the directories; the
  // interpreter creates the pages through the opener it was given.
  // With more than one worker, the pages of a phase are rendered by that
  // many forked processes (page_workers.h), and the run reads as if they
  // had been rendered here one after the other.
  page_phases(interpreter& run, const definition_list& program, site_links& site, page_opener& pages, int workers = 1);

  // do_files once, in the top directory, before any page: the files of
  // the site that no phase names (a stylesheet ...), each begun with the
  // built-in output_file. Not called when the program has no do_files.
  void write_named_files();
  // do_index for every inner node of the persons index, depth first: the
  // root as persons, the others as ind%04d (in index/ when INDEX_WIDTH is
  // set and directories are used).
  void write_index_pages(const index_tree& persons);
  // do_surnames likewise: surnames, sur%04d and SURNAME_WIDTH.
  void write_surname_pages(const surname_tree& surnames);
  // do_places for the root of the places index (the page places, top
  // level) and then for every place in its numbering order (place<n>).
  // Not called when the program has no do_places.
  void write_place_pages(const place_tree& places);
  // do_mustra into mustra.txt with the first individual of the chain. The
  // routine is called whether defined or not: a missing one is fatal.
  // With workers and mustra_in_pieces, the file is written in pieces.
  void write_mustra_file(individual_record* first_in_index_order);
  // The program is the built-in one, whose do_mustra is mustra_head, then
  // mustra_lines over the chain, then mustra_tail.
  void set_mustra_in_pieces(bool on) { mustra_in_pieces_ = on; }
  // do_sources, do_notes: one page, or sou%04ld / not%04ld pages of
  // SOURCES_PER_FILE / NOTES_PER_FILE records.
  void write_source_pages(source_record* first);
  void write_note_pages(note_structure* first);
  // do_individuals, do_families once per page, over chains in output
  // order: g%07ld / f%07ld pages in d%04d directories, or a page per record
  // named by its identifier when INDIVIDUALS_PER_FILE is 0.
  void write_individual_pages(individual_record* first_in_output_order);
  void write_family_pages(family_record* first_in_output_order);

 private:
  using node_page = page_location (*)(const site_layout& layout, std::int32_t node_number);
  template <class Record>
  using record_page = page_location (*)(const site_layout& layout, const Record* record, object_place place);
  template <class Record>
  using grouped_page = page_location (*)(const site_layout& layout, const Record* record);

  template <class Node>
  void write_node_pages(const Node* root, const char* phase, const char* routine, node_page page_of);
  template <class Record>
  void write_grouped_pages(Record* first, const char* phase, const char* routine, std::int32_t per_file,
                           const char* directory, grouped_page<Record> page_of, kind_code kind);
  template <class Record>
  void write_record_pages(Record* first, const char* phase, const char* routine, record_page<Record> page_of,
                          kind_code kind);

  using page_locator = std::function<page_location(std::int32_t index)>;

  // Renders pages 0 .. count - 1 of a phase here or in workers, then
  // closes the last page; `locate` says where page `index` lies.
  void render_pages(const char* phase, std::int32_t count, const page_locator& locate,
                    const std::function<void(std::int32_t)>& render);
  void write_mustra_pieces(individual_record* first);

  // Names the pending file of page `index` of its phase, creating its
  // directory, and calls the routine with its argument.
  void call(std::int32_t index, const char* routine, template_value argument, const page_location& page,
            bool top_level_page);

  interpreter& run_;
  const definition_list& program_;
  site_links& site_;
  page_opener& opener_;
  int workers_;
  bool mustra_in_pieces_ = false;
  // The phase's total of pages, when counted.
  std::int32_t pages_ = 0;
};

}  // namespace kfo
