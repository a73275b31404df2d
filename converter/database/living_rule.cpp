/*
 * Decides which people are presumed living and sets their living note. While a person is read,
 * check_restriction and check_living_note record what single lines say; apply_living_rule then
 * weighs this with the birth and death dates and the options, and makes a note if one is due. A
 * count of people without such a note who were born since a given year and have no death event can
 * be taken afterwards.
 */
#include "living_rule.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "bytes.h"
#include "option_store.h"

namespace kfo {

namespace {

constexpr std::string_view living_mark = "!LIVING";

// Compared without regard to case, and only with whole words of the notice.
constexpr std::string_view withholding_restrictions[] = {"confidential", "locked", "privacy"};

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
    // An event without a DATE line changes nothing, so a bare DEAT Y leaves the death date null.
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

// With BEF 1925 the start year is 0 and the end year 1925, so the test holds for 1925 and fails
// for 1926.
bool born_since(const date_value& birth, int year) {
  // Either end of the birth date counts: BEF 1925 has only an end.
  return common_era_year(birth.start, birth.start_marks) >= year || common_era_year(birth.end, birth.end_marks) >= year;
}

// Unlike the death date in find_life_dates, this needs no DATE line: the event alone is enough.
bool has_death_event(const individual_record& person) {
  tag_group* events = find_category_cell(person.groups, KIND_EVENT);
  for (auto* event = events != nullptr ? events->first_item<event_structure>() : nullptr; event != nullptr;
       event = event->next)
    if (event->tag->code == TAG_DEAT || event->tag->code == TAG_BURI) return true;
  return false;
}

void mark_with_living_note(database& db, individual_record& person) {
  auto* note = db.memory.make<note_structure>();
  note->serial = db.next_structure_serial();
  auto* text = db.memory.make<text_structure>();
  // The text is copied into the database's memory because the string from value_or is gone after
  // this statement. An unset option gives an empty note.
  text->text = db.memory.copy(options().living_note.value_or(std::string()));
  append_item(tag_cell(db.memory, note->groups, TAG_TEXT, KIND_TEXT), text);
  person.living = note;
}

}  // namespace

// Only ever sets the flag, so a later RESN line cannot lift an earlier restriction. In "locked,
// privacy" the words found are bytes 0 to 6 and 8 to 15.
void check_restriction(individual_record& person, std::string_view notice) {
  // The words of the notice are separated by commas and blanks.
  std::size_t at = 0;
  while (at < notice.size()) {
    const std::size_t start = notice.find_first_not_of(", ", at);
    if (start == std::string_view::npos) break;
    // The last word has no separator after it; the minimum turns "not found" into the end of the
    // notice.
    const std::size_t end = std::min(notice.find_first_of(", ", start), notice.size());
    const std::string_view word = notice.substr(start, end - start);
    for (std::string_view restriction : withholding_restrictions)
      if (equals_ignoring_case(word, restriction)) person.restricted = true;
    at = end;
  }
}

// The mark must open the note's first text, in capitals. The person then points to that very note,
// not a copy, and a later marked note replaces an earlier one.
void check_living_note(individual_record& person, note_structure& note) {
  tag_group* text = find_tag_cell(note.groups, TAG_TEXT);
  if (text == nullptr) return;
  if (std::string_view(text->first_item<text_structure>()->text).starts_with(living_mark)) person.living = &note;
}

// The order matters: a note from the file is kept, and a restriction counts even when the cutoff
// year is 0, which turns off only the date test. With a cutoff of 1925, a birth in 1930 gets the
// note, but not with a parsed death date unless living_ignore_death is set.
void apply_living_rule(database& db, individual_record& person) {
  const option_store& settings = options();
  if (person.living != nullptr) return;
  if (person.restricted) return mark_with_living_note(db, person);
  if (settings.living_cutoff_year == 0) return;
  life_dates dates = find_life_dates(person);
  if (dates.birth == nullptr) return;
  if (dates.death != nullptr && settings.living_ignore_death == 0) return;
  if (!born_since(*dates.birth, settings.living_cutoff_year)) return;
  mark_with_living_note(db, person);
}

// Changes nothing and uses the caller's year, not the cutoff option. It is of use only after
// apply_living_rule has run, as people with a note are skipped.
std::int32_t count_unmarked_born_since(const database& db, int from_year) {
  std::int32_t count = 0;
  for (const individual_record* person = db.individuals.first; person != nullptr; person = person->next) {
    if (person->living != nullptr) continue;
    const life_dates dates = find_life_dates(*person);
    if (dates.birth != nullptr && born_since(*dates.birth, from_year) && !has_death_event(*person)) ++count;
  }
  return count;
}

}  // namespace kfo
