/*
 * Rewrites text for places that give some characters a meaning of their own: names, HTML, URLs and
 * script strings. The functions keep no state between calls; they return a new string or append to
 * the caller's. Those for HTML text rest on character_reference_length(), which tells an ampersand
 * that begins a reference from a bare one, so that finished references are not escaped again.
 */
#include "text_escapes.h"

#include "bytes.h"

namespace kfo {

// Always three characters, with capital hex digits: byte 0x2F becomes "~2F".
void append_escaped_byte(std::string& out, unsigned char byte) {
  constexpr const char* hex = "0123456789ABCDEF";
  out += '~';
  out += hex[byte >> 4];
  out += hex[byte & 0x0F];
}

// The tilde is itself escaped, so two different names cannot give the same result: "a/b" becomes
// "a~2Fb", while "a~2Fb" becomes "a~7E2Fb".
std::string escape_name(std::string_view name) {
  std::string escaped;
  escaped.reserve(name.size());
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (is_ascii_alnum(byte) || byte == '-' || byte == '_')
      escaped += c;
    else
      append_escaped_byte(escaped, byte);
  }
  return escaped;
}

namespace {

// `text` with every `special` byte written as `written`.
std::string replace_each(std::string_view text, char special, std::string_view written) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    if (c == special)
      escaped += written;
    else
      escaped += c;
  }
  return escaped;
}

}  // namespace

std::string escape_quotes(std::string_view text) { return replace_each(text, '"', "&quot;"); }

// Gives the length of the reference that `text` begins with, semicolon included, or 0 if there is
// none: 6 for "&#252;", 0 for "&amp" without its end. Names are checked for form only, so "&foo1;"
// counts too.
std::size_t character_reference_length(std::string_view text) {
  // The shortest reference, such as "&a;", has three bytes; this also makes reading text[1] below
  // valid.
  if (text.size() < 3 || text[0] != '&') return 0;
  std::size_t i = 1;
  // Moves `i` past the matching bytes and demands at least one, so "&#;" and "&#x;" are refused.
  auto digits_while = [&](bool (*is_digit)(unsigned char)) {
    std::size_t start = i;
    while (i < text.size() && is_digit(static_cast<unsigned char>(text[i]))) ++i;
    return i > start;
  };
  bool well_formed = false;
  if (text[i] == '#') {
    ++i;
    if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
      ++i;
      well_formed = digits_while(is_ascii_hex_digit);
    } else {
      well_formed = digits_while(is_ascii_digit);
    }
  } else if (is_ascii_letter(static_cast<unsigned char>(text[i]))) {
    well_formed = digits_while(is_ascii_alnum);
  }
  if (!well_formed || i >= text.size() || text[i] != ';') return 0;
  return i + 1;
}

// True just when escape_html_text() would change the text. Quotes do not count, as that function
// leaves them alone.
bool needs_html_text_escape(std::string_view text) {
  if (text.find('<') != std::string_view::npos || text.find('>') != std::string_view::npos) return true;
  for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1))
    if (character_reference_length(text.substr(at)) == 0) return true;
  return false;
}

// `specials` chooses among the angle brackets and the double quote; a bare ampersand is escaped
// whatever it holds. "A & B &lt; C" becomes "A &amp; B &lt; C", and a second pass changes nothing.
void append_html_escaped(std::string& out, std::string_view text, std::string_view specials) {
  const bool less = specials.find('<') != std::string_view::npos;
  const bool greater = specials.find('>') != std::string_view::npos;
  const bool quote = specials.find('"') != std::string_view::npos;
  auto special = [&](char c) { return c == '&' || (c == '<' && less) || (c == '>' && greater) || (c == '"' && quote); };
  std::size_t i = 0;
  while (i < text.size()) {
    // Runs of ordinary bytes are copied whole.
    std::size_t run = i;
    while (run < text.size() && !special(text[run])) ++run;
    out.append(text.substr(i, run - i));
    if (run == text.size()) break;
    i = run;
    const char c = text[i];
    if (c == '&') {
      const std::size_t reference = character_reference_length(text.substr(i));
      if (reference == 0) {
        out += "&amp;";
        ++i;
      } else {
        out.append(text.substr(i, reference));
        i += reference;
      }
      continue;
    }
    // Ampersands are dealt with above, so what is neither bracket here is a quote.
    out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : "&quot;";
    ++i;
  }
}

std::string escape_html_text(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size() + 16);
  append_html_escaped(escaped, text, "<>");
  return escaped;
}

std::string escape_bars(std::string_view text) { return replace_each(text, '|', "%7C"); }

namespace {

bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// The percent sign is not in the list because escape_url() judges it by the two characters after
// it.
bool kept_in_url(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("-._~!$'()*+,;=:@/?#").find(c) != std::string_view::npos;
}

bool kept_in_path(char c) {
  return is_ascii_alnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

void append_percent_escaped(std::string& out, char c) {
  static constexpr char hex[] = "0123456789ABCDEF";
  const auto byte = static_cast<unsigned char>(c);
  out += '%';
  out += hex[byte >> 4];
  out += hex[byte & 0x0F];
}

}  // namespace

std::string escape_url(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A percent sign before two hex digits is taken as an escape already made: "a%20b c" becomes
    // "a%20b%20c", but "100%" becomes "100%25".
    const bool escape_made = c == '%' && i + 2 < text.size() && is_hex_digit(text[i + 1]) && is_hex_digit(text[i + 2]);
    if (kept_in_url(c) || escape_made)
      out += c;
    else
      append_percent_escaped(out, c);
  }
  return out;
}

// Expects a path that is not escaped yet: unlike escape_url() it escapes every percent sign, so
// "a%20b" becomes "a%2520b". Question marks and number signs are escaped as well.
std::string escape_url_path(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (kept_in_path(c))
      out += c;
    else
      append_percent_escaped(out, c);
  }
  return out;
}

// Drops blanks at both ends and makes one of each run inside: "  a   b " becomes "a b". Tabs and
// line ends are copied like other characters.
std::string trim_blanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool blank_pending = false;
  for (const char c : text) {
    if (c == ' ') {
      // A blank is only remembered here and written before the next character, so those at the end
      // never get out.
      blank_pending = !out.empty();
      continue;
    }
    if (blank_pending) out += ' ';
    blank_pending = false;
    out += c;
  }
  return out;
}

// The result is printable ASCII without angle brackets, so a closing script tag in the text cannot
// show up in it: "</b>" becomes "\x3C/b\x3E". Each byte is escaped by itself, 0xFC as "\xFC".
std::string escape_script(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '"' || c == '\'') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte > 0x7E || c == '<' || c == '>') {
      out += "\\x";
      out += hex[byte >> 4];
      out += hex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace kfo
