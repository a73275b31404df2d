/*
 * Answers a qualifier on a link by reading the link, then either pushing its successor or
 * dispatching the same name again on the record it points to.
 */
#include "link_qualifiers.h"

#include "bytes.h"
#include "interpreter.h"

namespace kfo {

void cross_reference_qualifier(interpreter& run, template_value& subject, std::string_view name, qualifier_site& site) {
  link_view link = run.read_link(subject.object());
  // Tested before the kind check, so NEXT still works on a link that cannot be followed.
  if (equals_ignoring_case(name, "NEXT")) {
    run.push(template_value::reference(KIND_CROSS_REFERENCE, link.next));
    return;
  }
  // Only links to records can be followed.
  if ((link.expected_kind < KIND_INDIVIDUAL || link.expected_kind > KIND_REPOSITORY) &&
      link.expected_kind != KIND_OBJECT)
    run.fatal_output_error("Attempt to resolve undefined cross-reference");
  template_value target = template_value::reference(link.expected_kind, link.target);
  run.dispatch_qualifier(target, name, site);
}

}  // namespace kfo
