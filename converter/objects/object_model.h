// Joins the template language to the database and the index trees: the
// qualifier handlers of every record, structure and node kind, the reader
// of cross_reference links and the built-in pedigree chart. URL
// construction is installed separately, by whoever knows the page layout.
#pragma once

namespace kfo {

class interpreter;

void install_object_model(interpreter& run);

}  // namespace kfo
