#include "build_records.h"

#include "builders.h"
#include "bytes.h"
#include "reporter.h"

namespace kfo {

namespace {

constexpr const char* progress_message = "Processed %ld records.\n";

struct record_builder {
  tag_code tag;
  std::int32_t database::*count;  // nullptr: not counted
  void (*build)(builder&, const gedcom_line&);
};

// Records of other kinds (TRLR, SUBN, user tags ...) are skipped whole.
constexpr record_builder record_builders[] = {
    {TAG_FAM, &database::family_count, build_family},
    {TAG_HEAD, nullptr, build_header},
    {TAG_INDI, &database::individual_count, build_individual},
    {TAG_NOTE, &database::note_count, build_note_record},
    {TAG_REPO, nullptr, build_repository},
    {TAG_SOUR, &database::source_count, build_source_record},
    {TAG_SUBM, nullptr, build_submitter},
    {TAG_OBJE, nullptr, build_object},
};

const record_builder* record_builder_for(std::int16_t code) {
  for (const record_builder& entry : record_builders)
    if (entry.tag == code) return &entry;
  return nullptr;
}

// What a line read ahead will look up: the slot of the identifier it
// defines or links to, or of its date text.
void preview_line(void* context, const tag_entry* tag, std::string_view xref, std::string_view value) {
  const database& db = *static_cast<const database*>(context);
  if (!xref.empty()) {
    db.xrefs.prefetch(xref);
  } else if (value.size() > 2 && value.front() == '@') {
    std::string_view id = value.substr(1);
    db.xrefs.prefetch(id.substr(0, id.find('@')));
  } else if (tag != nullptr && tag->code == TAG_DATE) {
    db.date_texts.prefetch(value);
  }
}

}  // namespace

void build_records(line_reader& reader, database& db, const character_set_assignment& assign) {
  builder b(reader, db, assign);
  reader.preview_lines(preview_line, &db);
  std::int32_t records = 0;
  gedcom_line line{};
  while (b.next_record(line)) {
    records = wrap32(std::int64_t{records} + 1);
    if (records % 1000 == 0) report().note(format(progress_message, static_cast<long>(records)));
    const record_builder* entry = record_builder_for(line.code);
    if (entry == nullptr) continue;
    // Counted before building: a source's or note's serial is its count.
    if (entry->count != nullptr) db.*entry->count = wrap32(std::int64_t{db.*entry->count} + 1);
    entry->build(b, line);
  }
  reader.preview_lines(nullptr, nullptr);
}

}  // namespace kfo
