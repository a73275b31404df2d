/*
 * Turns an object or a page name into a relative link: the kind selects a page, whose directory,
 * file and anchor are joined behind an optional climb to the top, and letter case is folded last.
 * The layout is fetched anew for each link, so it follows the options in force at that moment. The
 * count of individuals, the top-level flag and the places index are state that the caller must
 * have set by then.
 */
#include "url.h"

#include <string>
#include <string_view>

#include "bytes.h"
#include "index_tree.h"
#include "option_store.h"
#include "page_location.h"
#include "records.h"
#include "reporter.h"
#include "surname_index.h"

namespace kfo {

namespace {

// From a page inside a numbered or index directory back to the top.
std::string_view up(const site_layout& layout, bool top_level_page) {
  // Without directories the pages lie side by side, so there is nothing to climb. Both results are
  // literals, so the view outlives the layout.
  return layout.directories_used && !top_level_page ? "../" : "";
}

// Joins the parts in order: "../", "d0007", "g0000123.htm" and "I12" give
// "../d0007/g0000123.htm#I12".
std::string link_to(std::string_view up_to_top, const page_location& page) {
  std::string url(up_to_top);
  if (!page.directory.empty()) {
    url += page.directory;
    url += '/';
  }
  url += page.file;
  // An anchor that is present but empty still leaves a bare "#", as for an absent individual.
  if (page.anchor) {
    url += '#';
    url += *page.anchor;
  }
  return url;
}

// A source or note record without an identifier is printed inline, on the
// page being written: its anchor is its serial.
template <class Record>
bool printed_inline(const Record* record) {
  // An absent record counts as inline, which keeps a null pointer away from the page lookups in
  // make_url.
  return record == nullptr || record->xref == nullptr;
}

template <class Record>
std::string inline_anchor(const Record* record) {
  // The link stays on the same page, so it takes no climb and no file name. Serial 9 gives "#9",
  // an absent record "#0".
  return format("#%ld", static_cast<long>(record != nullptr ? record->serial : 0));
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

template_value site_links::make_url(interpreter& run, template_value subject) {
  const site_layout layout = site_layout::current(number_of_individuals_);
  const std::string_view to_top = up(layout, top_level_page_);
  const void* object = subject.object();
  std::string url;
  switch (subject.kind()) {
    case KIND_INDIVIDUAL: {
      const auto* person = static_cast<const individual_record*>(object);
      url = link_to(to_top, individual_page(layout, person, place_of(layout, person)));
      break;
    }
    case KIND_FAMILY: {
      const auto* family = static_cast<const family_record*>(object);
      url = link_to(to_top, family_page(layout, family, place_of(layout, family)));
      break;
    }
    case KIND_INDEX_NODE: {
      const auto* node = static_cast<const index_node*>(object);
      url = link_to(to_top, index_page(layout, node != nullptr ? node->number : 0));
      break;
    }
    case KIND_SURNAME_NODE: {
      const auto* node = static_cast<const surname_index_node*>(object);
      url = link_to(to_top, surname_page(layout, node != nullptr ? node->number : 0));
      break;
    }
    case KIND_SOURCE: {
      const auto* source = static_cast<const source_record*>(object);
      url = printed_inline(source) ? inline_anchor(source) : link_to(to_top, source_page(layout, source));
      break;
    }
    case KIND_NOTE: {
      const auto* note = static_cast<const note_structure*>(object);
      url = printed_inline(note) ? inline_anchor(note) : link_to(to_top, note_page(layout, note));
      break;
    }
    case KIND_PLACE_NODE: {
      const auto* node = static_cast<const place_node*>(object);
      url = link_to(to_top, place_page(layout, node != nullptr ? node->number : 0));
      break;
    }
    case KIND_PLACE: {
      const place_node* node =
          places_ != nullptr ? places_->node_of(static_cast<const place_structure*>(object)) : nullptr;
      // Leaves before the folding, so the program receives the null string and not an empty
      // address.
      if (node == nullptr) return template_value::null_string();
      url = link_to(to_top, place_page(layout, node->number));
      break;
    }
    // The text is a page name, not a finished address: "persons" becomes "persons.htm" under the
    // template "%s.htm".
    case KIND_STRING: url = link_to(to_top, named_page(subject.text())); break;
    default: run.fatal_output_error("Can only make a URL from an individual, family, index, source, note, or string");
  }
  // Folding the joined address treats directory, file name and extension alike.
  fold_case(url, options().case_fold_links);
  return template_value::string(std::move(url));
}

// True means that one value was pushed; false leaves the stack untouched.
bool site_links::push_computed_name(interpreter& run, std::string_view name) {
  if (name == "PATH_TO_ROOT") {
    run.push(template_value::string(up(site_layout::current(number_of_individuals_), top_level_page_)));
    return true;
  }
  if (name == "PERSONS_URL" || name == "SURNAMES_URL" || name == "PLACES_URL") {
    const char* page = name == "PERSONS_URL"    ? persons_page_name
                       : name == "SURNAMES_URL" ? surnames_page_name
                                                : places_page_name;
    // Going through make_url gives these links the same climb, file name template and folding as
    // others.
    run.push(make_url(run, template_value::string(page)));
    return true;
  }
  return false;
}

std::string site_links::top_link(const individual_record* person) const {
  const site_layout layout = site_layout::current(number_of_individuals_);
  // The empty prefix makes the result independent of top_level_page_.
  std::string url = link_to("", individual_page(layout, person, place_of(layout, person)));
  fold_case(url, options().case_fold_links);
  return url;
}

int site_links::pedigree_depth() const { return options().pedigree_depth; }

}  // namespace kfo
