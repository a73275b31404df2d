// The names of the site's files and directories. Page files and the links
// to them are built by the same functions, so a link always names the file
// that its page was written to.
//
// No name built here can lead out of the current directory: identifiers are
// escaped to letters, digits, "-", "_" and "~XX", and what FILENAME_TEMPLATE
// or a link's string adds is made one plain path component (see
// page_file_name).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kfo {

// The numbered names of the layout. Numbers are printed as C's "%04d" and
// "%07ld" print them: at least that many digits, more when larger, and a
// minus sign inside the width when negative (d-001).
enum class page_series : std::uint8_t {
  directory,   // d%04d
  individual,  // g%07ld
  family,      // f%07ld
  index,       // ind%04d
  surname,     // sur%04d
  source,      // sou%04ld
  note,        // not%04ld
};
std::string series_name(page_series series, std::int32_t number);
// The letters before the number ("sou").
std::string_view series_stem(page_series series);

// An identifier as a page name: ASCII letters, digits, "-" and "_" stay,
// every other byte becomes "~" and two upper-case hexadecimal digits
// ("../x" -> "~2E~2E~2Fx"). "~" itself is escaped, so two identifiers never
// share a name. A record without an identifier (nullptr) gives "".
std::string identifier_page_name(const char* identifier);

// The page name of a record that has a page of its own: its identifier as
// above, or, for a record without one, "~" with the letter of its kind (I or F) and
// its serial ("~I7"), which no escaped identifier can spell. Records without
// identifiers would otherwise all write one page, each over the last.
std::string record_page_name(const char* identifier, page_series series, std::int32_t serial);

// FILENAME_TEMPLATE with `name` in place of its first "%s"; every other
// byte of the template, "%" included, is copied as it stands. A template
// without "%s" is the whole file name and `name` is not added (every page
// then gets that one name); a null template counts as "%s".
//
// The result is made a single path component inside the current
// directory: "/", "\" and control bytes become "~XX" as in identifiers, and
// a result of "." or ".." has its dots escaped.
std::string page_file_name(std::string_view name);

}  // namespace kfo
