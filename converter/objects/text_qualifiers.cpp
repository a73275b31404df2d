// Qualifiers of names, texts, reference numbers and addresses.
#include <string>

#include "interpreter.h"
#include "object_qualifiers.h"
#include "qualifier_table.h"

namespace kfo {

namespace {

// --- Names ------------------------------------------------------------------

template_value full_name(interpreter&, const name_structure& name) { return text_value(name.full_name); }

template_value name_surname(interpreter&, const name_structure& name) { return text_value(name.surname); }

// The NAME value with its slashes back: full_name holds blanks where the
// last opening slash and the last slash stood. Positions outside the text
// (a structure not made from a GEDCOM line) are left alone.
template_value gedcom_form(interpreter&, const name_structure& name) {
  // A missing name stays a null string and does not become an empty one.
  if (name.full_name == nullptr) return template_value::null_string();
  std::string text(name.full_name);
  // The closing slash cannot be at position 0, as an opening one precedes it, so 0 means a name
  // without slashes and the text is returned unchanged.
  if (name.surname_end != 0) {
    auto put_slash = [&text](std::int32_t at) {
      if (at >= 0 && static_cast<std::size_t>(at) < text.size()) text[static_cast<std::size_t>(at)] = '/';
    };
    // surname_start is the first letter after the slash, hence the 1. "John /Smith/" is kept with
    // blanks at 5 and 11, start 6 and end 11; putting slashes at 5 and 11 restores it. A start of
    // 0 gives -1, which put_slash ignores.
    put_slash(std::int32_t{name.surname_start} - 1);
    put_slash(name.surname_end);
  }
  return template_value::string(std::move(text));
}

using name_row = rows_of<name_structure>;

// The pieces (GIVEN ... SUFFIX) are the NAME line's sub-lines as written;
// SURNAME is what the slashes of the value enclose.
constexpr qualifier_row<name_structure> name_rows[] = {
    name_row::computed("FIRST", itself<name_structure, KIND_NAME>),
    name_row::computed("FULLNAME", full_name),
    name_row::computed("GEDCOM", gedcom_form),
    name_row::cell_text("GIVEN", TAG_GIVN),
    name_row::computed("NEXT", next_of<name_structure, KIND_NAME>),
    name_row::cell_text("NICKNAME", TAG_NICK),
    name_row::cell("NOTES", TAG_NOTE, KIND_CROSS_REFERENCE),
    name_row::cell_text("PREFIX", TAG_NPFX),
    name_row::cell("SOURCES", TAG_SOUR, KIND_SOURCE_CITATION),
    name_row::cell_text("SUFFIX", TAG_NSFX),
    name_row::computed("SURNAME", name_surname),
    name_row::cell_text("SURNAMEPIECE", TAG_SURN),
    name_row::cell_text("SURNAMEPREFIX", TAG_SPFX),
    name_row::tagcode("NAME"),
    name_row::tagname("NAME"),
};

// --- Texts ------------------------------------------------------------------

template_value continued_by_conc(interpreter&, const text_structure& line) {
  // CONC carries on the same line of text, so a reader joins its text without a line break. The
  // result is of KIND_TEXT again, so a template can walk a long text piece by piece.
  return template_value::reference(KIND_TEXT, line.conc);
}

// CONT begins a new line of the same text. It is kept apart from CONC so that a template can put
// its own line break here.
template_value continued_by_cont(interpreter&, const text_structure& line) {
  return template_value::reference(KIND_TEXT, line.cont);
}

// Gives this piece alone; what follows in the same text has to be fetched through CONC and CONT.
template_value line_text(interpreter&, const text_structure& line) { return text_value(line.text); }

using text_row = rows_of<text_structure>;

// NEXT is the next text of the same cell; the next line of one text is CONT.
constexpr qualifier_row<text_structure> text_rows[] = {
    text_row::computed("CONC", continued_by_conc),
    text_row::computed("CONT", continued_by_cont),
    text_row::computed("FIRST", itself<text_structure, KIND_TEXT>),
    text_row::computed("NEXT", next_of<text_structure, KIND_TEXT>),
    text_row::computed("TAGCODE", own_tag<text_structure>),
    text_row::computed("TAGNAME", own_tag_name<text_structure>),
    text_row::computed("TEXT", line_text),
};

// --- Reference numbers --------------------------------------------------------

template_value reference_number(interpreter&, const reference_structure& reference) {
  return text_value(reference.number);
}

template_value reference_type(interpreter&, const reference_structure& reference) { return text_value(reference.type); }

using reference_row = rows_of<reference_structure>;

// The tag is fixed here, as these structures come from REFN lines, whereas a text asks the
// structure itself through own_tag. The rows stand in alphabetical order, as in the other tables.
constexpr qualifier_row<reference_structure> reference_rows[] = {
    reference_row::computed("FIRST", itself<reference_structure, KIND_REFERENCE>),
    reference_row::computed("NEXT", next_of<reference_structure, KIND_REFERENCE>),
    reference_row::computed("NUMBER", reference_number),
    reference_row::tagcode("REFN"),
    reference_row::tagname("REFN"),
    reference_row::computed("TYPE", reference_type),
};

// --- Addresses ------------------------------------------------------------------

using address_row = rows_of<address_record>;

// Each row reads a cell of the record by its tag, so no function is needed; the qualifier's name
// may differ from the tag, as COUNTRY does from CTRY. TEXT gives a value of KIND_TEXT, while the
// other cells give plain text.
constexpr qualifier_row<address_record> address_rows[] = {
    address_row::cell_text("ADR1", TAG_ADR1),
    address_row::cell_text("ADR2", TAG_ADR2),
    address_row::cell_text("ADR3", TAG_ADR3),
    address_row::cell_text("CITY", TAG_CITY),
    address_row::cell_text("COUNTRY", TAG_CTRY),
    address_row::cell_text("POSTALCODE", TAG_POST),
    address_row::cell_text("STATE", TAG_STAE),
    address_row::tagcode("ADDR"),
    address_row::tagname("ADDR"),
    address_row::cell("TEXT", TAG_TEXT, KIND_TEXT),
};

}  // namespace

// A const at namespace scope is internal to its file unless it was declared extern before, so
// these tables need such a declaration to be used elsewhere. The row arrays have static storage
// and last as long as the tables.
const qualifier_table<name_structure> name_qualifiers{name_rows, KIND_NAME};

// KIND_TEXT is also the kind that CONC, CONT and an address's TEXT give their results, so this
// table has to fit texts from each of these places.
const qualifier_table<text_structure> text_qualifiers{text_rows, KIND_TEXT};

const qualifier_table<reference_structure> reference_qualifiers{reference_rows, KIND_REFERENCE};

const qualifier_table<address_record> address_qualifiers{address_rows, KIND_ADDRESS};

}  // namespace kfo
