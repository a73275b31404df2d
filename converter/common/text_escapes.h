// Escapes for texts taken from the GEDCOM file or the output program. Page
// files, the links to them and the include hooks named after a person all
// go through escape_name, so a name never leaves the directory it is meant
// for and two different names never meet in one file.
#pragma once

#include <cstddef>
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

// The length of the character reference ("&amp;", "&#233;", "&#xE9;")
// that `text` begins with; 0 when it begins with none. Any name of letters
// and digits counts: a reference the browser does not know shows as
// written, which is what a text that holds it means.
std::size_t character_reference_length(std::string_view text);

// A text from the GEDCOM file as HTML text: "<" and ">" become "&lt;" and
// "&gt;", and "&" becomes "&amp;" unless it begins a character reference
// (the input filters write characters beyond ISO 8859-1 as references).
// Every other byte stays.
std::string escape_html_text(std::string_view text);

// True when escape_html_text would change `text`.
bool needs_html_text_escape(std::string_view text);

// Appends `text` to `out` with each byte of `specials` (some of "<", ">"
// and the double quote) written as its entity and each "&" that begins no
// character reference as "&amp;".
void append_html_escaped(std::string& out, std::string_view text, std::string_view specials);

// A text made safe as a field of a "|"-separated line: every "|" becomes
// "%7C", as in a URL, so an address stays one that a browser follows.
std::string escape_bars(std::string_view text);

// A text made fit for an address in a sitemap or any other XML or HTML
// attribute: ASCII letters and digits, "-._~!$'()*+,;=:@/?#" and a "%"
// before two hexadecimal digits (an escape already made) stay; every other
// byte (a blank, "&", "<", ">", a double quote, a lone "%", a control
// character, a byte above 127 as it stands in the file name) becomes %XX.
std::string escape_url(std::string_view text);

// The text without blanks at either end, each run of blanks inside it
// made one blank ("John  SMITH " becomes "John SMITH").
std::string trim_blanks(std::string_view text);
// A relative path for an href or src: every byte but ASCII letters, digits,
// "-", ".", "_", "~" and "/" as %XX (a space, "#", "?", "%", a quote ...).
std::string escape_url_path(std::string_view text);
// A text as the inside of a JavaScript string literal between single or
// double quotes, in a script file or element of any character set: "\",
// both quotes, "<" and ">" (so that no "</script>" ends an element early),
// control bytes and every byte above 126 are written as escapes ("\x3C");
// a byte above 127 is the ISO 8859-1 character of that code, as in the
// pages.
std::string escape_script(std::string_view text);

}  // namespace kfo
