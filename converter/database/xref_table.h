// The cross-reference table: identifiers of level-0 records, and the links
// that wait for them until every GEDCOM file has been read.
//
// Lookups must stay fast with millions of identifiers, so the table is an
// open-addressing hash table keyed by the identifier bytes (exact, case
// significant). Its slots point at the records themselves, whose xref field
// is the key; no identifier is stored twice.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "text_pool.h"

namespace kfo {

class database;
struct cross_reference;

struct xref_lookup {
  std::int16_t kind;  // 0 when the identifier is not defined
  const void* record;
};

class xref_table {
 public:
  // False when the identifier is already defined (of whatever kind); the
  // first definition stays. `identifier` must outlive the table and be the
  // record's own xref.
  bool define(const char* identifier, const void* record, std::int16_t kind);
  xref_lookup lookup(std::string_view identifier) const;
  // Starts fetching the slot where a lookup or definition of `identifier`
  // begins; nothing else.
  void prefetch(std::string_view identifier) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[text_hash(identifier) & (slots_.size() - 1)]);
  }
  std::size_t size() const { return count_; }

  // The links made from identifiers and not yet resolved, newest first.
  void push_pending(cross_reference* link);
  cross_reference* take_pending();
  bool has_pending() const { return pending_ != nullptr; }
  // Gives the table's memory back once every link is resolved; nothing
  // looks identifiers up afterwards, and the sorts that follow need room.
  void release();

 private:
  // An identifier of up to eight bytes is kept in the slot itself, so that
  // a probe compares it without reaching into the record (a cache miss on
  // every lookup of a large file); a longer one is the record's own text.
  static constexpr std::size_t inline_length = 8;
  static constexpr std::uint16_t long_length = UINT16_MAX;  // this long or longer
  struct slot {
    std::uint64_t key = 0;  // the bytes of a short identifier, else its address
    const void* record = nullptr;
    std::uint32_t hash = 0;
    std::int16_t kind = 0;  // 0: empty slot
    std::uint16_t length = 0;
  };
  static_assert(sizeof(const char*) <= sizeof(std::uint64_t));
  static std::uint64_t inline_key(std::string_view identifier);
  static bool holds(const slot& s, std::string_view identifier, std::uint64_t key);

  void grow();
  std::size_t find_slot(std::string_view identifier, std::uint32_t hash, std::uint64_t key) const;

  std::vector<slot> slots_;
  std::size_t count_ = 0;
  cross_reference* pending_ = nullptr;
};

// Enters a record's identifier. Nothing happens without an identifier; a
// second definition is reported and rejected.
bool define_xref(database& db, const char* identifier, const void* record, std::int16_t kind);

xref_lookup lookup_xref(const database& db, std::string_view identifier);

// A link made from a linking line's value (whose tag text the message
// names). A value that begins with "@" gives an identifier, cut at the
// next "@", and the link waits for resolve_links; any other value is
// reported and leads to the empty record at once.
cross_reference* make_link(database& db, std::string_view value, const char* tag_text, std::int32_t line_number,
                           std::int16_t expected_kind);

// "Missing/incorrect cross-reference ID in '<tag>' at GEDCOM line <n>".
void report_missing_xref(const char* tag_text, std::int32_t line_number);

// A link already resolved, without identifier (inline notes).
cross_reference* make_resolved_link(database& db, std::int16_t kind, const void* target);

// Gives every waiting link its target, newest first, reporting undefined
// identifiers and records of the wrong kind.
void resolve_links(database& db);

}  // namespace kfo
