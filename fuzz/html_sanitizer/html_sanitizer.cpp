// The sanitizer of notes' markup and the escape of values, for any bytes:
// the markup made safe must be well-formed and hold only the elements and
// attributes that are let through; the escaped value must hold no markup
// at all. A check that fails aborts, so the fuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "html_sanitizer.h"
#include "text_escapes.h"

namespace {

// The checker's own reading of the output, kept apart from the
// sanitizer's code so that a fault there cannot hide here.
constexpr std::string_view elements[] = {"a",  "b",  "blockquote", "br",     "em",  "font", "i",     "li",
                                         "ol", "p",  "pre",        "strong", "sub", "sup",  "table", "tbody",
                                         "td", "th", "thead",      "tr",     "tt",  "u",    "ul"};
// An href is left out here on purpose: check_markup judges it apart, since it is allowed on "a"
// alone and its address must pass safe_address.
constexpr std::string_view attributes[] = {"align",   "border", "cellpadding", "cellspacing", "color",
                                           "colspan", "face",   "rowspan",     "size",        "start",
                                           "title",   "type",   "valign",      "width"};
// Counted in open elements after the push, so 64 open at once pass and the 65th fails.
constexpr std::size_t deepest_nesting = 64;

// Does not return, so the code after a failed check may rely on the tested condition, such as a
// found ">" or quote.
[[noreturn]] void fail(const char* what, std::string_view output, std::size_t at) {
  std::fprintf(stderr, "%s at byte %zu of: %.*s\n", what, at, static_cast<int>(output.size()), output.data());
  std::abort();
}

// Changes ASCII letters only, whatever the locale; other bytes stay as they are.
std::string lower(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lowered;
}

// Only the name looked up is lowered, so the listed names must be lower case.
template <std::size_t n>
bool one_of(const std::string_view (&names)[n], std::string_view name) {
  const std::string lowered = lower(name);
  for (std::string_view listed : names)
    if (listed == lowered) return true;
  return false;
}

// Written out because the library's isalpha and its kin are undefined for negative char values,
// which arbitrary bytes can give.
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The length of the reference at text[at] ("&name;", "&#123;", "&#x1F;"), 0 if none.
std::size_t reference_at(std::string_view text, std::size_t at) {
  std::size_t i = at + 1;
  bool (*digit)(char) = nullptr;
  if (i < text.size() && text[i] == '#') {
    ++i;
    digit = is_digit;
    if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
      ++i;
      digit = is_hex;
    }
  } else if (i < text.size() && is_letter(text[i])) {
    // A named reference begins with a letter but may go on with digits, as in "&frac12;".
    digit = [](char c) { return is_letter(c) || is_digit(c); };
  } else {
    return 0;
  }
  const std::size_t start = i;
  while (i < text.size() && digit(text[i])) ++i;
  // At least one digit and the ";" are required, so "&#;" and "&#x;" give 0. In "&#x1F;" at 0,
  // start is 3 and i stops at 5, giving length 6.
  if (i == start || i >= text.size() || text[i] != ';') return 0;
  return i + 1 - at;
}

// Text and attribute values: "&" only as a reference, no "<" (and in a
// value no double quote and no ">", so that the first ">" ends a tag).
void check_text(std::string_view output, std::size_t from, std::size_t to, bool in_value) {
  for (std::size_t i = from; i < to; ++i) {
    if (output[i] == '<') fail("a \"<\" in text", output, i);
    if (in_value && (output[i] == '"' || output[i] == '>')) fail("a quote or \">\" in a value", output, i);
    if (output[i] == '&') {
      const std::size_t reference = reference_at(output, i);
      // reference_at sees the whole output, so its result is also held to this range.
      if (reference == 0 || i + reference > to) fail("an \"&\" that begins no reference", output, i);
      // The loop's own step adds the last byte: a reference of 6 bytes moves i by 5 here and by 1
      // there.
      i += reference - 1;
    }
  }
}

// Compares the value as written, without decoding references, so a scheme spelled with them is
// refused, and so is a relative address.
bool safe_address(std::string_view href) {
  std::size_t start = 0;
  while (start < href.size() && static_cast<unsigned char>(href[start]) <= ' ') ++start;
  // Seven bytes hold the longest scheme, "mailto:". A value of blanks alone leaves an empty
  // string, which matches nothing.
  const std::string lowered = lower(href.substr(start, 7));
  return lowered.starts_with("http:") || lowered.starts_with("https:") || lowered.starts_with("mailto:");
}

void check_markup(std::string_view output) {
  // Lowered names of the elements still open, innermost last.
  std::vector<std::string> open;
  std::size_t i = 0;
  while (i < output.size()) {
    const std::size_t tag = output.find('<', i);
    check_text(output, i, tag == std::string_view::npos ? output.size() : tag, false);
    if (tag == std::string_view::npos) break;
    // The first ">" can stand for the tag's end because check_text refuses one inside a value.
    const std::size_t close = output.find('>', tag);
    if (close == std::string_view::npos) fail("a tag without \">\"", output, tag);
    const bool end = tag + 1 < output.size() && output[tag + 1] == '/';
    std::size_t j = tag + (end ? 2 : 1);
    const std::size_t name_start = j;
    while (j < close && is_letter(output[j])) ++j;
    const std::string name = lower(output.substr(name_start, j - name_start));
    // "<!--" or "< b" yields an empty name, which is not listed and fails here too.
    if (!one_of(elements, name)) fail("an element outside the allowlist", output, tag);
    if (end) {
      if (j != close) fail("an end tag with more than its name", output, tag);
      // Nesting must be strict: "<b><i></b>" fails, as "i" is still innermost.
      if (open.empty() || open.back() != name) fail("an end tag that closes no open element", output, tag);
      open.pop_back();
    } else {
      // Attributes: blank, name, ="value"; each value ends at its quote.
      while (j < close) {
        if (output[j] != ' ') fail("a tag not written as name=\"value\" pairs", output, j);
        const std::size_t attribute_start = ++j;
        while (j < output.size() && is_letter(output[j])) ++j;
        const std::string attribute = lower(output.substr(attribute_start, j - attribute_start));
        if (output.substr(j, 2) != "=\"") fail("an attribute without a quoted value", output, j);
        const std::size_t value_start = j + 2;
        // Searched past close as well; a value that runs over the ">" then fails in check_text.
        const std::size_t value_end = output.find('"', value_start);
        if (value_end == std::string_view::npos) fail("an unclosed value", output, j);
        check_text(output, value_start, value_end, true);
        const std::string_view value = output.substr(value_start, value_end - value_start);
        const bool allowed = attribute == "href" ? name == "a" && safe_address(value) : one_of(attributes, attribute);
        if (!allowed) fail("an attribute outside the allowlist", output, attribute_start);
        j = value_end + 1;
      }
      if (j != close) fail("a tag that runs past its \">\"", output, j);
      // "br" has no end tag, so it is never pushed, and "</br>" fails as closing nothing.
      if (name != "br") open.push_back(name);
      if (open.size() > deepest_nesting) fail("nesting past the bound", output, tag);
    }
    i = close + 1;
  }
  if (!open.empty()) fail("elements left open", output, output.size());
}

void check_text_escape(std::string_view output) {
  // Checked here because check_text lets ">" pass outside attribute values.
  if (output.find('>') != std::string_view::npos) fail("a \">\" in an escaped value", output, output.find('>'));
  check_text(output, 0, output.size(), false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  check_markup(kfo::safe_html(input));
  check_text_escape(kfo::escape_html_text(input));
  return 0;
}
