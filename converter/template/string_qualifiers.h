// The qualifiers of string values. A string is also the list of its
// blank-separated words: FIRST is the first word, NEXT the rest.
#pragma once

#include <string_view>

#include "qualifier_site.h"
#include "value.h"

namespace kfo {

class interpreter;

// The qualifier handler of kind 2: FIRST, NEXT, UPPER, LOWER, and the
// escapes ESCAPE_QUOTES, HTML_TEXT, SAFE_HTML, ESCAPE_FILENAME and
// ESCAPE_BARS.
void string_qualifier(interpreter& run, template_value& subject, std::string_view name, qualifier_site& site);

}  // namespace kfo
