#include "string_qualifiers.h"

#include "bytes.h"
#include "html_sanitizer.h"
#include "interpreter.h"
#include "qualifier_site.h"
#include "text_escapes.h"

namespace kfo {

namespace {

// Only the space character separates words.
constexpr char blank = ' ';

void first_word(std::string& text) {
  std::size_t end = text.find(blank);
  if (end != std::string::npos) text.resize(end);
}

void after_first_word(std::string& text) {
  std::size_t end = text.find(blank);
  std::size_t rest = end == std::string::npos ? std::string::npos : text.find_first_not_of(blank, end);
  if (rest == std::string::npos)
    text.clear();
  else
    text.erase(0, rest);
}

void upper_case(std::string& text) {
  for (char& c : text) c = ascii_upper(c);
}

void lower_case(std::string& text) {
  for (char& c : text) c = ascii_lower(c);
}

void quotes_escaped(std::string& text) { text = escape_quotes(text); }

bool holds_quote(std::string_view text) { return text.find('"') != std::string_view::npos; }

void html_text_escaped(std::string& text) { text = escape_html_text(text); }

void markup_made_safe(std::string& text) { text = safe_html(text); }

void name_escaped(std::string& text) { text = escape_name(text); }

void bars_escaped(std::string& text) { text = escape_bars(text); }

void url_escaped(std::string& text) { text = escape_url(text); }

void blanks_trimmed(std::string& text) { text = trim_blanks(text); }

bool has_stray_blank(std::string_view text) {
  return !text.empty() && (text.front() == ' ' || text.back() == ' ' || text.find("  ") != std::string_view::npos);
}
void url_path_escaped(std::string& text) { text = escape_url_path(text); }
void script_escaped(std::string& text) { text = escape_script(text); }

struct string_qualifier_row {
  std::string_view name;
  void (*transform)(std::string& text);
  // When set and false for a text, the text is the result as it stands:
  // most values hold nothing to escape and pass without a copy.
  bool (*changes)(std::string_view text) = nullptr;
};

constexpr string_qualifier_row string_qualifiers[] = {
    {"FIRST", first_word},
    {"NEXT", after_first_word},
    {"UPPER", upper_case},
    {"LOWER", lower_case},
    // For text inside a double-quoted attribute value.
    {"ESCAPE_QUOTES", quotes_escaped, holds_quote},
    // For a GEDCOM value in element content: "<", ">" and "&" as entities.
    {"HTML_TEXT", html_text_escaped, needs_html_text_escape},
    // For notes and texts: the markup they may hold made safe.
    {"SAFE_HTML", markup_made_safe, may_hold_markup},
    // For file names made from GEDCOM identifiers (the include hooks).
    {"ESCAPE_FILENAME", name_escaped},
    // For the fields of "|"-separated lines (mustra.txt).
    {"ESCAPE_BARS", bars_escaped},
    // For absolute addresses (sitemaps): what a URL may not hold as %XX.
    {"ESCAPE_URL", url_escaped},
    // For names: FULLNAME keeps a blank where each slash stood.
    {"TRIM_BLANKS", blanks_trimmed, has_stray_blank},
    // For the path of a file of the site in an href or src (media copies).
    {"ESCAPE_PATH", url_path_escaped},
    // For text inside a JavaScript string literal (a map's data file).
    {"ESCAPE_SCRIPT", script_escaped},
};

}  // namespace

void string_qualifier(interpreter& run, template_value& subject, std::string_view name, qualifier_site& site) {
  int row = row_at_site(name, string_qualifiers, site);
  if (row < 0) run.unrecognized_qualifier(KIND_STRING);
  const string_qualifier_row& qualifier = string_qualifiers[row];
  if (qualifier.changes != nullptr && !qualifier.changes(subject.text())) {
    run.push(std::move(subject));
    return;
  }
  std::string text = subject.take_text();
  qualifier.transform(text);
  run.push(template_value::string(std::move(text)));
}

}  // namespace kfo
