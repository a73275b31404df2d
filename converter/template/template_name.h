// The word that names the template in syntax and run-time messages:
// "options" while the options file is parsed and run, "output" from the
// output program's parse on, "built-in" before any parse.
#pragma once

#include <string_view>

namespace kfo {

std::string_view current_template_name();
void set_template_name(std::string_view name);

}  // namespace kfo
