// The fuzzing seam of the template parser: parse a buffer as a whole
// template and discard the tree. Messages still go through the reporter.
#pragma once

#include <string_view>

namespace kfo {

// True when the text parses into a definition list.
bool parse_template_text(std::string_view text);

}  // namespace kfo
