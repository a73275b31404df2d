/*
 * Feeds the builders with lines and stores the texts they keep. next_record and the header's
 * read_sub_lines both pass a reader node through hold, which copies it into the scratch string of
 * its level and releases it before anything is built from it. continued_value goes past hold: it
 * takes continuation nodes from the reader itself and joins them in a second set of strings, again
 * one per level. Texts to be kept then go into the database's arena or, when short, into its
 * shared pool.
 */
#include "builders.h"

#include "reporter.h"
#include "xref_table.h"

namespace kfo {

namespace {
constexpr const char* too_deep_message = "%s: %ld: Structure nested too deeply -- line ignored\n";
}

gedcom_line builder::hold(const gedcom_node& node) {
  auto level = static_cast<std::size_t>(node.level);
  while (scratch_.size() <= level) scratch_.emplace_back();
  std::string& text = scratch_[level];
  text.clear();
  if (node.xref != nullptr) text.append(node.xref);
  std::size_t xref_length = text.size();
  text.append(node.value, node.value_length);
  // GEDCOM 7's shared notes are NOTE records and NOTE pointers by another
  // tag: the builders take them as NOTE lines, and the line keeps its own
  // tag entry (and so its display name).
  std::int16_t code = node.tag != nullptr ? node.tag->code : std::int16_t{TAG_NONE};
  if (code == TAG_SNOTE) code = TAG_NOTE;
  // Both views are cut only now, because an append can move the string's buffer. Xref I1 with
  // value Ann gives the text I1Ann, cut at 2.
  gedcom_line line{node.tag,
                   code,
                   node.level,
                   node.line_number,
                   node.xref != nullptr,
                   std::string_view(text.data(), xref_length),
                   std::string_view(text.data() + xref_length, node.value_length)};
  reader_.discard_line();
  return line;
}

const char* builder::keep_xref(const gedcom_line& line) {
  if (!line.has_xref) return nullptr;
  if (line.xref.empty()) {
    report_missing_xref(line.tag != nullptr ? line.tag->tag : "", line.number);
    return nullptr;
  }
  return db.memory.copy_beside_objects(line.xref);
}

std::string_view builder::continued_value(const gedcom_line& line) {
  const gedcom_node* node = reader_.continuation_of(line.level);
  // Without continuation lines the view still points into scratch_, and nothing is copied.
  if (node == nullptr) return line.value;
  auto level = static_cast<std::size_t>(line.level);
  while (continued_.size() <= level) continued_.emplace_back();
  std::string& text = continued_[level];
  // A value Main followed by a CONC of z and a CONT of Germany ends as "Mainz Germany".
  text.assign(line.value);
  for (; node != nullptr; node = reader_.continuation_of(line.level)) {
    if (node->tag->code == TAG_CONT) text += ' ';
    text.append(node->value, node->value_length);
    reader_.discard_line();
  }
  return text;
}

text_pool::entry* builder::shared_entry(std::string_view text) {
  // Long texts are rarely repeated; pooling them would only cost a slot.
  constexpr std::size_t longest_shared = 128;
  if (text.size() > longest_shared) return nullptr;
  bool added = false;
  return &db.shared_texts.find_or_add(text, added);
}

const char* builder::keep_shared(std::string_view text) {
  text_pool::entry* shared = shared_entry(text);
  return shared != nullptr ? shared->text : keep(text);
}

bool builder::next_record(gedcom_line& line) {
  const gedcom_node* node = reader_.next_sibling();
  if (node == nullptr) return false;
  line = hold(*node);
  return true;
}

void builder::report_too_deep(const gedcom_line& line) {
  report().warn(format(too_deep_message, reader_.file_name().c_str(), static_cast<long>(line.number)));
}

}  // namespace kfo
