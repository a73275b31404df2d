#include "pedigree_chart.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "character_reference.h"
#include "interpreter.h"
#include "parents.h"
#include "records.h"
#include "text_escapes.h"

namespace kfo {

namespace {

// The bar mask has one bit per level, 0 to 15.
constexpr int deepest_chart = 15;

using bar_mask = std::uint16_t;

bool has_bar(bar_mask bars, int level) { return (static_cast<unsigned>(bars) >> level & 1u) != 0; }

bar_mask with_bar(bar_mask bars, int level) { return static_cast<bar_mask>(static_cast<unsigned>(bars) | 1u << level); }

// A link that leads to the shared empty record gives no person.
const individual_record* person_at(const cross_reference* link) {
  if (link == nullptr || link->target == nullptr || is_shared_empty_record(link->target)) return nullptr;
  return link->target_as<individual_record>();
}

struct parents {
  const individual_record* father = nullptr;
  const individual_record* mother = nullptr;
};

parents parents_of(const individual_record* person) {
  const family_record* family = person != nullptr ? parents_family(*person) : nullptr;
  if (family == nullptr) return {};
  return {person_at(family->husband), person_at(family->wife)};
}

// The full name with every run of blanks as one blank; empty without a
// primary name.
std::string shown_name(const individual_record* person) {
  std::string name;
  if (person == nullptr || person->primary_name == nullptr || person->primary_name->full_name == nullptr) return name;
  for (const char* c = person->primary_name->full_name; *c != '\0'; ++c)
    if (*c != ' ' || name.empty() || name.back() != ' ') name += *c;
  return name;
}

class chart {
 public:
  chart(interpreter& run, const output_sink& out, int depth)
      : run_(run), out_(out), depth_(depth), width_(static_cast<std::size_t>(depth) + 1, 2) {}

  void write(const individual_record* person) {
    measure(person, 0);
    out_.write("<PRE>\n");
    draw(person, 0, 0);
    out_.write("</PRE>\n");
  }

 private:
  // Widths are name length + 2 at the least, the length in characters: a
  // character reference is one column. They are kept as sizes so that no
  // name, however long, can wrap them.
  void measure(const individual_record* person, int level) {
    if (person != nullptr) {
      std::size_t& width = width_[static_cast<std::size_t>(level)];
      width = std::max(width, character_count(shown_name(person)) + 2);
    }
    if (level == depth_) return;
    parents up = parents_of(person);
    if (up.father != nullptr) measure(up.father, level + 1);
    if (up.mother != nullptr) measure(up.mother, level + 1);
  }

  // Absent persons are drawn as empty slots, so the chart always has the
  // full shape.
  void draw(const individual_record* person, int level, bar_mask bars) {
    if (level > depth_) return;
    parents up = parents_of(person);
    if (level == 0) {
      draw(up.father, 1, bars);
      emit_line("|");
      line_ = "|--";
      cell(person, 0, false);
      end_line();
      emit_line("|");
      draw(up.mother, 1, with_bar(bars, 0));
      return;
    }
    draw(up.father, level + 1, bars);
    indent(level, bars);
    cell(person, width_at(level), true);
    // Deep charts put the last mother on her child's line, to the right.
    if (level == depth_ - 1 && depth_ > 3) {
      line_ += '|';
      cell(up.mother, width_at(level + 1), true);
      end_line();
      return;
    }
    if (level < depth_)
      line_ += '|';
    else if (person != nullptr && person->famc != nullptr)
      line_ += '+';  // the ancestry goes on beyond the chart
    end_line();
    draw(up.mother, level + 1, with_bar(bars, level));
  }

  // A bar stands in column i where the lines lie between an ancestor at
  // level i - 1 or i and that ancestor's mother, but not both.
  void indent(int level, bar_mask bars) {
    for (int i = 1; i < level; ++i) {
      line_ += has_bar(bars, i - 1) != has_bar(bars, i) ? '|' : ' ';
      line_.append(width_at(i), ' ');
    }
    line_ += has_bar(bars, level - 1) ? '|' : ' ';
  }

  // The leading underscore and each character of the name count against
  // the width, a character reference as one; underscores fill the rest.
  void cell(const individual_record* person, std::size_t width, bool leading_underscore) {
    std::string name = shown_name(person);
    std::size_t used = character_count(name) + (leading_underscore ? 1 : 0);
    if (person != nullptr) {
      // The address ends in the person's identifier, which is data like
      // the name: both are escaped as every other link of the pages is.
      template_value url = run_.make_url(template_value::reference(KIND_INDIVIDUAL, person));
      line_ += "<A HREF=\"";
      line_ += escape_quotes(escape_html_text(url.text()));
      line_ += "\">";
    }
    if (leading_underscore) line_ += '_';
    // A name counts as the characters it shows, "&" as one.
    line_ += escape_html_text(name);
    if (width > used) line_.append(width - used, '_');
    if (person != nullptr) line_ += "</A>";
  }

  std::size_t width_at(int level) const { return width_[static_cast<std::size_t>(level)]; }

  void emit_line(std::string_view text) {
    line_.clear();
    out_.write(text);
    out_.write("\n");
  }

  void end_line() {
    line_ += '\n';
    out_.write(line_);
    line_.clear();
  }

  interpreter& run_;
  const output_sink& out_;
  int depth_;
  std::vector<std::size_t> width_;
  std::string line_;
};

}  // namespace

void write_pedigree(interpreter& run, const void* individual, int depth) {
  if (depth <= 0) return;
  const output_sink* out = run.destination();
  if (out == nullptr) return;
  const auto* person = static_cast<const individual_record*>(individual);
  if (person != nullptr && is_shared_empty_record(person)) person = nullptr;
  chart(run, *out, std::min(depth, deepest_chart)).write(person);
}

}  // namespace kfo
