// Map coordinates as GEDCOM writes them (LATI N51.5, LONG W0.1275) turned
// into signed decimal degrees for output programs ("51.5", "-0.1275").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kfo {

enum class coordinate_axis { latitude, longitude };

// The degrees of a LATI or LONG value: a hemisphere letter (N or S, E or
// W, in either case, before or after the number) or a sign, then decimal
// digits with at most one "." or ","; blanks around are ignored. The
// number is written back as given, with "." for its point and "-" for the
// southern and western halves (no sign for zero). nullopt for any other
// value and for one beyond 90 (latitude) or 180 (longitude) degrees.
std::optional<std::string> decimal_degrees(std::string_view value, coordinate_axis axis);

}  // namespace kfo
