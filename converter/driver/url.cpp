#include "url.h"

#include <string>
#include <string_view>

#include "bytes.h"
#include "index_tree.h"
#include "layout.h"
#include "object_location.h"
#include "option_store.h"
#include "page_names.h"
#include "records.h"
#include "reporter.h"
#include "surname_index.h"

namespace kfo {

namespace {

// The url_maker hook is a plain function, so the one number it needs
// beyond the options lives here for the run.
std::int32_t url_population = 0;

struct link_context {
  bool directories;
  bool top_level_page;

  // From a page inside a numbered or index directory back to the top.
  std::string_view up() const { return directories && !top_level_page ? "../" : ""; }
};

template <class Record>
std::string record_url(const link_context& at, const Record* record, page_series series) {
  object_place place{0, 0};
  if (record != nullptr) place = object_location(record->xref, record->serial, url_population);
  std::string url;
  if (at.directories) {
    url += at.up();
    url += series_name(page_series::directory, place.directory);
    url += '/';
  }
  if (options().individuals_per_file != 0)
    url += page_file_name(series_name(series, place.file));
  else
    url += page_file_name(record != nullptr ? record_page_name(record->xref, series, record->serial)
                                            : identifier_page_name(nullptr));
  return url;
}

std::string individual_url(const link_context& at, const individual_record* person) {
  std::string url = record_url(at, person, page_series::individual);
  if (options().individuals_per_file != 0) {
    url += '#';
    if (person != nullptr && person->xref != nullptr) url += person->xref;
  }
  return url;
}

template <class Node>
std::string node_url(const link_context& at, const Node* node, const char* top_page, page_series series) {
  const std::int32_t number = node != nullptr ? node->number : 0;
  if (number == 0) return std::string(at.up()) + page_file_name(top_page);
  std::string url;
  if (at.directories) url = at.top_level_page ? "index/" : "../index/";
  return url + page_file_name(series_name(series, number));
}

struct grouped_pages {
  std::int32_t per_file;
  const char* single_page;  // the one page when per_file is 0
  const char* directory;    // the grouped pages' directory
  const char* stem;         // the grouped page of serial 0
  page_series series;
};

// Sources and note records: one page, or pages of per_file records each.
template <class Record>
std::string grouped_url(const link_context& at, const Record* record, const grouped_pages& pages) {
  const std::int32_t serial = record != nullptr ? record->serial : 0;
  const char* identifier = record != nullptr ? record->xref : nullptr;
  if (identifier == nullptr) return format("#%ld", static_cast<long>(serial));
  std::string url(at.up());
  if (pages.per_file == 0) {
    url += page_file_name(pages.single_page);
  } else {
    if (at.directories) {
      url += pages.directory;
      url += '/';
    }
    if (serial == 0)
      url += page_file_name(pages.stem);
    else
      url += page_file_name(series_name(pages.series, wrap32((std::int64_t{serial} - 1) / pages.per_file)));
  }
  url += '#';
  url += identifier;
  return url;
}

// Folding stops at the anchor, which must match the identifier as written.
void fold_case(std::string& url, case_folding folding) {
  if (folding == case_folding::none) return;
  for (char& c : url) {
    if (c == '#') break;
    c = folding == case_folding::lower ? ascii_lower(c) : ascii_upper(c);
  }
}

}  // namespace

template_value make_url(interpreter& run, template_value subject) {
  const link_context at{directories_used(), run.top_level_page()};
  const option_store& o = options();
  const void* object = subject.object();
  std::string url;
  switch (subject.kind()) {
    case KIND_INDIVIDUAL:
      url = individual_url(at, static_cast<const individual_record*>(object));
      break;
    case KIND_FAMILY:
      url = record_url(at, static_cast<const family_record*>(object), page_series::family);
      break;
    case KIND_INDEX_NODE:
      url = node_url(at, static_cast<const index_node*>(object), "persons", page_series::index);
      break;
    case KIND_SURNAME_NODE:
      url = node_url(at, static_cast<const surname_index_node*>(object), "surnames", page_series::surname);
      break;
    case KIND_SOURCE:
      url = grouped_url(at, static_cast<const source_record*>(object),
                        {o.sources_per_file, "sources", "sources", "sou", page_series::source});
      break;
    case KIND_NOTE:
      url = grouped_url(at, static_cast<const note_structure*>(object),
                        {o.notes_per_file, "notes", "notes", "not", page_series::note});
      break;
    case KIND_STRING:
      url = std::string(at.up()) + page_file_name(subject.text());
      break;
    default:
      run.fatal_output_error("Can only make a URL from an individual, family, index, source, note, or string");
  }
  fold_case(url, o.case_fold_links);
  return template_value::string(std::move(url));
}

void install_url_maker(interpreter& run, std::int32_t number_of_individuals) {
  url_population = number_of_individuals;
  run.set_url_maker(make_url);
}

}  // namespace kfo
