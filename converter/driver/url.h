// Relative links from the page being written to the page that shows an
// object, with an anchor where several objects share that page, and the
// other things the output program asks of the site.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interpreter.h"
#include "place_index.h"
#include "records.h"
#include "value.h"

namespace kfo {

// The site of one run as the output program sees it. Installed in the
// interpreter before the options file runs, so that PATH_TO_ROOT,
// PERSONS_URL and SURNAMES_URL read as addresses wherever a program can
// run; the phases say whether the page being written lies in the top
// directory.
class site_links final : public site_hooks {
 public:
  // Locations of individuals and families are sized by the number of
  // individuals, which is known once the GEDCOM files are read; the top
  // pages and PATH_TO_ROOT do not depend on it.
  explicit site_links(std::int32_t number_of_individuals = 0) : number_of_individuals_(number_of_individuals) {}

  void set_number_of_individuals(std::int32_t number) { number_of_individuals_ = number; }
  std::int32_t number_of_individuals() const { return number_of_individuals_; }
  // On while the top pages of the two indexes, the MUSTRA file and the
  // single sources or notes page are written.
  void set_top_level_page(bool top) { top_level_page_ = top; }
  // The places index, once built (only for a program with do_places).
  void set_places(const place_tree* places) { places_ = places; }

  // The link to an individual, family, index node, surname node, source,
  // note, place of the places index, PLAC value (the page of its place;
  // the null string when the place has no page: the run has no places
  // index, or only persons presumed living name it) or string (a page
  // name such as "persons"). Any other kind ends the run with a fatal
  // output error. Consumes `subject`.
  //
  // An absent index or surname node (a null reference) links to the top
  // page of its index, as the node numbered 0 would.
  template_value make_url(interpreter& run, template_value subject) override;
  // PATH_TO_ROOT ("../" from a page inside a directory, else ""),
  // PERSONS_URL, SURNAMES_URL and PLACES_URL (the links to the top pages
  // of the indexes).
  bool push_computed_name(interpreter& run, std::string_view name) override;
  // PEDIGREE_DEPTH.
  int pedigree_depth() const override;
  // The link to a person's page from the top directory, as make_url
  // makes it there.
  std::string top_link(const individual_record* person) const;

 private:
  std::int32_t number_of_individuals_;
  bool top_level_page_ = false;
  const place_tree* places_ = nullptr;
};

}  // namespace kfo
