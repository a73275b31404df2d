// Escapes for texts taken from the GEDCOM file or the output program. Page
// files, the links to them and the include hooks named after a person all
// go through escape_name, so a name never leaves the directory it is meant
// for and two different names never meet in one file.
#pragma once

#include <string>
#include <string_view>

namespace kfo {

// "~" and two upper-case hexadecimal digits for the byte.
void append_escaped_byte(std::string& out, unsigned char byte);

// ASCII letters, digits, "-" and "_" stay, every other byte becomes "~XX"
// ("../x" -> "~2E~2E~2Fx"). "~" itself is escaped, so the escaping is
// one-to-one.
std::string escape_name(std::string_view name);

// A text made safe inside a double-quoted HTML attribute value: every
// double quote becomes "&quot;". Nothing else changes, so character
// references and markup the user wrote stay as they are.
std::string escape_quotes(std::string_view text);

// A text made safe as a field of a "|"-separated line: every "|" becomes
// "%7C", as in a URL, so an address stays one that a browser follows.
std::string escape_bars(std::string_view text);

}  // namespace kfo
