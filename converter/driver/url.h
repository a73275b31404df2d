// Relative links from the page being written to the page that shows an
// object, with an anchor where several objects share that page.
#pragma once

#include <cstdint>

#include "interpreter.h"
#include "value.h"

namespace kfo {

// The link to an individual, family, index node, surname node, source,
// note or string (a page name such as "persons"). Any other kind ends the
// run with a fatal output error. Consumes `subject`.
//
// An absent index or surname node (a null reference) links to the top
// page of its index, as the node numbered 0 would.
template_value make_url(interpreter& run, template_value subject);

// Makes make_url the interpreter's URL maker. Locations of individuals and
// families are sized by the number of individuals; call again when that
// number changes (after the GEDCOM files are read).
void install_url_maker(interpreter& run, std::int32_t number_of_individuals);

}  // namespace kfo
