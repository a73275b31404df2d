/*
 * Reduces a whole template parse to success or failure.
 */
#include "template_fuzz.h"

#include "syntax_tree.h"
#include "template_source.h"

namespace kfo {

bool parse_template_text(std::string_view text) {
  template_source source = template_source::from_text(text);
  // Null also when the text holds no definitions.
  return parse_template(source, "output") != nullptr;
}

}  // namespace kfo
