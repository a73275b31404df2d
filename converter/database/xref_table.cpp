/*
 * Maps identifiers to records and turns links into pointers to them. While files are read,
 * define_xref enters records, and make_link either resolves a link at once or puts it on the
 * pending list. After the last file, resolve_links empties that list, giving each link its record
 * or the shared empty record of its expected kind, and then frees the indexes. Until then a
 * waiting link's target is the list's own chain pointer and must not be read as a record.
 */
#include "xref_table.h"

#include <algorithm>
#include <cstring>

#include "citing_records.h"
#include "records.h"
#include "reporter.h"
#include "text_pool.h"

namespace kfo {

namespace {

constexpr const char* multiply_defined_message = "Multiply defined cross-reference ID: %s\n";
constexpr const char* missing_id_message = "Missing/incorrect cross-reference ID in '%s' at GEDCOM line %ld\n";
constexpr const char* undefined_id_message = "Undefined cross-reference ID: '%s' at GEDCOM line %ld\n";
constexpr const char* wrong_kind_message =
    "Cross-reference ID '%s' points to object of incorrect type at GEDCOM line %ld\n";

}  // namespace

// Copies the bytes of a short identifier and leaves the rest zero: "I1" fills two bytes of eight.
// A long identifier gives 0, which holds() ignores.
std::uint64_t xref_table::inline_key(std::string_view identifier) {
  std::uint64_t key = 0;
  if (identifier.size() <= inline_length) std::memcpy(&key, identifier.data(), identifier.size());
  return key;
}

bool xref_table::holds(const slot& s, std::string_view identifier, std::uint64_t key) {
  if (identifier.size() <= inline_length) return s.length == identifier.size() && s.key == key;
  // The key of a short slot is text, not an address, so it must not reach the pointer comparison
  // below.
  if (s.length <= inline_length) return false;
  const char* stored = nullptr;
  std::memcpy(&stored, &s.key, sizeof stored);
  // Below the cap the stored length is exact. At the cap, 65535 can stand for any greater length
  // too, so the text itself has to decide.
  if (s.length != long_length)
    return s.length == identifier.size() && std::memcmp(stored, identifier.data(), s.length) == 0;
  // strncmp stops at the stored identifier's end, so a shorter one is
  // never read past; the terminator check then rejects a longer one.
  return identifier.size() >= long_length && std::strncmp(stored, identifier.data(), identifier.size()) == 0 &&
         stored[identifier.size()] == '\0';
}

// Returns the slot of the identifier or, if it is missing, the empty slot where it belongs. The
// table must not be empty and must have a free slot, or the loop would not end; the growth rule in
// define sees to that.
std::size_t xref_table::find_slot(std::string_view identifier, std::uint32_t hash, std::uint64_t key) const {
  std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const slot& s = slots_[i];
    if (s.kind == 0) return i;
    if (s.hash == hash && holds(s, identifier, key)) return i;
  }
}

void xref_table::grow() {
  std::vector<slot> old;
  old.swap(slots_);
  // The size stays a power of two, as the masks require. With 1024 slots the limit is 768 entries,
  // so the 769th definition doubles the table.
  slots_.assign(old.empty() ? 1024 : old.size() * 2, slot{});
  std::size_t mask = slots_.size() - 1;
  for (const slot& s : old) {
    if (s.kind == 0) continue;
    std::size_t i = s.hash & mask;
    while (slots_[i].kind != 0) i = (i + 1) & mask;
    slots_[i] = s;
  }
}

bool xref_table::define(const char* identifier, const void* record, std::int16_t kind) {
  // At most three quarters full, so that probe runs stay short.
  if ((count_ + 1) * 4 > slots_.size() * 3) grow();
  std::string_view text(identifier);
  std::uint32_t hash = text_hash(text);
  std::uint64_t key = inline_key(text);
  // Taken after grow(), which would leave this reference dangling.
  slot& s = slots_[find_slot(text, hash, key)];
  if (s.kind != 0) return false;
  // Copies the pointer itself, not the characters. This waits until after the search, so that a
  // rejected duplicate changes nothing.
  if (text.size() > inline_length) std::memcpy(&key, &identifier, sizeof identifier);
  s = slot{key, record, hash, kind, static_cast<std::uint16_t>(std::min<std::size_t>(text.size(), long_length))};
  ++count_;
  return true;
}

xref_lookup xref_table::lookup(std::string_view identifier) const {
  // An empty table has no slot to probe, which is the case before the first definition and after
  // release().
  if (slots_.empty()) return {0, nullptr};
  const slot& s = slots_[find_slot(identifier, text_hash(identifier), inline_key(identifier))];
  return {s.kind, s.record};
}

// The list needs no memory of its own: each waiting link points to the next through target.
void xref_table::push_pending(cross_reference* link) {
  link->target = pending_;
  pending_ = link;
}

// The link returned still has the next link as its target, so the caller must overwrite it.
cross_reference* xref_table::take_pending() {
  cross_reference* link = pending_;
  if (link != nullptr) pending_ = const_cast<cross_reference*>(static_cast<const cross_reference*>(link->target));
  return link;
}

bool define_xref(database& db, const char* identifier, const void* record, std::int16_t kind) {
  if (identifier == nullptr) return false;
  if (db.xrefs.define(identifier, record, kind)) return true;
  report().note(format(multiply_defined_message, identifier));
  return false;
}

xref_lookup lookup_xref(const database& db, std::string_view identifier) { return db.xrefs.lookup(identifier); }

cross_reference* make_link(database& db, std::string_view value, const char* tag_text, std::int32_t line_number,
                           std::int16_t expected_kind) {
  auto* link = db.memory.make<cross_reference>();
  link->expected_kind = expected_kind;
  link->line = line_number;
  // Stands as the result when the value has no identifier; push_pending overwrites it otherwise.
  link->target = shared_empty_record(expected_kind);
  if (!value.empty() && value.front() == '@') {
    std::string_view id = value.substr(1);
    // Without a second "@", find gives npos and the rest is kept: "@I9" yields "I9", while "@@"
    // yields an empty identifier.
    id = id.substr(0, id.find('@'));
    // A link back to a record of the expected kind cannot come out
    // otherwise later (the first definition stays), so it is resolved
    // now and shares the record's identifier. All others wait, so that
    // their messages come in the order of resolution.
    xref_lookup found = db.xrefs.lookup(id);
    if (found.kind != 0 && found.kind == expected_kind) {
      link->id = record_identifier(found.kind, found.record);
      link->target = found.record;
      return link;
    }
    link->id = db.memory.copy(id);
    db.xrefs.push_pending(link);
  } else {
    report_missing_xref(tag_text, line_number);
  }
  return link;
}

void report_missing_xref(const char* tag_text, std::int32_t line_number) {
  report().warn(format(missing_id_message, tag_text, static_cast<long>(line_number)));
}

// Such a link never enters the pending list, so resolve_links leaves its target alone.
cross_reference* make_resolved_link(database& db, std::int16_t kind, const void* target) {
  auto* link = db.memory.make<cross_reference>();
  link->expected_kind = kind;
  link->target = target;
  return link;
}

void resolve_links(database& db) {
  for (std::int32_t* serial : db.object_serials) *serial = db.next_structure_serial();
  // Emptying the list also keeps a second call from numbering the same objects again.
  std::vector<std::int32_t*>().swap(db.object_serials);
  while (cross_reference* link = db.xrefs.take_pending()) {
    xref_lookup found = db.xrefs.lookup(link->id);
    if (found.kind != 0 && found.kind == link->expected_kind) {
      link->target = found.record;
      continue;
    }
    const char* message = found.kind == 0 ? undefined_id_message : wrong_kind_message;
    report().warn(format(message, link->id, static_cast<long>(link->line)));
    // Needed even for a failed link, whose target still points into the pending list.
    link->target = shared_empty_record(link->expected_kind);
  }
  // Runs after the loop, when no link has a list pointer as its target any more.
  link_citations(db);
  db.xrefs.release();
  // Nothing is read any more: the indexes of the shared texts go too.
  db.shared_texts.release();
  db.date_texts.release();
}

void xref_table::release() {
  std::vector<slot>().swap(slots_);
  count_ = 0;
}

}  // namespace kfo
