// Qualifiers of cross_reference links (kind 18): NEXT walks the links,
// every other qualifier is forwarded to the linked record.
#pragma once

#include <string_view>

#include "qualifier_site.h"
#include "value.h"

namespace kfo {

class interpreter;

void cross_reference_qualifier(interpreter& run, template_value& subject, std::string_view name, qualifier_site& site);

}  // namespace kfo
