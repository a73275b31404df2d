/*
 * Turns a record, an index node or a place number into the directory, file and anchor of the page
 * that shows it. Nothing here touches the file system: each result follows from the arguments, the
 * site_layout passed in and the filename template that page_file_name reads from the options. For
 * individuals and families the caller first gets an object_place from place_of and hands it to the
 * page function. Directory names stay as built, while file names go through the template.
 */
#include "page_location.h"

#include "bytes.h"
#include "option_store.h"
#include "page_names.h"
#include "reporter.h"

namespace kfo {

namespace {

constexpr const char* index_directory = "index";

template <class Record>
object_place record_place(const site_layout& layout, const Record* record) {
  if (record == nullptr) return {0, 0};
  return object_location(record->xref, record->serial, layout.number_of_individuals);
}

// Individuals and families both follow individuals_per_file. When it is 0, the file comes from the
// record and only place.directory is used; an absent record then puts an empty name into the
// template.
template <class Record>
page_location record_page(const site_layout& layout, const Record* record, page_series series, object_place place) {
  page_location page;
  if (layout.directories_used) page.directory = series_name(page_series::directory, place.directory);
  if (layout.individuals_per_file != 0)
    page.file = page_file_name(series_name(series, place.file));
  else
    page.file = page_file_name(record != nullptr ? record_page_name(record->xref, series, record->serial)
                                                 : identifier_page_name(nullptr));
  return page;
}

page_location node_page(const site_layout& layout, std::int32_t node_number, const char* top_page, page_series series) {
  if (node_number == 0) return named_page(top_page);
  page_location page;
  if (layout.directories_used) page.directory = index_directory;
  page.file = page_file_name(series_name(series, node_number));
  return page;
}

struct grouped_pages {
  std::int32_t per_file;
  const char* name;  // the one page when per_file is 0, else the grouped pages' directory
  page_series series;
};

// The anchor is set on the single page as well as on grouped ones, and stays unset when there is
// no identifier.
template <class Record>
page_location grouped_page(const site_layout& layout, const Record* record, const grouped_pages& pages) {
  const std::int32_t serial = record != nullptr ? record->serial : 0;
  const char* identifier = record != nullptr ? record->xref : nullptr;
  page_location page;
  if (pages.per_file == 0) {
    page.file = page_file_name(pages.name);
  } else {
    if (layout.directories_used) page.directory = pages.name;
    // Serial 0 needs its own case: page_group(0, 10) divides -1 by 10, which truncates to 0, the
    // group of serials 1 to 10.
    if (serial == 0)
      page.file = page_file_name(series_stem(pages.series));
    else
      page.file = page_file_name(series_name(pages.series, page_group(serial, pages.per_file)));
  }
  if (identifier != nullptr) page.anchor = identifier;
  return page;
}

}  // namespace

// With 10 per file, serial 10 gives group 0 and serial 11 gives group 1. The subtraction is done
// in 64 bits, so the lowest serial cannot overflow. A per_file of 0 would divide by zero, so
// callers test for it first.
std::int32_t page_group(std::int32_t serial, std::int32_t per_file) {
  return wrap32((std::int64_t{serial} - 1) / per_file);
}

site_layout site_layout::current(std::int32_t number_of_individuals) {
  const option_store& o = options();
  return {o.directories_used(), o.individuals_per_file, o.sources_per_file, o.notes_per_file, number_of_individuals};
}

object_place place_of(const site_layout& layout, const individual_record* person) {
  return record_place(layout, person);
}

object_place place_of(const site_layout& layout, const family_record* family) { return record_place(layout, family); }

page_location individual_page(const site_layout& layout, const individual_record* person, object_place place) {
  page_location page = record_page(layout, person, page_series::individual, place);
  // On a shared page the anchor is present even without an identifier, but empty.
  if (layout.individuals_per_file != 0) page.anchor = person != nullptr && person->xref != nullptr ? person->xref : "";
  return page;
}

page_location family_page(const site_layout& layout, const family_record* family, object_place place) {
  return record_page(layout, family, page_series::family, place);
}

page_location index_page(const site_layout& layout, std::int32_t node_number) {
  return node_page(layout, node_number, persons_page_name, page_series::index);
}

page_location surname_page(const site_layout& layout, std::int32_t node_number) {
  return node_page(layout, node_number, surnames_page_name, page_series::surname);
}

page_location source_page(const site_layout& layout, const source_record* source) {
  return grouped_page(layout, source, {layout.sources_per_file, source_pages_name, page_series::source});
}

page_location note_page(const site_layout& layout, const note_structure* note) {
  return grouped_page(layout, note, {layout.notes_per_file, note_pages_name, page_series::note});
}

page_location place_page(const site_layout& layout, std::int32_t place_number) {
  if (place_number == 0) return named_page(places_page_name);
  page_location page;
  // Place 1234 lies in p0001 as place1234, and place 999 in p0000.
  if (layout.directories_used)
    page.directory = format("p%04ld", static_cast<long>(place_number / places_per_directory));
  page.file = page_file_name(format("place%ld", static_cast<long>(place_number)));
  return page;
}

page_location named_page(std::string_view name) {
  page_location page;
  page.file = page_file_name(name);
  return page;
}

}  // namespace kfo
