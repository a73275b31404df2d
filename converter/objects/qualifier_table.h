// The machinery shared by the qualifier handlers of the database and index
// kinds: each kind keeps one table of rows, qualifier name -> answer, and
// its handler looks the name up there without regard to ASCII letter case.
//
// Most answers are one of a few shapes (the first item of a tag cell or a
// category cell, the text of a value item, the fixed tag of the kind); the
// rest are functions of the object. Answers never change the database.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "bytes.h"
#include "interpreter.h"
#include "qualifier_site.h"
#include "records.h"
#include "value.h"

namespace kfo {

// --- Answers shared by many kinds ---------------------------------------

// A database string; nullptr gives the null string.
template_value text_value(const char* text);

// The first item of the owner's cell for `tag` as a value of `kind` (the
// kind of the cell's items), absent when there is no such cell. A cell whose
// items are of another kind is treated as missing.
template_value cell_item(tag_group* groups, std::int16_t tag, kind_code kind);
// The first item of a category cell (names, attributes, events, ordinances).
template_value category_item(tag_group* groups, kind_code category);
// The text of the first value item of the cell for `tag`; null when none.
template_value cell_text(tag_group* groups, std::int16_t tag);

// The first item of a category cell whose own tag has this code.
template <class Item>
const Item* first_tagged(tag_group* groups, kind_code category, tag_code tag) {
  const tag_group* cell = find_category_cell(groups, category);
  const Item* item = cell != nullptr ? cell->first_item<const Item>() : nullptr;
  while (item != nullptr && (item->tag == nullptr || item->tag->code != tag)) item = item->next;
  return item;
}

// The tag and the display name stored with a tag entry; null for none.
template_value tag_text_of(const tag_entry* tag);
template_value tag_name_of(const tag_entry* tag);

// The same for the fixed tag of a kind ("INDI", "PLAC" ...), looked up in
// the table of the current language.
template_value fixed_tag_text(const char* tag);
template_value fixed_tag_name(const char* tag);

// The address of an object's page, from the installed URL maker.
template_value page_url(interpreter& run, kind_code kind, const void* object);

// --- Tables ---------------------------------------------------------------

enum class answer_shape : std::uint8_t {
  cell,       // first item of the cell for `code`, of kind `kind`
  category,   // first item of the category cell `code`
  cell_text,  // text of the first value item of the cell for `code`
  tagcode,    // the fixed tag `tag`
  tagname,    // the display name of the fixed tag `tag`
  computed,   // compute(run, object)
};

template <class T>
using computed_answer = template_value (*)(interpreter& run, const T& object);

template <class T>
struct qualifier_row {
  std::string_view name;
  answer_shape shape;
  std::int16_t code;
  kind_code kind;
  const char* tag;
  computed_answer<T> compute;
};

// Row makers, so that a table reads as a list of names and sources.
template <class T>
struct rows_of {
  static constexpr qualifier_row<T> cell(std::string_view name, tag_code tag, kind_code kind) {
    return {name, answer_shape::cell, tag, kind, nullptr, nullptr};
  }
  static constexpr qualifier_row<T> category(std::string_view name, kind_code category) {
    return {name, answer_shape::category, category, category, nullptr, nullptr};
  }
  static constexpr qualifier_row<T> cell_text(std::string_view name, tag_code tag) {
    return {name, answer_shape::cell_text, tag, KIND_ATTRIBUTE, nullptr, nullptr};
  }
  static constexpr qualifier_row<T> tagcode(const char* tag) {
    return {"TAGCODE", answer_shape::tagcode, 0, KIND_STRING, tag, nullptr};
  }
  static constexpr qualifier_row<T> tagname(const char* tag) {
    return {"TAGNAME", answer_shape::tagname, 0, KIND_STRING, tag, nullptr};
  }
  static constexpr qualifier_row<T> computed(std::string_view name, computed_answer<T> compute) {
    return {name, answer_shape::computed, 0, KIND_EMPTY, nullptr, compute};
  }
};

template <class T>
tag_group* groups_of(const T& object) {
  if constexpr (requires { object.groups; })
    return object.groups;
  else
    return nullptr;
}

template <class T>
template_value answer_row(interpreter& run, const T& object, const qualifier_row<T>& row) {
  switch (row.shape) {
    case answer_shape::cell: return cell_item(groups_of(object), row.code, row.kind);
    case answer_shape::category: return category_item(groups_of(object), row.kind);
    case answer_shape::cell_text: return cell_text(groups_of(object), row.code);
    case answer_shape::tagcode: return fixed_tag_text(row.tag);
    case answer_shape::tagname: return fixed_tag_name(row.tag);
    case answer_shape::computed: break;
  }
  return row.compute(run, object);
}

// One kind's table: its rows, and the kind whose unrecognised-qualifier
// error a name outside them raises.
template <class T>
struct qualifier_table {
  std::span<const qualifier_row<T>> rows;
  kind_code kind;
};

// The handler of every table-driven kind: pushes the answer of the row
// named `name`, or ends the run with the kind's unrecognised-qualifier error.
template <class T, const qualifier_table<T>& Table>
void table_qualifier(interpreter& run, template_value& subject, std::string_view name, qualifier_site& site) {
  const T& object = *static_cast<const T*>(subject.object());
  int row = row_at_site(name, Table.rows, site);
  if (row < 0) run.unrecognized_qualifier(Table.kind);
  run.push(answer_row(run, object, Table.rows[static_cast<std::size_t>(row)]));
}

// FIRST of a record or structure: the value itself.
template <class T, kind_code Kind>
template_value itself(interpreter&, const T& object) {
  return template_value::reference(Kind, &object);
}

// NEXT of a record or structure: the next item of its chain.
template <class T, kind_code Kind>
template_value next_of(interpreter&, const T& object) {
  return template_value::reference(Kind, object.next);
}

// The structures that carry their own tag answer TAGCODE and TAGNAME with
// it, in the language that was in effect when the file was read.
template <class T>
template_value own_tag(interpreter&, const T& object) {
  return tag_text_of(object.tag);
}

template <class T>
template_value own_tag_name(interpreter&, const T& object) {
  return tag_name_of(object.tag);
}

// XREF, SERIAL and URL of the kinds that have them.
template <class T>
template_value xref_of(interpreter&, const T& record) {
  return text_value(record.xref);
}

template <class T>
template_value serial_of(interpreter&, const T& object) {
  return template_value::integer(object.serial);
}

template <class T, kind_code Kind>
template_value url_of(interpreter& run, const T& object) {
  return page_url(run, Kind, &object);
}

}  // namespace kfo
