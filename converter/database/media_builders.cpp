// Multimedia objects: OBJE records, and the OBJE lines under individuals,
// families, sources, citations and events, which either name a record or
// describe an object in place (an inline object, kept like an inline note:
// in no chain, reached through its link only).
#include "builders.h"

namespace kfo {

namespace {

// A FILE line: the reference, and the FORM and TITL below it (GEDCOM 5.5.1
// and 7.0 put them there; a FORM's own TYPE or MEDI is not kept).
void build_media_file(builder& b, const gedcom_line& line, object_record& object) {
  auto* file = b.make<media_file>();
  file->file = b.keep(line.value);
  file->serial = static_cast<std::int32_t>(b.db.media_files.size());
  file->origin = b.db.input_file;
  b.db.media_files.push_back(file);
  append_item(tag_cell(b.db.memory, object.groups, TAG_FILE, KIND_MEDIA_FILE), file);
  b.read_sub_lines([&](const gedcom_line& sub) {
    switch (sub.code) {
      case TAG_FORM: file->form = b.keep_shared(sub.value); return;
      case TAG_TITL: file->title = b.keep(sub.value); return;
      default: return;
    }
  });
}

void build_object_line(builder& b, const gedcom_line& line, object_record& object) {
  switch (line.code) {
    case TAG_FILE: return build_media_file(b, line, object);
    case TAG_FORM:
    case TAG_TITL:
    case TAG_RIN: return build_value(b, line, object.groups);
    case TAG_NOTE: build_note(b, line, object.groups); return;
    case TAG_REFN: return build_reference(b, line, object.groups);
    case TAG_CHAN: return build_change(b, line, object.groups);
    case TAG_SOUR: {
      // Citations of objects are new; notes of OBJE records were always kept.
      ++b.object_depth;
      build_citation(b, line, object.groups);
      --b.object_depth;
      return;
    }
    default: return;  // BLOB and everything else
  }
}

// GEDCOM 5.5 gives FORM and TITL beside FILE, for the object as a whole,
// so that a file without its own takes the object's.
void complete_files(object_record& object) {
  const tag_group* files = find_tag_cell(object.groups, TAG_FILE);
  if (files == nullptr) return;
  const tag_group* forms = find_tag_cell(object.groups, TAG_FORM);
  const tag_group* titles = find_tag_cell(object.groups, TAG_TITL);
  const char* form = forms != nullptr ? forms->first_item<attribute_structure>()->text : nullptr;
  const char* title = titles != nullptr ? titles->first_item<attribute_structure>()->text : nullptr;
  for (media_file* file = files->first_item<media_file>(); file != nullptr; file = file->next) {
    if (file->form == nullptr) file->form = form;
    if (file->title == nullptr) file->title = title;
  }
}

void read_object(builder& b, object_record& object) {
  b.read_sub_lines([&](const gedcom_line& sub) { build_object_line(b, sub, object); });
  complete_files(object);
}

}  // namespace

void build_object(builder& b, const gedcom_line& line) {
  read_object(b, *new_record(b, line, b.db.objects, KIND_OBJECT));
}

void build_object_link(builder& b, const gedcom_line& line, tag_group*& groups) {
  tag_group* objects = tag_cell(b.db.memory, groups, TAG_OBJE, KIND_CROSS_REFERENCE);
  if (!line.value.empty() && line.value.front() == '@') {
    // The sub-lines of a link (a 7.0 TITL or CROP for this use) are not kept.
    append_item(objects, new_link(b, line, KIND_OBJECT));
    return;
  }
  auto* object = b.make<object_record>();
  append_item(objects, make_resolved_link(b.db, KIND_OBJECT, object));
  // Everything of an inline object is new, its notes and citations too.
  ++b.object_depth;
  read_object(b, *object);
  --b.object_depth;
}

}  // namespace kfo
