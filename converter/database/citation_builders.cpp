/*
 * Builds source citations, their DATA structures and repository citations. Each builder makes its
 * structure, hangs it in a tag cell of the owner's groups, then reads the sub-lines and passes the
 * tags it knows to other builders, with the new structure's own groups as the place for the
 * result. Tags without a case build nothing, and the reader skips what lies below them. A SOUR
 * line takes one of two paths, depending on whether its value is a pointer or a text.
 */
#include "builders.h"

namespace kfo {

namespace {

void read_linked_citation(builder& b, source_citation& citation) {
  b.read_sub_lines([&](const gedcom_line& sub) {
    switch (sub.code) {
      case TAG_PAGE:
      case TAG_EVEN:
      case TAG_QUAY: return build_value(b, sub, citation.groups);
      case TAG_DATA: return build_source_data(b, sub, citation.groups);
      case TAG_NOTE: build_note(b, sub, citation.groups); return;
      case TAG_OBJE: return build_object_link(b, sub, citation.groups);
      default: return;
    }
  });
}

// An inline citation: the SOUR value is the description itself.
void read_inline_citation(builder& b, const gedcom_line& line, source_citation& citation) {
  // The last text line is also the first here, so the citation gets the head of the chain before
  // continue_text can move the open end along.
  open_text description{new_text(b, nullptr, line.value), line.value.size()};
  citation.description = description.last;
  b.read_sub_lines([&](const gedcom_line& sub) {
    switch (sub.code) {
      case TAG_CONC:
      case TAG_CONT: return continue_text(b, sub, description);
      case TAG_TEXT: return build_text(b, sub, citation.groups);
      case TAG_NOTE: build_note(b, sub, citation.groups); return;
      case TAG_OBJE: return build_object_link(b, sub, citation.groups);
      default: return;
    }
  });
}

}  // namespace

void build_citation(builder& b, const gedcom_line& line, tag_group*& groups) {
  auto* citation = b.make<source_citation>();
  // Numbered before the sub-lines are read, so a citation comes ahead of what is nested in it:
  // outside objects, citation 5 has the inline note right below it numbered 6.
  b.number_structure(citation->serial);
  append_item(tag_cell(b.db.memory, groups, TAG_SOUR, KIND_SOURCE_CITATION), citation);
  // SOUR @S1@ is a link and SOUR Parish register a description; an empty value also goes the
  // inline way.
  if (!line.value.empty() && line.value.front() == '@') {
    citation->source = new_link(b, line, KIND_SOURCE);
    read_linked_citation(b, *citation);
  } else {
    read_inline_citation(b, line, *citation);
  }
}

void build_source_data(builder& b, const gedcom_line& line, tag_group*& groups) {
  auto* data = b.make<source_data>();
  append_item(tag_cell(b.db.memory, groups, line.code, KIND_SOURCE_DATA), data);
  b.read_sub_lines([&](const gedcom_line& sub) {
    switch (sub.code) {
      case TAG_AGNC: return build_value(b, sub, data->groups);
      case TAG_DATE: build_date(b, sub, data->groups); return;
      case TAG_EVEN: return build_event(b, sub, data->groups);
      case TAG_TEXT: return build_text(b, sub, data->groups);
      case TAG_NOTE: build_note(b, sub, data->groups); return;
      default: return;
    }
  });
}

void build_repository_citation(builder& b, const gedcom_line& line, tag_group*& groups) {
  auto* citation = b.make<repository_citation>();
  b.number_structure(citation->serial);
  append_item(tag_cell(b.db.memory, groups, line.code, KIND_REPOSITORY_CITATION), citation);
  // Made whatever the value, so a REPO line without identifier is reported.
  citation->repository = new_link(b, line, KIND_REPOSITORY);
  b.read_sub_lines([&](const gedcom_line& sub) {
    switch (sub.code) {
      case TAG_CALN: return build_value(b, sub, citation->groups);
      case TAG_NOTE: build_note(b, sub, citation->groups); return;
      default: return;
    }
  });
}

}  // namespace kfo
