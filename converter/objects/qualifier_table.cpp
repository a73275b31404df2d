/*
 * Turns what a record holds into template values for the rows of a qualifier table. The cell
 * functions search the owner's groups by tag or category and answer with the first item, while the
 * text functions end in text_value, so that a null pointer becomes the null string. Fixed tags
 * pass through tag_lookup first.
 */
#include "qualifier_table.h"

#include "tag_table.h"

namespace kfo {

template_value text_value(const char* text) {
  return text != nullptr ? template_value::string(text) : template_value::null_string();
}

template_value cell_item(tag_group* groups, std::int16_t tag, kind_code kind) {
  const tag_group* cell = find_tag_cell(groups, tag);
  bool usable = cell != nullptr && cell->item_kind == kind;
  // An absent answer still carries the kind that was asked for.
  return template_value::reference(kind, usable ? cell->first : nullptr);
}

template_value category_item(tag_group* groups, kind_code category) {
  const tag_group* cell = find_category_cell(groups, category);
  return template_value::reference(category, cell != nullptr ? cell->first : nullptr);
}

template_value cell_text(tag_group* groups, std::int16_t tag) {
  const tag_group* cell = find_tag_cell(groups, tag);
  // The kind is checked first because the item is read as an attribute_structure below.
  if (cell == nullptr || cell->item_kind != KIND_ATTRIBUTE || cell->first == nullptr)
    return template_value::null_string();
  return text_value(cell->first_item<const attribute_structure>()->text);
}

template_value tag_text_of(const tag_entry* tag) {
  return tag != nullptr ? text_value(tag->tag) : template_value::null_string();
}

template_value tag_name_of(const tag_entry* tag) {
  return tag != nullptr ? text_value(tag->name) : template_value::null_string();
}

template_value fixed_tag_text(const char* tag) { return tag_text_of(tag_lookup(tag)); }

template_value fixed_tag_name(const char* tag) { return tag_name_of(tag_lookup(tag)); }

template_value page_url(interpreter& run, kind_code kind, const void* object) {
  return run.make_url(template_value::reference(kind, object));
}

}  // namespace kfo
