// Qualifiers of events, attributes, ordinances, places and dates.
#include <cstdint>
#include <optional>

#include "date_in_words.h"
#include "date_order.h"
#include "dates.h"
#include "interpreter.h"
#include "map_coordinates.h"
#include "object_qualifiers.h"
#include "qualifier_table.h"

namespace kfo {

namespace {

// Serves the structures that hold their date in a `date` member, here events and ordinances.
// Without a DATE line the pointer is null but the kind is still KIND_DATE, and a template sees
// such a reference as false.
template <class T>
template_value date_of(interpreter&, const T& object) {
  return template_value::reference(KIND_DATE, object.date);
}

template <class T>
template_value place_of(interpreter&, const T& object) {
  return template_value::reference(KIND_PLACE, object.place);
}

// --- Events -----------------------------------------------------------------

// An attribute's detail has neither tag nor value: TAGCODE, TAGNAME and
// TEXT are null for it.
template_value event_value(interpreter&, const event_structure& event) { return text_value(event.value); }

using event_row = rows_of<event_structure>;

// Rows stand in alphabetical order by name, here and in the tables below; a new row goes in its
// place. DATE and PLACE read members of the structure, while the cell rows look up a subordinate
// line by its tag. A cell_text row answers with the text itself (x.birth.age), a cell row with an
// object that is asked further (x.birth.agency.text).
constexpr qualifier_row<event_structure> event_rows[] = {
    event_row::cell("ADDRESS", TAG_ADDR, KIND_ADDRESS),
    event_row::cell_text("ADOPTION", TAG_ADOP),
    event_row::cell_text("AGE", TAG_AGE),
    event_row::cell("AGENCY", TAG_AGNC, KIND_ATTRIBUTE),
    event_row::cell_text("CAUSE", TAG_CAUS),
    event_row::computed("DATE", date_of<event_structure>),
    event_row::cell("EMAIL", TAG_EMAIL, KIND_ATTRIBUTE),
    event_row::cell("FAMILY", TAG_FAMC, KIND_CROSS_REFERENCE),
    event_row::computed("FIRST", itself<event_structure, KIND_EVENT>),
    event_row::computed("NEXT", next_of<event_structure, KIND_EVENT>),
    event_row::cell("NOTES", TAG_NOTE, KIND_CROSS_REFERENCE),
    event_row::cell("OBJECTS", TAG_OBJE, KIND_CROSS_REFERENCE),
    event_row::cell("PHONE", TAG_PHON, KIND_ATTRIBUTE),
    event_row::computed("PLACE", place_of<event_structure>),
    event_row::cell_text("RESTRICTION", TAG_RESN),
    event_row::cell("SOURCES", TAG_SOUR, KIND_SOURCE_CITATION),
    event_row::computed("TAGCODE", own_tag<event_structure>),
    event_row::computed("TAGNAME", own_tag_name<event_structure>),
    event_row::computed("TEXT", event_value),
    event_row::cell_text("TYPE", TAG_TYPE),
    event_row::cell("WWW", TAG_WWW, KIND_ATTRIBUTE),
};

// --- Attributes (and value items) -------------------------------------------------

template_value attribute_detail(interpreter&, const attribute_structure& attribute) {
  // The detail is null for an attribute without subordinate lines, such as a bare RELI line, and
  // EVENT is then false in a template.
  return template_value::reference(KIND_EVENT, attribute.detail);
}

template_value attribute_text(interpreter&, const attribute_structure& attribute) { return text_value(attribute.text); }

using attribute_row = rows_of<attribute_structure>;

// An attribute has no DATE, PLACE or NOTES of its own: they are reached through EVENT, as in
// x.attributes.event.date.
constexpr qualifier_row<attribute_structure> attribute_rows[] = {
    attribute_row::computed("EVENT", attribute_detail),
    attribute_row::computed("FIRST", itself<attribute_structure, KIND_ATTRIBUTE>),
    attribute_row::computed("NEXT", next_of<attribute_structure, KIND_ATTRIBUTE>),
    attribute_row::computed("TAGCODE", own_tag<attribute_structure>),
    attribute_row::computed("TAGNAME", own_tag_name<attribute_structure>),
    attribute_row::computed("TEXT", attribute_text),
};

// --- Ordinances -----------------------------------------------------------------

using ordinance_row = rows_of<ordinance_structure>;

// Unlike an attribute, an ordinance holds its date and place itself, so they are asked of it
// directly.
constexpr qualifier_row<ordinance_structure> ordinance_rows[] = {
    ordinance_row::computed("DATE", date_of<ordinance_structure>),
    ordinance_row::cell("FAMILY", TAG_FAMC, KIND_CROSS_REFERENCE),
    ordinance_row::computed("FIRST", itself<ordinance_structure, KIND_ORDINANCE>),
    ordinance_row::computed("NEXT", next_of<ordinance_structure, KIND_ORDINANCE>),
    ordinance_row::computed("PLACE", place_of<ordinance_structure>),
    ordinance_row::cell("SOURCES", TAG_SOUR, KIND_SOURCE_CITATION),
    ordinance_row::cell_text("STATUS", TAG_STAT),
    ordinance_row::computed("TAGCODE", own_tag<ordinance_structure>),
    ordinance_row::computed("TAGNAME", own_tag_name<ordinance_structure>),
    ordinance_row::cell_text("TEMPLE", TAG_TEMP),
};

// --- Places ---------------------------------------------------------------------

template_value place_name(interpreter&, const place_structure& place) { return text_value(place.name); }

// LATITUDE and LONGITUDE give the text as it stands in the record; the DECIMAL pair below converts
// the same two fields.
template_value latitude(interpreter&, const place_structure& place) { return text_value(place.latitude); }

template_value longitude(interpreter&, const place_structure& place) { return text_value(place.longitude); }

// Gives a null string both when the place has no coordinate and when decimal_degrees cannot
// convert the text. The null test comes first so that decimal_degrees is not called without a
// text. The axis has to match the field the value was taken from.
template_value decimal(const char* value, coordinate_axis axis) {
  std::optional<std::string> degrees = value != nullptr ? decimal_degrees(value, axis) : std::nullopt;
  return degrees ? template_value::string(std::move(*degrees)) : template_value::null_string();
}

template_value decimal_latitude(interpreter&, const place_structure& place) {
  return decimal(place.latitude, coordinate_axis::latitude);
}

template_value decimal_longitude(interpreter&, const place_structure& place) {
  return decimal(place.longitude, coordinate_axis::longitude);
}

using place_row = rows_of<place_structure>;

// The tag rows are constants, PLAC for each place, because they do not read it from the structure.
constexpr qualifier_row<place_structure> place_rows[] = {
    place_row::computed("DECIMALLATITUDE", decimal_latitude),
    place_row::computed("DECIMALLONGITUDE", decimal_longitude),
    place_row::computed("LATITUDE", latitude),
    place_row::computed("LONGITUDE", longitude),
    place_row::computed("NAME", place_name),
    place_row::tagcode("PLAC"),
    place_row::tagname("PLAC"),
    place_row::computed("URL", url_of<place_structure, KIND_PLACE>),
};

// --- Dates ----------------------------------------------------------------------

// A date part counts as set when its packed form is not zero. DAY, MONTH
// and YEAR read the start date when it is set, else the end date (so BEF
// 1900 answers 1900); an unparsed value has neither.
packed_date shown_part(const date_record& date) {
  if (date.parsed == nullptr) return 0;
  // BEF 3 MAR 1900 has no start, so its end date answers 3, 3 and 1900; FROM 1890 TO 1895 answers
  // 1890 from its start.
  return date.parsed->start != 0 ? date.parsed->start : date.parsed->end;
}

// A part the date lacks is the integer 0, not null: ABT JAN 1850 gives day 0 and month 1. An
// unparsed date gives 0 for all three parts, since shown_part returns 0 for it.
template_value date_day(interpreter&, const date_record& date) {
  return template_value::integer(packed_day(shown_part(date)));
}

// Also 0 for a month name of an extension calendar: _ROMAN 24 _MONTH 15 gives day 24, month 0 and
// year 15.
template_value date_month(interpreter&, const date_record& date) {
  return template_value::integer(packed_month(shown_part(date)));
}

// The bare number, without epoch or second year: 8 MAR 1401 BCE gives 1401, and JULIAN 12 FEB
// 1740/41 gives 1740.
template_value date_year(interpreter&, const date_record& date) {
  return template_value::integer(packed_year(shown_part(date)));
}

// Tells that the date has no modifier, not that it is complete: 950 is exact although it names no
// day, and so is an accepted value without any part, such as JAN. ABT 1850 and unparsed values
// give 0.
template_value date_is_exact(interpreter&, const date_record& date) {
  return template_value::integer(date.parsed != nullptr && date.parsed->modifier == DATE_EXACT ? 1 : 0);
}

template_value date_string(interpreter&, const date_record& date) { return text_value(date.string); }

template_value date_phrase(interpreter&, const date_record& date) {
  return date.phrase != nullptr ? text_value(date.phrase) : template_value::null_string();
}

// The normalised form when there is a date to print, else the DATE line's
// PHRASE when it has one, else the value as written (also for the accepted
// values without any date part, such as JAN, and for dates in an extension
// calendar).
template_value date_text(interpreter& run, const date_record& date) {
  // The null test has to come first, as has_normalised_form takes the parsed value by reference. A
  // phrase replaces only a date that cannot be normalised: with a normalised form the phrase is
  // left to PHRASE, and 8 MAR 1401 BCE prints as 08 Mar 1401 BCE whatever its phrase says.
  if (date.parsed == nullptr || !has_normalised_form(*date.parsed))
    return date.phrase != nullptr ? date_phrase(run, date) : date_string(run, date);
  return template_value::string(format_date(date.parsed));
}

// The program's words for WORDED, each from a variable; an unset or empty
// one (and a month that MONTH_WORDS leaves out) stays English.
struct wording_variable {
  const char* name;
  // Points to the member of date_wording that the variable replaces, so that one loop can fill
  // them all.
  std::string_view date_wording::*word;
};

constexpr wording_variable wording_variables[] = {
    {"DAY_MARK", &date_wording::day_mark},
    {"ABOUT_WORD", &date_wording::about},
    {"CALCULATED_WORD", &date_wording::calculated},
    {"ESTIMATED_WORD", &date_wording::estimated},
    {"BEFORE_WORD", &date_wording::before},
    {"AFTER_WORD", &date_wording::after},
    {"BETWEEN_WORD", &date_wording::between},
    {"AND_WORD", &date_wording::and_word},
    {"FROM_WORD", &date_wording::from},
    {"TO_WORD", &date_wording::to},
};

// Null when the variable is unset, is not a string or is empty, so callers have one test for
// keeping the default. The result points into the interpreter's own value, so it must be used
// before the program can change that variable.
const std::string* variable_text(const interpreter& run, const char* name) {
  const template_value* value = run.find_global(name);
  return value != nullptr && value->is_string() && !value->text().empty() ? &value->text() : nullptr;
}

// The blank-separated words of a variable into `months`, as many as it has
// up to twelve.
void read_months(const interpreter& run, const char* name, std::array<std::string_view, 12>& months) {
  const std::string* text = variable_text(run, name);
  if (text == nullptr) return;
  const std::string_view all(*text);
  std::size_t at = all.find_first_not_of(' ');
  // Months beyond the last word keep what the array held before, and words after the twelfth are
  // ignored. The views point into the variable's text; nothing is copied.
  for (std::string_view& month : months) {
    if (at == std::string_view::npos) break;
    const std::size_t end = all.find(' ', at);
    month = all.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    // A run of blanks counts as one separator. In "Jan  Feb" the first word ends at 3 and the next
    // search starts at 5; after the last word `at` becomes npos, which ends the loop in the next
    // round.
    at = end == std::string_view::npos ? end : all.find_first_not_of(' ', end);
  }
}

// The date in the words of the program (MONTH_WORDS, MONTH_WITH_DAY_WORDS,
// DAY_MARK, ABOUT_WORD ... TO_WORD); what VALUE gives when there is no
// Gregorian date to word.
template_value date_worded(interpreter& run, const date_record& date) {
  if (date.parsed == nullptr || !can_word(*date.parsed)) return date_text(run, date);
  date_wording words = english_date_wording();
  read_months(run, "MONTH_WORDS", words.months);
  // Copied after MONTH_WORDS is read and before MONTH_WITH_DAY_WORDS, so a program that sets only
  // the first gets its own months after a day number too, and a short second list falls back month
  // by month to the first.
  words.months_after_day = words.months;
  read_months(run, "MONTH_WITH_DAY_WORDS", words.months_after_day);
  // The member access binds before the pointer to member, so this assigns to the field that
  // variable.word selects.
  for (const wording_variable& variable : wording_variables)
    if (const std::string* text = variable_text(run, variable.name)) words.*variable.word = *text;
  // Taken from the text as written because the normalised form does not tell the kinds apart: EST
  // 1850 prints there as ABT 1850.
  const about_kind kind = about_kind_of(date.string != nullptr ? date.string : "");
  return template_value::string(format_date_in_words(*date.parsed, kind, words));
}

// The Julian day number of the earliest day the date may mean (the day of
// its sort key), 0 when it has no place in time.
template_value date_day_number(interpreter&, const date_record& date) {
  // The key holds four places for each day, so dividing by 4 leaves the day: BEF 1860, 1860 and
  // AFT 1860 have different keys and all give 2400411. A negative key, or a day too large for 32
  // bits, gives 0 like a missing key; the range is tested before the cast, which would otherwise
  // change the number.
  std::optional<std::int64_t> key = date.parsed != nullptr ? date_sort_key(*date.parsed) : std::nullopt;
  const bool in_range = key && *key >= 0 && *key / 4 <= INT32_MAX;
  return template_value::integer(in_range ? static_cast<std::int32_t>(*key / 4) : 0);
}

using date_row = rows_of<date_record>;

// STRING is the date as written and VALUE the tidied form: 5 mar 1901 against 05 Mar 1901. WORDED
// falls back to VALUE.
constexpr qualifier_row<date_record> date_rows[] = {
    date_row::computed("DAY", date_day),
    date_row::computed("DAYNUMBER", date_day_number),
    date_row::computed("EXACT", date_is_exact),
    date_row::computed("MONTH", date_month),
    date_row::computed("PHRASE", date_phrase),
    date_row::computed("STRING", date_string),
    date_row::tagcode("DATE"),
    date_row::tagname("DATE"),
    date_row::computed("VALUE", date_text),
    date_row::computed("WORDED", date_worded),
    date_row::computed("YEAR", date_year),
};

// --- Facts in date order --------------------------------------------------------

template_value fact_itself(interpreter&, const dated_fact& fact) {
  // The fact is an untyped pointer, so its stored kind must be the one it was made with; the
  // qualifiers of that kind read it as their own structure.
  return template_value::reference(fact.kind, fact.fact);
}

// For an event these details are the event itself; for an attribute they are its detail, which may
// be null.
template_value fact_details(interpreter&, const dated_fact& fact) {
  return template_value::reference(KIND_EVENT, fact.details);
}

// Details are null for an attribute without subordinate lines, hence the test here and in
// fact_place before reading a member.
template_value fact_date(interpreter&, const dated_fact& fact) {
  return template_value::reference(KIND_DATE, fact.details != nullptr ? fact.details->date : nullptr);
}

template_value fact_place(interpreter&, const dated_fact& fact) {
  return template_value::reference(KIND_PLACE, fact.details != nullptr ? fact.details->place : nullptr);
}

template_value fact_text(interpreter&, const dated_fact& fact) { return text_value(fact.text); }

template_value fact_is_attribute(interpreter&, const dated_fact& fact) {
  return template_value::integer(fact.kind == KIND_ATTRIBUTE ? 1 : 0);
}

using fact_row = rows_of<dated_fact>;

// Date, place, tag and text can be asked of a fact without knowing which kind it is; what only one
// kind answers is reached through FACT.
constexpr qualifier_row<dated_fact> dated_fact_rows[] = {
    fact_row::computed("DATE", fact_date),
    fact_row::computed("EVENT", fact_details),
    fact_row::computed("FACT", fact_itself),
    fact_row::computed("FIRST", itself<dated_fact, KIND_FACT>),
    fact_row::computed("ISATTRIBUTE", fact_is_attribute),
    fact_row::computed("NEXT", next_of<dated_fact, KIND_FACT>),
    fact_row::computed("PLACE", fact_place),
    fact_row::computed("TAGCODE", own_tag<dated_fact>),
    fact_row::computed("TAGNAME", own_tag_name<dated_fact>),
    fact_row::computed("TEXT", fact_text),
};

}  // namespace

// Each table is tied to one kind. Where it has FIRST and NEXT rows, these name the same kind, so
// walking a chain stays within one table.
const qualifier_table<dated_fact> dated_fact_qualifiers{dated_fact_rows, KIND_FACT};

const qualifier_table<event_structure> event_qualifiers{event_rows, KIND_EVENT};

const qualifier_table<attribute_structure> attribute_qualifiers{attribute_rows, KIND_ATTRIBUTE};

const qualifier_table<ordinance_structure> ordinance_qualifiers{ordinance_rows, KIND_ORDINANCE};

const qualifier_table<place_structure> place_qualifiers{place_rows, KIND_PLACE};

const qualifier_table<date_record> date_qualifiers{date_rows, KIND_DATE};

}  // namespace kfo
