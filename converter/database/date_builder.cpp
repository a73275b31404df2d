#include "builders.h"

namespace kfo {

// A date value is parsed once per distinct text, and events and ordinances
// with that text share one record; each rejected line is still reported
// on its own. A DATE line with a PHRASE gets a record of its own, which
// keeps the phrase for the dates the grammar cannot show.
const date_record* build_date(builder& b, const gedcom_line& line) {
  bool added = false;
  text_pool::entry& known = b.db.date_texts.find_or_add(line.value, added);
  if (added) {
    auto* date = b.make<date_record>();
    date->string = known.text;
    if (std::optional<date_value> parsed = parse_date(line.value)) {
      auto* value = b.make<date_value>();
      *value = *parsed;
      date->parsed = value;
    }
    known.data = date;
  }
  const auto* date = static_cast<const date_record*>(known.data);
  if (date->parsed == nullptr) b.db.date_rejections.report(line.value, line.number);
  const char* phrase = nullptr;
  b.read_sub_lines([&](const gedcom_line& sub) {
    if (sub.code == TAG_PHRASE) phrase = b.keep(b.continued_value(sub));
  });
  if (phrase == nullptr) return date;
  auto* own = b.make<date_record>();
  *own = *date;
  own->phrase = phrase;
  return own;
}

void build_date(builder& b, const gedcom_line& line, tag_group*& groups) {
  const date_record* shared = build_date(b, line);
  auto* date = b.make<date_record>();
  date->string = shared->string;
  date->parsed = shared->parsed;
  date->phrase = shared->phrase;
  append_item(tag_cell(b.db.memory, groups, line.code, KIND_DATE), date);
}

}  // namespace kfo
