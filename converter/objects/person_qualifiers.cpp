// Qualifiers of individuals and families.
#include "interpreter.h"
#include "object_qualifiers.h"
#include "parents.h"
#include "qualifier_table.h"

namespace kfo {

namespace {

// --- Individuals ----------------------------------------------------------

// The first event of the person with this tag, searching all events (a
// christening may come before the birth).
template_value first_event_tagged(const individual_record& person, tag_code tag) {
  // The search goes by the event kind and the tag together. The result is labelled KIND_EVENT
  // whether or not a match was found, so a person without such an event gives an absent event
  // rather than a value of another kind.
  return template_value::reference(KIND_EVENT, first_tagged<event_structure>(person.groups, KIND_EVENT, tag));
}

// Only a BIRT event counts: a person with a christening and no BIRT has no birth here, and nothing
// is put in its place.
template_value birth(interpreter&, const individual_record& person) { return first_event_tagged(person, TAG_BIRT); }

template_value death(interpreter&, const individual_record& person) { return first_event_tagged(person, TAG_DEAT); }

template_value associations(interpreter& run, const individual_record&) {
  run.report_output_error("ASSO tag in INDI records not yet implemented", false);
  return template_value();
}

// Hands back the first FAMC link as it stands. Unlike father and mother, it does not check that
// the link leads to a family, so a link those two reject still appears here.
template_value families_as_child(interpreter&, const individual_record& person) {
  return template_value::reference(KIND_CROSS_REFERENCE, person.famc);
}

// The counterpart for the families in which the person is a spouse; without such a link the result
// is a cross reference to nothing.
template_value families_as_spouse(interpreter&, const individual_record& person) {
  return template_value::reference(KIND_CROSS_REFERENCE, person.fams);
}

// Gives the family's husband link, not the person behind it: if I1 has FAMC F1 and F1 has HUSB I2,
// the value is F1's link to I2. A link to an undefined person is returned too, whereas the
// pedigree chart filters those out. The null test covers a person whose first FAMC link is absent
// or leads to no family.
template_value father(interpreter&, const individual_record& person) {
  const family_record* family = parents_family(person);
  return template_value::reference(KIND_CROSS_REFERENCE, family != nullptr ? family->husband : nullptr);
}

template_value mother(interpreter&, const individual_record& person) {
  const family_record* family = parents_family(person);
  return template_value::reference(KIND_CROSS_REFERENCE, family != nullptr ? family->wife : nullptr);
}

// Only the capital letters count: a SEX value "m" is neither.
template_value is_female(interpreter&, const individual_record& person) {
  return template_value::integer(person.sex == 'F' ? 1 : 0);
}

// Not the opposite of is_female: for a SEX value such as "U" both give 0, so a 0 here does not
// mean female.
template_value is_male(interpreter&, const individual_record& person) {
  return template_value::integer(person.sex == 'M' ? 1 : 0);
}

// The answer is a note reference, not a 1 or 0 as for ISMALE.
template_value living(interpreter&, const individual_record& person) {
  return template_value::reference(KIND_NOTE, person.living);
}

template_value primary_name(interpreter&, const individual_record& person) {
  return template_value::reference(KIND_NAME, person.primary_name);
}

template_value surname(interpreter&, const individual_record& person) {
  // A person may have no primary name, so the pointer is tested before its surname is read.
  return person.primary_name != nullptr ? text_value(person.primary_name->surname) : template_value::null_string();
}

// Yields the text of the first TITL attribute found, not the attribute itself; further TITL
// attributes are reached through ATTRIBUTES.
template_value title(interpreter&, const individual_record& person) {
  const auto* attribute = first_tagged<attribute_structure>(person.groups, KIND_ATTRIBUTE, TAG_TITL);
  return attribute != nullptr ? text_value(attribute->text) : template_value::null_string();
}

// Serves both tables below; a record type needs only a groups member to use it.
template <class T>
template_value facts_by_date(interpreter&, const T& owner) {
  return template_value::reference(KIND_FACT, facts_in_date_order(owner.groups));
}

using individual_row = rows_of<individual_record>;

// Rows are in alphabetical order of their names, and so are the family rows; put a new row in its
// place. Cell rows name a tag and category rows a kind of structure, while computed rows call a
// function with the interpreter and the record. Values held in fields of their own, such as famc,
// sex or primary_name, are therefore computed.
constexpr qualifier_row<individual_record> individual_rows[] = {
    individual_row::cell("AFN", TAG_AFN, KIND_ATTRIBUTE),
    individual_row::cell("ALIASES", TAG_ALIA, KIND_CROSS_REFERENCE),
    individual_row::cell("ANCI", TAG_ANCI, KIND_CROSS_REFERENCE),
    individual_row::computed("ASSOCIATIONS", associations),
    individual_row::category("ATTRIBUTES", KIND_ATTRIBUTE),
    individual_row::computed("BIRTH", birth),
    individual_row::computed("DEATH", death),
    individual_row::cell("DESI", TAG_DESI, KIND_CROSS_REFERENCE),
    individual_row::category("EVENTS", KIND_EVENT),
    individual_row::computed("FACTS", facts_by_date<individual_record>),
    individual_row::computed("FAMILIES", families_as_child),
    individual_row::computed("FATHER", father),
    individual_row::computed("FIRST", itself<individual_record, KIND_INDIVIDUAL>),
    individual_row::computed("ISFEMALE", is_female),
    individual_row::computed("ISMALE", is_male),
    individual_row::computed("LIVING", living),
    individual_row::computed("MARRIAGES", families_as_spouse),
    individual_row::computed("MOTHER", mother),
    individual_row::computed("NAME", primary_name),
    individual_row::category("NAMES", KIND_NAME),
    individual_row::computed("NEXT", next_of<individual_record, KIND_INDIVIDUAL>),
    individual_row::cell("NOTES", TAG_NOTE, KIND_CROSS_REFERENCE),
    individual_row::cell("OBJECTS", TAG_OBJE, KIND_CROSS_REFERENCE),
    individual_row::category("ORDINANCES", KIND_ORDINANCE),
    individual_row::cell("REFNS", TAG_REFN, KIND_REFERENCE),
    individual_row::cell_text("RESTRICTION", TAG_RESN),
    individual_row::cell("RFN", TAG_RFN, KIND_ATTRIBUTE),
    individual_row::cell("RIN", TAG_RIN, KIND_ATTRIBUTE),
    individual_row::cell("SOURCES", TAG_SOUR, KIND_SOURCE_CITATION),
    individual_row::cell("SUBMITTERS", TAG_SUBM, KIND_CROSS_REFERENCE),
    individual_row::computed("SURNAME", surname),
    individual_row::tagcode("INDI"),
    individual_row::tagname("INDI"),
    individual_row::computed("TITLE", title),
    individual_row::computed("URL", url_of<individual_record, KIND_INDIVIDUAL>),
    individual_row::computed("XREF", xref_of<individual_record>),
};

// --- Families -------------------------------------------------------------

template_value husband(interpreter&, const family_record& family) {
  // This is the same link that father returns for a child whose first FAMC leads to this family.
  return template_value::reference(KIND_CROSS_REFERENCE, family.husband);
}

template_value wife(interpreter&, const family_record& family) {
  return template_value::reference(KIND_CROSS_REFERENCE, family.wife);
}

using family_row = rows_of<family_record>;

// Families have no attribute category, so ATTRIBUTES is always absent; the
// lookup is kept so that the answer follows the records.
constexpr qualifier_row<family_record> family_rows[] = {
    family_row::category("ATTRIBUTES", KIND_ATTRIBUTE),
    family_row::cell("CHILDREN", TAG_CHIL, KIND_CROSS_REFERENCE),
    family_row::category("EVENTS", KIND_EVENT),
    family_row::computed("FACTS", facts_by_date<family_record>),
    family_row::computed("FIRST", itself<family_record, KIND_FAMILY>),
    family_row::computed("HUSBAND", husband),
    family_row::cell("NCHILDREN", TAG_NCHI, KIND_ATTRIBUTE),
    family_row::computed("NEXT", next_of<family_record, KIND_FAMILY>),
    family_row::cell("NOTES", TAG_NOTE, KIND_CROSS_REFERENCE),
    family_row::cell("OBJECTS", TAG_OBJE, KIND_CROSS_REFERENCE),
    family_row::category("ORDINANCES", KIND_ORDINANCE),
    family_row::cell("REFNS", TAG_REFN, KIND_REFERENCE),
    family_row::cell_text("RESTRICTION", TAG_RESN),
    family_row::cell("RIN", TAG_RIN, KIND_ATTRIBUTE),
    family_row::cell("SOURCES", TAG_SOUR, KIND_SOURCE_CITATION),
    family_row::cell("SUBMITTERS", TAG_SUBM, KIND_CROSS_REFERENCE),
    family_row::tagcode("FAM"),
    family_row::tagname("FAM"),
    family_row::computed("URL", url_of<family_record, KIND_FAMILY>),
    family_row::computed("WIFE", wife),
    family_row::computed("XREF", xref_of<family_record>),
};

}  // namespace

// A const object at namespace scope is local to its file in C++ unless declared extern beforehand,
// so other files depend on such a declaration to reach this table.
const qualifier_table<individual_record> individual_qualifiers{individual_rows, KIND_INDIVIDUAL};

// The record type and the kind are given separately and must agree, as they do in the next_of and
// url_of rows.
const qualifier_table<family_record> family_qualifiers{family_rows, KIND_FAMILY};

}  // namespace kfo
