// Where the page that shows an object lies. The phases name the file they
// write from it and make_url links to it, so a link always leads to the
// file that its page was written to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "index_tree.h"
#include "object_location.h"
#include "place_index.h"
#include "records.h"
#include "surname_index.h"

namespace kfo {

struct page_location {
  std::string directory;              // "" for the top directory
  std::string file;                   // "" for the page being written
  std::optional<std::string> anchor;  // what follows "#", when a link has one
};

// The settings a location depends on, read from the option store at one
// moment: a phase takes them once, a link each time it is made.
struct site_layout {
  bool directories_used = false;
  std::int32_t individuals_per_file = 0;
  std::int32_t sources_per_file = 0;
  std::int32_t notes_per_file = 0;
  // Sizes the files of object_location when no directories are used.
  std::int32_t number_of_individuals = 0;

  static site_layout current(std::int32_t number_of_individuals);
};

// An absent record (nullptr) lies at (0, 0) and has no identifier.
object_place place_of(const site_layout& layout, const individual_record* person);
object_place place_of(const site_layout& layout, const family_record* family);

// The page of a record at `place`: g%07ld / f%07ld in d%04d, or a page of
// its own named by its identifier when INDIVIDUALS_PER_FILE is 0. An
// individual on a shared page is found by the anchor of its identifier; a
// family link has no anchor.
page_location individual_page(const site_layout& layout, const individual_record* person, object_place place);
page_location family_page(const site_layout& layout, const family_record* family, object_place place);

// The top pages of the two indexes, which PERSONS_URL and SURNAMES_URL
// lead to.
inline constexpr const char* persons_page_name = "persons";
inline constexpr const char* surnames_page_name = "surnames";

// The page of an inner index node: the top page for node 0, else ind%04d /
// sur%04d, in the directory index when directories are used.
page_location index_page(const site_layout& layout, std::int32_t node_number);
page_location surname_page(const site_layout& layout, std::int32_t node_number);

// The source pages and the note pages each have one name: that of the
// single page when they are not grouped (sources, notes), and that of the
// directory that their phase makes for the grouped pages.
inline constexpr const char* source_pages_name = "sources";
inline constexpr const char* note_pages_name = "notes";

// The page group of the source or note with this serial (from 1) when
// per_file of them share a page (per_file is not 0): (serial - 1) / per_file.
std::int32_t page_group(std::int32_t serial, std::int32_t per_file);

// The page of a source or a note record: the single page, or sou%04ld /
// not%04ld of its page group, in the directory of the same name when
// directories are used. The anchor is the identifier, when there is one.
// The page of serial 0 (an absent record) is sou / not.
page_location source_page(const site_layout& layout, const source_record* source);
page_location note_page(const site_layout& layout, const note_structure* note);

// The page of a place of the places index: the top page, places, for the
// root (number 0), else place<n> in the directory p<n / 1000> (%04d), so
// that no directory holds more than a thousand of them, when directories
// are used.
inline constexpr const char* places_page_name = "places";
inline constexpr std::int32_t places_per_directory = 1000;
page_location place_page(const site_layout& layout, std::int32_t place_number);

// A page of the top directory named by a string ("persons").
page_location named_page(std::string_view name);

}  // namespace kfo
