#include "builders.h"

namespace kfo {

date_record* build_date(builder& b, const gedcom_line& line, tag_group** groups) {
  auto* date = b.make<date_record>();
  date->string = b.keep(line.value);
  if (std::optional<date_value> parsed = parse_date(line.value)) {
    auto* value = b.make<date_value>();
    *value = *parsed;
    date->parsed = value;
  } else {
    report_rejected_date(line.value, line.number);
  }
  if (groups != nullptr) append_item(tag_cell(b.db.memory, *groups, line.code, KIND_DATE), date);
  return date;
}

}  // namespace kfo
