#include "builders.h"

namespace kfo {

// A date value is parsed once per distinct text; every DATE line with that
// text shares the text and its parsed form, but each rejected line is
// still reported on its own.
date_record* build_date(builder& b, const gedcom_line& line, tag_group** groups) {
  auto* date = b.make<date_record>();
  bool added = false;
  text_pool::entry& known = b.db.date_texts.find_or_add(b.db.memory, line.value, added);
  if (added) {
    if (std::optional<date_value> parsed = parse_date(line.value)) {
      auto* value = b.make<date_value>();
      *value = *parsed;
      known.data = value;
    }
  }
  date->string = known.text;
  date->parsed = static_cast<const date_value*>(known.data);
  if (date->parsed == nullptr) report_rejected_date(line.value, line.number);
  if (groups != nullptr) append_item(tag_cell(b.db.memory, *groups, line.code, KIND_DATE), date);
  return date;
}

}  // namespace kfo
