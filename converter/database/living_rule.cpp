#include "living_rule.h"

#include <string_view>

#include "option_store.h"

namespace kfo {

namespace {

constexpr std::string_view living_mark = "!LIVING";

// Birth and death as the rule sees them: a dated birth outranks a
// christening and a dated death a burial, in whatever order they come; a
// date the grammar rejected counts as no date but still takes the place.
struct life_dates {
  const date_value* birth = nullptr;
  const date_value* death = nullptr;
};

life_dates find_life_dates(const individual_record& person) {
  life_dates dates;
  tag_group* events = find_category_cell(person.groups, KIND_EVENT);
  for (auto* event = events != nullptr ? events->first_item<event_structure>() : nullptr; event != nullptr;
       event = event->next) {
    if (event->date == nullptr) continue;
    switch (event->tag->code) {
      case TAG_BIRT: dates.birth = event->date->parsed; break;
      case TAG_CHR:
        if (dates.birth == nullptr) dates.birth = event->date->parsed;
        break;
      case TAG_DEAT: dates.death = event->date->parsed; break;
      case TAG_BURI:
        if (dates.death == nullptr) dates.death = event->date->parsed;
        break;
      default: break;
    }
  }
  return dates;
}

}  // namespace

void check_living_note(individual_record& person, note_structure& note) {
  tag_group* text = find_tag_cell(note.groups, TAG_TEXT);
  if (text == nullptr) return;
  if (std::string_view(text->first_item<text_structure>()->text).starts_with(living_mark)) person.living = &note;
}

void apply_living_rule(database& db, individual_record& person) {
  const option_store& settings = options();
  if (settings.living_cutoff_year == 0 || person.living != nullptr) return;
  life_dates dates = find_life_dates(person);
  if (dates.birth == nullptr) return;
  if (dates.death != nullptr && settings.living_ignore_death == 0) return;
  // Either end of the birth date counts: BEF 1925 has only an end.
  int cutoff = settings.living_cutoff_year;
  if (common_era_year(dates.birth->start, dates.birth->start_marks) < cutoff &&
      common_era_year(dates.birth->end, dates.birth->end_marks) < cutoff)
    return;
  auto* note = db.memory.make<note_structure>();
  note->serial = db.next_structure_serial();
  auto* text = db.memory.make<text_structure>();
  text->text = db.memory.copy(settings.living_note.value_or(std::string()));
  append_item(tag_cell(db.memory, note->groups, TAG_TEXT, KIND_TEXT), text);
  person.living = note;
}

}  // namespace kfo
