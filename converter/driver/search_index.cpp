/*
 * Turns the persons not presumed living into rows of a search index and writes them out as
 * JavaScript files. A collector walks the names of each such person, folds them into words and
 * stores an entry for each new word; the entries of one name share a body, which they refer to by
 * number. The entries are sorted, divided into shards by the plan, and written after the script
 * and the manifest. Shards are planned from computed sizes before any row is written, so row_size
 * has to agree byte for byte with append_js_key and the row loop in write_search_index.
 */
#include "search_index.h"

#include <cstdio>
#include <string_view>
#include <unordered_set>

#include "character_reference.h"
#include "dates.h"
#include "name_folding.h"
#include "reporter.h"
#include "site_scripts.h"
#include "tag_codes.h"

namespace kfo {

namespace {

// Keys are cut to this many characters (the page script cuts the words it
// looks up alike), so that a word of any length costs the plan little.
constexpr std::size_t key_characters = 32;

void append_hex4(std::string& out, unsigned value) {
  static constexpr char digits[] = "0123456789abcdef";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += digits[(value >> shift) & 0xF];
}

void append_js_character(std::string& out, char32_t c) {
  // A bare quote or backslash would change where the literal ends or what it says; '<' is escaped
  // as well, so no tag can appear in the text. row_size repeats this set of plain characters:
  // change both together.
  if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '<') {
    out += static_cast<char>(c);
  } else if (c < 0x10000) {
    append_hex4(out, static_cast<unsigned>(c));
  } else {
    const char32_t v = c - 0x10000;
    append_hex4(out, static_cast<unsigned>(0xD800 + (v >> 10)));
    append_hex4(out, static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
  }
}

// A database text as a JavaScript string literal, blanks run together.
void append_js_text(std::string& out, std::string_view text) {
  out += '"';
  bool blank = true;  // drops leading blanks
  // The length of the output up to the last character that is not a blank. Cutting back to it at
  // the end drops a trailing blank, so " Hans  Georg " becomes "Hans Georg"; a text of blanks
  // alone leaves an empty literal.
  std::size_t end = out.size();
  while (!text.empty()) {
    const text_character character = character_at(text);
    text.remove_prefix(character.length);
    const bool is_blank = character.code_point == ' ' || character.code_point == '\t';
    if (is_blank && blank) continue;
    blank = is_blank;
    append_js_character(out, is_blank ? U' ' : character.code_point);
    if (!is_blank) end = out.size();
  }
  out.resize(end);
  out += '"';
}

// A folded key (UTF-8) as a JavaScript string literal.
void append_js_key(std::string& out, std::string_view key) {
  out += '"';
  for (std::size_t i = 0; i < key.size();) {
    const auto lead = static_cast<unsigned char>(key[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the payload bits of the lead byte, and the loop adds six bits for each byte
    // after it: C5 9B gives 5, then 5 << 6 | 0x1B = 0x15B. The bound on i + k stops a sequence cut
    // short from being read past the end.
    char32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length && i + k < key.size(); ++k)
      c = c << 6 | (static_cast<unsigned char>(key[i + k]) & 0x3Fu);
    append_js_character(out, c);
    i += length;
  }
  out += '"';
}

// The first UTF-8 bytes of a word that hold at most key_characters
// characters.
std::string_view cut_key(std::string_view word) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // Continuation bytes (10xxxxxx) are not counted, so the cut falls just before the first byte
    // of the 33rd character and splits none.
    if ((static_cast<unsigned char>(word[i]) & 0xC0) == 0x80) continue;
    if (characters++ == key_characters) return word.substr(0, i);
  }
  return word;
}

// When several events carry the tag, the first in the chain counts; events without a tag are
// passed over. The result is nullptr when there is none, which year_of accepts.
const event_structure* first_event(const individual_record& person, tag_code tag) {
  const tag_group* cell = find_category_cell(person.groups, KIND_EVENT);
  const auto* event = cell != nullptr ? cell->first_item<const event_structure>() : nullptr;
  while (event != nullptr && (event->tag == nullptr || event->tag->code != tag)) event = event->next;
  return event;
}

// The year of an event's date (its first part, or the only one); 0 when
// it has none.
int year_of(const event_structure* event) {
  if (event == nullptr || event->date == nullptr || event->date->parsed == nullptr) return 0;
  const date_value& date = *event->date->parsed;
  if (date.start != 0) return common_era_year(date.start, date.start_marks);
  return date.end != 0 ? common_era_year(date.end, date.end_marks) : 0;
}

// "1850\u20131921", "1850\u2013", "\u20131921" or "".
std::string life_years(const event_structure* birth, const event_structure* death) {
  const int born = year_of(birth);
  const int died = year_of(death);
  std::string years;
  if (born == 0 && died == 0) return years;
  if (born != 0) years += std::to_string(born);
  // The dash goes in as a finished escape. The result is therefore put between quotes as it is:
  // append_js_text would escape the backslash a second time.
  append_hex4(years, 0x2013);
  if (died != 0) years += std::to_string(died);
  return years;
}

const char* nickname_of(const name_structure& name) {
  const tag_group* cell = find_tag_cell(name.groups, TAG_NICK);
  // The kind is checked before the first item is read as an attribute. The text returned may
  // itself be null, which the caller tests for.
  if (cell == nullptr || cell->item_kind != KIND_ATTRIBUTE || cell->first == nullptr) return nullptr;
  return cell->first_item<const attribute_structure>()->text;
}

// The bytes of a row in its shard: "[", the key as append_js_key writes
// it, ",", the body, "],\n".
std::uint32_t row_size(std::string_view key, std::string_view body) {
  // Starts with the two quotes. The length of a character's escape follows from its lead byte
  // alone: 6 bytes for a sequence of two or three, 12 for the surrogate pair of one of four.
  std::size_t literal = 2;
  for (std::size_t i = 0; i < key.size();) {
    const auto lead = static_cast<unsigned char>(key[i]);
    if (lead < 0x80) {
      literal += lead >= 0x20 && lead < 0x7F && lead != '"' && lead != '\\' && lead != '<' ? 1 : 6;
      i += 1;
    } else {
      const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      literal += length == 4 ? 12 : 6;
      i += length;
    }
  }
  // The 5 are "[", "," and the three bytes of "],\n". The key "hans" with a body of 40 bytes makes
  // 2 + 4 + 40 + 5 = 51.
  return static_cast<std::uint32_t>(literal + body.size() + 5);
}

class row_collector {
 public:
  row_collector(search_rows& rows, const site_links& site) : rows_(rows), site_(site) {}

  void add_person(const individual_record& person) {
    const tag_group* cell = find_category_cell(person.groups, KIND_NAME);
    const name_structure* first = cell != nullptr ? cell->first_item<const name_structure>() : nullptr;
    // Without a marked primary name the first in the chain takes its place, and rows from it carry
    // no sixth field.
    const name_structure* primary = person.primary_name != nullptr ? person.primary_name : first;
    // What every row of the person has after the name.
    std::string details = ",\"";
    const event_structure* birth = first_event(person, TAG_BIRT);
    details += life_years(birth, first_event(person, TAG_DEAT));
    details += "\",";
    append_js_text(details, birth != nullptr && birth->place != nullptr ? birth->place->name : "");
    details += ",\"";
    for (char c : site_.top_link(&person)) append_js_character(details, static_cast<unsigned char>(c));
    details += '"';
    std::string shown;
    append_js_text(shown, primary != nullptr && primary->full_name != nullptr ? primary->full_name : "?");
    person_keys_.clear();
    for (const name_structure* name = first; name != nullptr; name = name->next) {
      if (name->full_name != nullptr) add_name(name->full_name, name == primary, shown, details);
      // A nickname counts as another name even under the primary one, so that its row shows where
      // the key came from.
      if (const char* nickname = nickname_of(*name)) add_name(nickname, false, shown, details);
    }
  }

 private:
  // The words of a name or nickname as keys of one row, each word once
  // for the person; a row of another name than the primary one shows it.
  void add_name(const char* text, bool primary, const std::string& shown, const std::string& details) {
    body_ = shown;
    body_ += details;
    if (!primary) {
      body_ += ',';
      append_js_text(body_, text);
    }
    words_ = fold_words(text);
    // The number the body will get, taken before the body is stored. It holds because the body is
    // added below whenever an entry has used it.
    const auto item = static_cast<std::uint32_t>(rows_.bodies.size());
    const std::size_t first_entry = rows_.entries.size();
    for (std::size_t start = 0; start < words_.size();) {
      const std::size_t blank = words_.find(' ', start);
      const std::string_view key = cut_key(std::string_view(words_).substr(start, blank - start));
      start = blank + 1;
      // A word already met for this person gets no second row: after "Hans Müller", the name "Hans
      // Mueller" adds only "mueller". The comparison is between cut keys, so long words alike in
      // their first 32 characters count as one.
      bool seen = false;
      for (std::string_view k : person_keys_) seen = seen || k == key;
      if (seen) continue;
      const std::string_view kept = keep_key(key);
      person_keys_.push_back(kept);
      rows_.entries.push_back({kept, item, row_size(kept, body_)});
    }
    // A name that brought no new word stores no body, and its number goes to the next name that
    // does.
    if (rows_.entries.size() != first_entry) {
      rows_.bodies.emplace_back(rows_.texts.copy(body_), body_.size());
    }
  }

  // The one copy of a key in the arena.
  std::string_view keep_key(std::string_view key) {
    // The key passed in points into words_, which the next name overwrites. Entries and both key
    // lists therefore hold views of the arena's copy.
    const auto found = keys_.find(key);
    if (found != keys_.end()) return *found;
    const std::string_view kept(rows_.texts.copy(key), key.size());
    keys_.insert(kept);
    return kept;
  }

  search_rows& rows_;
  const site_links& site_;
  std::vector<std::string_view> person_keys_;
  std::unordered_set<std::string_view> keys_;
  std::string body_;
  std::string words_;
};

void write_file(page_opener& pages, const std::string& name, const std::string& text) {
  const output_sink file = pages.create(name);
  // There is nothing to close when the file could not be created; the remaining files are still
  // tried.
  if (!file.is_open()) return;
  file.write(text);
  pages.close(file, name);
}

// From the index directory back to the top one.
std::string root_of(const std::string& directory) {
  // One step up for the directory itself and one for each slash in it: "search" gives "../", "a/b"
  // gives "../../".
  std::string root = "../";
  for (char c : directory)
    if (c == '/') root += "../";
  return root;
}

std::string manifest_text(const search_plan& plan, const std::string& directory, std::size_t persons) {
  std::string text = "kfoSearch.manifest({\"root\":\"" + root_of(directory) + "\",\"persons\":";
  text += std::to_string(persons);
  text += ",\"sizes\":[";
  for (std::size_t n = 0; n < plan.shard_sizes.size(); ++n) {
    if (n != 0) text += ',';
    text += std::to_string(plan.shard_sizes[n]);
  }
  text += "],\n\"parts\":[\n";
  for (const search_part& part : plan.parts) {
    text += '[';
    append_js_key(text, part.prefix);
    // The flag behind the prefix is 1 for an exact part and 0 otherwise; the numbers after it are
    // those in the names of the shard files.
    text += part.exact ? ",1,[" : ",0,[";
    for (std::size_t k = 0; k < part.shards.size(); ++k) {
      if (k != 0) text += ',';
      text += std::to_string(part.shards[k]);
    }
    text += "]],\n";
  }
  text += "]});\n";
  return text;
}

std::string script_text() {
  std::string text;
  for (const char* const* line = search_script_lines; *line != nullptr; ++line) text += *line;
  return text;
}

}  // namespace

void collect_search_rows(const individual_record* first, const site_links& site, search_rows& rows) {
  {
    // The inner block ends the collector before the sort, releasing its key set and buffers. The
    // rows stay valid, as their texts lie in the arena of `rows`.
    row_collector collector(rows, site);
    for (const individual_record* person = first; person != nullptr; person = person->next)
      if (person->living == nullptr) collector.add_person(*person);
  }
  sort_search_entries(rows.entries);
}

void write_search_index(const individual_record* first, const site_links& site, page_opener& pages,
                        const std::string& directory, std::uint64_t limit) {
  search_rows rows;
  collect_search_rows(first, site, rows);
  // Room for what wraps the rows of a shard.
  constexpr std::uint64_t wrapping = 64;
  // The wrapping takes 23 bytes and the digits of the shard's number, well within the 64 set
  // aside: a limit of 1200 leaves 1136 for rows. The test keeps the unsigned subtraction from
  // wrapping round on a tiny limit.
  const search_plan plan = plan_search_shards(rows.entries, limit > wrapping ? limit - wrapping : 1);
  const std::string prefix = directory + "/";
  write_file(pages, prefix + "search.js", script_text());
  std::size_t persons = 0;
  for (const individual_record* person = first; person != nullptr; person = person->next)
    if (person->living == nullptr) ++persons;
  write_file(pages, prefix + "manifest.js", manifest_text(plan, directory, persons));
  std::string text;
  // Shard n runs from its own start up to the next one, so the last start is only an end. The
  // starts are positions in the sorted entries, which must not be reordered after planning.
  for (std::size_t n = 0; n + 1 < plan.shard_starts.size(); ++n) {
    text = "kfoSearch.shard(" + std::to_string(n) + ",[\n";
    for (std::size_t e = plan.shard_starts[n]; e < plan.shard_starts[n + 1]; ++e) {
      const search_entry& entry = rows.entries[e];
      text += '[';
      append_js_key(text, entry.key);
      text += ',';
      text += rows.bodies[entry.item];
      text += "],\n";
    }
    text += "]);\n";
    write_file(pages, prefix + "s" + std::to_string(n) + ".js", text);
  }
}

}  // namespace kfo
