#include "html_sanitizer.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "bytes.h"
#include "text_escapes.h"

namespace kfo {

namespace {

// What a kept element does to the elements open around it, as a browser
// builds the page: a new paragraph, list or table ends an open paragraph,
// a list item ends the open one, table parts find their table.
enum class role : std::uint8_t {
  inline_format,
  link,
  line_break,  // void: never closed
  paragraph,
  block,
  list_item,
  list,
  table,
  table_section,
  table_row,
  table_cell,
};

struct kept_element {
  std::string_view name;
  role kind;
};

constexpr kept_element kept_elements[] = {
    {"a", role::link},
    {"b", role::inline_format},
    {"blockquote", role::block},
    {"br", role::line_break},
    {"em", role::inline_format},
    {"font", role::inline_format},
    {"i", role::inline_format},
    {"li", role::list_item},
    {"ol", role::list},
    {"p", role::paragraph},
    {"pre", role::block},
    {"strong", role::inline_format},
    {"sub", role::inline_format},
    {"sup", role::inline_format},
    {"table", role::table},
    {"tbody", role::table_section},
    {"td", role::table_cell},
    {"th", role::table_cell},
    {"thead", role::table_section},
    {"tr", role::table_row},
    {"tt", role::inline_format},
    {"u", role::inline_format},
    {"ul", role::list},
};

// Elements whose content is code, a plug-in, a form or a drawing: they go
// with everything inside them.
constexpr std::string_view removed_elements[] = {
    "applet",   "embed",    "form",   "frameset", "iframe", "math", "noembed",
    "noframes", "noscript", "object", "script",   "style",  "svg",  "template",
};

// The other elements of HTML: their tags go and their content stays, so
// that a note written with <div> or <span> still reads. A name that is no
// element of HTML ("<unknown>", "<jdoe@example.org>") is text.
constexpr std::string_view dropped_elements[] = {
    "abbr",   "acronym",  "address", "area",      "article",    "aside",  "audio",   "base",   "basefont", "bdi",
    "bdo",    "big",      "blink",   "body",      "button",     "canvas", "caption", "center", "cite",     "code",
    "col",    "colgroup", "data",    "datalist",  "dd",         "del",    "details", "dfn",    "dialog",   "dir",
    "div",    "dl",       "dt",      "fieldset",  "figcaption", "figure", "footer",  "frame",  "h1",       "h2",
    "h3",     "h4",       "h5",      "h6",        "head",       "header", "hgroup",  "hr",     "html",     "image",
    "img",    "input",    "ins",     "kbd",       "keygen",     "label",  "legend",  "link",   "listing",  "main",
    "map",    "mark",     "marquee", "menu",      "meta",       "meter",  "nav",     "nobr",   "optgroup", "option",
    "output", "param",    "picture", "plaintext", "progress",   "q",      "rb",      "rp",     "rt",       "rtc",
    "ruby",   "s",        "samp",    "search",    "section",    "select", "slot",    "small",  "source",   "spacer",
    "span",   "strike",   "summary", "textarea",  "tfoot",      "time",   "title",   "track",  "var",      "video",
    "wbr",    "xmp",
};

// The attributes a kept element keeps; every other one (style, class,
// id, every on... handler) is dropped. href is kept on a alone, and only
// for the addresses in safe_schemes.
constexpr std::string_view kept_attributes[] = {
    "align",   "border", "cellpadding", "cellspacing", "color", "colspan", "face",
    "rowspan", "size",   "start",       "title",       "type",  "valign",  "width",
};

constexpr std::string_view safe_schemes[] = {"http:", "https:", "mailto:"};

// Open elements deeper than this are not opened: their content stays.
constexpr std::size_t deepest_nesting = 64;

template <std::size_t n>
bool listed(const std::string_view (&names)[n], std::string_view name) {
  for (std::string_view listed_name : names)
    if (equals_ignoring_case(listed_name, name)) return true;
  return false;
}

const kept_element* kept_element_named(std::string_view name) {
  for (const kept_element& element : kept_elements)
    if (equals_ignoring_case(element.name, name)) return &element;
  return nullptr;
}

constexpr bool is_html_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

struct attribute {
  std::string_view name;
  std::string_view value;
};

// A start or end tag as the HTML tokenizer reads it: the name runs to a
// space, "/" or ">", attribute values may be quoted with either quote.
struct tag {
  bool end = false;
  std::string_view name;
  std::vector<attribute> attributes;
  std::size_t length = 0;  // from "<" to ">" inclusive
};

// The tag at the start of `text` ("<" and a letter, or "</" and a
// letter); none when no ">" ends it.
std::optional<tag> read_tag(std::string_view text) {
  tag read;
  std::size_t i = 1;
  if (text[i] == '/') {
    read.end = true;
    ++i;
  }
  const std::size_t name_start = i;
  while (i < text.size() && !is_html_space(text[i]) && text[i] != '/' && text[i] != '>') ++i;
  read.name = text.substr(name_start, i - name_start);
  for (;;) {
    while (i < text.size() && (is_html_space(text[i]) || text[i] == '/')) ++i;
    if (i >= text.size()) return std::nullopt;
    if (text[i] == '>') break;
    attribute found;
    const std::size_t attribute_start = i++;  // a leading "=" belongs to the name
    while (i < text.size() && !is_html_space(text[i]) && text[i] != '/' && text[i] != '>' && text[i] != '=') ++i;
    found.name = text.substr(attribute_start, i - attribute_start);
    while (i < text.size() && is_html_space(text[i])) ++i;
    if (i < text.size() && text[i] == '=') {
      ++i;
      while (i < text.size() && is_html_space(text[i])) ++i;
      if (i >= text.size()) return std::nullopt;
      if (text[i] == '"' || text[i] == '\'') {
        const std::size_t close = text.find(text[i], i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        found.value = text.substr(i + 1, close - i - 1);
        i = close + 1;
      } else {
        const std::size_t value_start = i;
        while (i < text.size() && !is_html_space(text[i]) && text[i] != '>') ++i;
        found.value = text.substr(value_start, i - value_start);
      }
    }
    read.attributes.push_back(found);
  }
  read.length = i + 1;
  return read;
}

bool begins_tag(std::string_view text) {
  if (text.size() < 2) return false;
  const std::size_t letter = text[1] == '/' ? 2 : 1;
  return letter < text.size() && is_ascii_letter(static_cast<unsigned char>(text[letter]));
}

bool safe_address(std::string_view href) {
  // A browser skips leading blanks and control characters; the scheme
  // must be written out in plain letters, so that no reference can spell
  // "javascript:" in a way the test does not see.
  std::size_t start = 0;
  while (start < href.size() && static_cast<unsigned char>(href[start]) <= ' ') ++start;
  href.remove_prefix(start);
  for (std::string_view scheme : safe_schemes)
    if (href.size() >= scheme.size() && equals_ignoring_case(href.substr(0, scheme.size()), scheme)) return true;
  return false;
}

class sanitizer {
 public:
  explicit sanitizer(std::string_view html) : html_(html) { out_.reserve(html.size() + 32); }

  std::string run() {
    while (at_ < html_.size()) {
      std::size_t special = at_;
      while (special < html_.size() && html_[special] != '<' && html_[special] != '&') ++special;
      out_.append(html_.substr(at_, special - at_));
      if (special == html_.size()) break;
      at_ = special;
      if (html_[at_] == '&') {
        const std::size_t reference = std::max<std::size_t>(character_reference_length(html_.substr(at_)), 1);
        write_as_text(html_.substr(at_, reference));
        at_ += reference;
      } else {
        read_markup();
      }
    }
    while (!open_.empty()) close_top();
    return std::move(out_);
  }

 private:
  struct open_element {
    const kept_element* element;
    std::string_view written_name;
  };

  // Text that only looked like markup, written so that it shows as
  // written.
  void write_as_text(std::string_view text) { append_html_escaped(out_, text, "<"); }

  void read_markup() {
    const std::string_view rest = html_.substr(at_);
    if (rest.starts_with("<!--")) {
      // "<!-->" already ends a comment, as in a browser.
      const std::size_t end = rest.find("-->", 2);
      if (end != std::string_view::npos) {
        at_ += end + 3;
        return;
      }
    }
    std::optional<tag> read = begins_tag(rest) ? read_tag(rest) : std::nullopt;
    if (!read) {
      out_ += "&lt;";
      ++at_;
      return;
    }
    at_ += read->length;
    if (const kept_element* element = kept_element_named(read->name)) {
      if (read->end)
        end_element(*element);
      else
        start_element(*element, *read);
    } else if (listed(removed_elements, read->name)) {
      if (!read->end) skip_content_of(read->name);
    } else if (!listed(dropped_elements, read->name)) {
      write_as_text(rest.substr(0, read->length));
    }
  }

  // Everything up to the end tag that closes this element, nested ones of
  // the same name counted; without one, the rest of the text.
  void skip_content_of(std::string_view name) {
    std::size_t depth = 1;
    while (depth > 0) {
      const std::size_t open = html_.find('<', at_);
      if (open == std::string_view::npos) {
        at_ = html_.size();
        return;
      }
      at_ = open + 1;
      const std::string_view rest = html_.substr(open);
      if (!begins_tag(rest)) continue;
      std::optional<tag> read = read_tag(rest);
      if (!read) {
        at_ = html_.size();
        return;
      }
      if (!equals_ignoring_case(read->name, name)) continue;
      at_ = open + read->length;
      if (read->end)
        --depth;
      else
        ++depth;
    }
  }

  void start_element(const kept_element& element, const tag& read) {
    if (element.kind != role::line_break && open_.size() >= deepest_nesting) return;
    switch (element.kind) {
      case role::paragraph:
      case role::block:
      case role::list:
      case role::table: close_open(role::paragraph); break;
      case role::list_item: close_open(role::list_item); break;
      case role::link: close_open(role::link); break;
      case role::table_section:
      case role::table_row:
      case role::table_cell:
        if (!within_table(element.kind)) return;
        break;
      default: break;
    }
    write_start_tag(element, read);
    if (element.kind != role::line_break) open_.push_back({&element, read.name});
  }

  void end_element(const kept_element& element) {
    if (element.kind == role::line_break) return;
    const std::optional<std::size_t> found = open_in_scope(element);
    if (!found) return;
    while (open_.size() > *found) close_top();
  }

  // Closes the element of this role when one is open where the new one
  // begins (a paragraph in the same cell, a list item of the same list).
  void close_open(role kind) {
    for (std::size_t i = open_.size(); i-- > 0;) {
      const role open_kind = open_[i].element->kind;
      if (open_kind == kind) {
        while (open_.size() > i) close_top();
        return;
      }
      if (ends_scope_of(kind, open_kind)) return;
    }
  }

  // Where an element of this role may be looked for below the top: not
  // past a table or a cell, and a list item not past its list.
  static bool ends_scope_of(role kind, role open_kind) {
    if (kind == role::table) return false;  // its end closes all that is open inside it
    if (open_kind == role::table) return true;
    if (open_kind == role::table_cell)
      return kind != role::table_cell && kind != role::table_row && kind != role::table_section;
    return kind == role::list_item && open_kind == role::list;
  }

  std::optional<std::size_t> open_in_scope(const kept_element& element) const {
    for (std::size_t i = open_.size(); i-- > 0;) {
      if (open_[i].element == &element) return i;
      if (ends_scope_of(element.kind, open_[i].element->kind)) return std::nullopt;
    }
    return std::nullopt;
  }

  // Table parts only inside a table: the elements above the part's place
  // in the nearest open table are closed, and a cell outside a row gets
  // one. Outside any table the tag is dropped, as a browser drops it.
  bool within_table(role kind) {
    std::optional<std::size_t> table;
    for (std::size_t i = open_.size(); i-- > 0;) {
      if (open_[i].element->kind == role::table) {
        table = i;
        break;
      }
    }
    if (!table) return false;
    auto top_kind = [this] { return open_.back().element->kind; };
    switch (kind) {
      case role::table_section:
        while (top_kind() != role::table) close_top();
        break;
      case role::table_row:
        while (top_kind() != role::table && top_kind() != role::table_section) close_top();
        break;
      default:
        while (top_kind() != role::table && top_kind() != role::table_section && top_kind() != role::table_row)
          close_top();
        if (top_kind() != role::table_row) {
          if (open_.size() + 1 >= deepest_nesting) return false;  // no room for the row and the cell
          static const kept_element* const row = kept_element_named("tr");
          out_ += "<tr>";
          open_.push_back({row, row->name});
        }
        break;
    }
    return true;
  }

  void write_start_tag(const kept_element& element, const tag& read) {
    out_ += '<';
    out_.append(read.name);
    for (std::size_t i = 0; i < read.attributes.size(); ++i) {
      const attribute& a = read.attributes[i];
      if (!keeps(element, a) || named_before(read, i)) continue;
      out_ += ' ';
      out_.append(a.name);
      out_ += "=\"";
      append_html_escaped(out_, a.value, "<>\"");
      out_ += '"';
    }
    out_ += '>';
  }

  static bool keeps(const kept_element& element, const attribute& a) {
    if (equals_ignoring_case(a.name, "href")) return element.kind == role::link && safe_address(a.value);
    return listed(kept_attributes, a.name);
  }

  // A browser takes the first of two attributes of the same name.
  static bool named_before(const tag& read, std::size_t index) {
    for (std::size_t i = 0; i < index; ++i)
      if (equals_ignoring_case(read.attributes[i].name, read.attributes[index].name)) return true;
    return false;
  }

  void close_top() {
    out_ += "</";
    out_.append(open_.back().written_name);
    out_ += '>';
    open_.pop_back();
  }

  std::string_view html_;
  std::size_t at_ = 0;
  std::string out_;
  std::vector<open_element> open_;
};

}  // namespace

// Two scans of the fast library search beat one byte loop on long texts.
bool may_hold_markup(std::string_view html) {
  return html.find('<') != std::string_view::npos || html.find('&') != std::string_view::npos;
}

std::string safe_html(std::string_view html) { return sanitizer(html).run(); }

}  // namespace kfo
