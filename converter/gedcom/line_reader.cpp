#include "line_reader.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "bytes.h"
#include "input_filter.h"
#include "line_arena.h"
#include "reporter.h"

namespace kfo {

namespace {

// The reader's messages, each behind "%s: %ld: " (file, line number).
constexpr const char* malformed_message = "Malformed GEDCOM line ignored\n";
constexpr const char* non_terminated_message = "Non-terminated cross-reference -- line ignored\n";
constexpr const char* no_tag_message = "Ignored GEDCOM line with no tag\n";
constexpr const char* level_jump_message = "Level number increased by more than one\n";
constexpr const char* read_error_message = "Error reading GEDCOM file\n";
constexpr const char* too_long_message = "Line longer than 64 MiB -- line ignored\n";

// Digits beyond this many no longer change the level: any such level is
// far above every cursor, so the level check drops the line.
constexpr std::int32_t level_saturation = 1000000;

constexpr std::size_t first_raw_size = 4;

// Far beyond any line a genealogy program writes, even where a format
// leaves lines unbounded; a longer one (noise, /dev/zero) is read past
// without being held, so that memory stays bounded whatever the input.
constexpr std::size_t longest_line = std::size_t{64} << 20;

char* skip_spaces(char* p, const char* end) {
  while (p < end && *p == ' ') ++p;
  return p;
}

// Reads "@@" as "@" in place; returns the new length.
std::size_t collapse_double_at(char* value, std::size_t length) {
  char* at = static_cast<char*>(std::memchr(value, '@', length));
  if (at == nullptr) return length;
  const char* in = at;
  const char* end = value + length;
  char* out = at;
  while (in < end) {
    if (in[0] == '@' && in + 1 < end && in[1] == '@') {
      *out++ = '@';
      in += 2;
    } else {
      *out++ = *in++;
    }
  }
  *out = '\0';
  return static_cast<std::size_t>(out - value);
}

// GEDCOM 7: only a value that starts with "@@" holds an escape, and the
// pair stands for its one "@"; every other "@" is itself.
std::size_t drop_leading_escape(char* value, std::size_t length) {
  if (length < 2 || value[0] != '@' || value[1] != '@') return length;
  std::memmove(value, value + 1, length);  // the terminating zero too
  return length - 1;
}

bool is_continuation(const tag_entry* tag) {
  return tag != nullptr && (tag->code == TAG_CONC || tag->code == TAG_CONT);
}

}  // namespace

struct line_reader::impl {
  byte_source* source = nullptr;
  input_filter filter;  // its pending string runs on across files

  // The raw-line buffer, shared by all reads and never shrunk. The pending
  // line is parsed in place here; it is copied into the arenas only when it
  // is handed out, so lines that are skipped or rejected cost no storage.
  char* raw = nullptr;
  std::size_t raw_size = 0;

  bool has_pending = false;
  // The raw line last read went past longest_line; its bytes beyond the
  // bound were dropped.
  bool line_too_long = false;
  gedcom_node pending;
  std::size_t xref_length = 0;

  // A handed-out line is its node in one arena and its text (value and
  // identifier) in another, so that text needs no alignment padding.
  line_arena nodes{alignof(gedcom_node)};
  line_arena texts{1};
  const gedcom_node* last_node = nullptr;  // of the line last handed out
  const char* last_text = nullptr;

  impl() {
    raw = static_cast<char*>(std::malloc(first_raw_size));
    if (raw == nullptr) out_of_memory();
    raw_size = first_raw_size;
  }
  ~impl() { std::free(raw); }

  void grow_raw() {
    void* larger = std::realloc(raw, raw_size * 2);
    if (larger == nullptr) out_of_memory();
    raw = static_cast<char*>(larger);
    raw_size *= 2;
  }

  // Room for `count` more bytes and the terminating zero, doubling the
  // buffer as the byte-by-byte rule would.
  void make_room(std::size_t length, std::size_t count) {
    while (length + count >= raw_size) grow_raw();
  }

  // One raw line through the input filter, its line feed included and a
  // zero behind it; 0 when there is none.
  std::size_t read_raw_line() {
    line_too_long = false;
    if (source == nullptr || source->at_end() || source->failed()) return 0;
    std::size_t length = 0;
    for (;;) {
      input_filter::pass_through passing = filter.bytes_passed_through();
      std::string_view block = passing != input_filter::pass_through::none ? source->buffered() : std::string_view();
      if (!block.empty()) {
        // Copy the buffered bytes that the filter would deliver unchanged,
        // up to a line end, at once. The byte that stops the run (a
        // carriage return, a byte the filter converts) and the end of the
        // block are left to the filter below.
        const char* begin = block.data();
        const char* end = begin + block.size();
        const char* stop;
        if (passing != input_filter::pass_through::ascii_but_cr) {
          stop = static_cast<const char*>(std::memchr(begin, '\n', block.size()));
          if (stop == nullptr) stop = end;
          if (const void* cr = std::memchr(begin, '\r', static_cast<std::size_t>(stop - begin)))
            stop = static_cast<const char*>(cr);
        } else {
          stop = begin;
          while (stop < end) {
            unsigned char c = static_cast<unsigned char>(*stop);
            if (c >= 0x80 || c == '\n' || c == '\r') break;
            ++stop;
          }
        }
        bool line_feed = stop < end && *stop == '\n';
        std::size_t count = static_cast<std::size_t>(stop - begin) + (line_feed ? 1 : 0);
        if (count != 0 && length + count > longest_line) {
          line_too_long = true;
          source->skip(count);
        } else if (count != 0) {
          make_room(length, count);
          if (passing == input_filter::pass_through::translated) {
            const code_page_table& table = filter.code_page();
            char* out = raw + length;
            for (std::size_t i = 0; i < count; ++i)
              out[i] = static_cast<char>(table[static_cast<unsigned char>(begin[i])]);
          } else {
            std::memcpy(raw + length, begin, count);
          }
          length += count;
          source->skip(count);
        }
        if (line_feed) break;
      }
      int c = filter.next(*source);
      if (c < 0) break;
      if (c == '\n' && line_too_long) break;
      if (length + 1 > longest_line) {
        line_too_long = true;
        continue;
      }
      make_room(length, 1);
      raw[length++] = static_cast<char>(c);
      if (c == '\n') break;
    }
    raw[length] = '\0';
    return length;
  }

  const gedcom_node* hand_out() {
    const std::size_t value_bytes = pending.value_length == 0 ? 0 : pending.value_length + 1;
    const std::size_t xref_bytes = pending.xref == nullptr ? 0 : xref_length + 1;
    gedcom_node* node = new (nodes.allocate(sizeof(gedcom_node))) gedcom_node(pending);
    char* text = nullptr;
    if (value_bytes + xref_bytes != 0) text = static_cast<char*>(texts.allocate(value_bytes + xref_bytes));
    last_node = node;
    last_text = text;
    if (value_bytes != 0) {
      std::memcpy(text, pending.value, value_bytes);
      node->value = text;
      text += value_bytes;
    } else {
      node->value = "";
    }
    if (xref_bytes != 0) {
      std::memcpy(text, pending.xref, xref_bytes);
      node->xref = text;
    }
    has_pending = false;
    return node;
  }

  void discard_last() {
    nodes.roll_back(last_node);
    texts.roll_back(last_text);
    last_node = nullptr;
    last_text = nullptr;
  }
};

line_reader::line_reader() : impl_(std::make_unique<impl>()) {}

line_reader::~line_reader() = default;

void line_reader::reset(byte_source& source, std::string file_name, const character_set_assignment& assign) {
  impl_->source = &source;
  file_name_ = std::move(file_name);
  impl_->has_pending = false;
  cursor_level_ = 0;
  line_number_ = 0;
  gedcom7_ = false;
  impl_->filter.start_file(source, assign);
}

void line_reader::warn_line(const char* message) const {
  report().warn(format("%s: %ld: %s", file_name_.c_str(), static_cast<long>(line_number_), message));
}

void line_reader::parse_until_pending() {
  impl& in = *impl_;
  while (!in.has_pending) {
    gedcom_node& node = in.pending;
    node = gedcom_node();
    in.xref_length = 0;

    std::size_t raw_length = in.read_raw_line();
    if (raw_length == 0 && !in.line_too_long) {
      if (in.source != nullptr && in.source->failed()) warn_line(read_error_message);
      node.line_number = line_number_;
      node.level = -1;
      in.has_pending = true;
      return;
    }

    lines_read_ = wrap32(static_cast<std::int64_t>(lines_read_) + 1);
    if (lines_read_ % 1000 == 0) report().progress(format("Read %ld GEDCOM lines", static_cast<long>(lines_read_)));
    line_number_ = wrap32(static_cast<std::int64_t>(line_number_) + 1);
    node.line_number = line_number_;
    if (in.line_too_long) {
      warn_line(too_long_message);
      continue;
    }

    // The text ends at the first line end or zero byte. Every filter turns
    // carriage returns into line feeds, and a line feed ends the raw line,
    // so only its last byte can be a line end.
    char* p = in.raw;
    std::size_t text_length = raw_length - (in.raw[raw_length - 1] == '\n' ? 1 : 0);
    if (void* zero = std::memchr(p, '\0', text_length))
      text_length = static_cast<std::size_t>(static_cast<char*>(zero) - p);
    char* const end = p + text_length;
    *end = '\0';

    p = skip_spaces(p, end);
    if (p == end) continue;  // blank: no message

    // Level: digits, then a space.
    const char* digits = p;
    while (p < end && is_ascii_digit(static_cast<unsigned char>(*p))) ++p;
    if (p == digits || p == end || *p != ' ') {
      warn_line(malformed_message);
      continue;
    }
    valid_lines_ = wrap32(static_cast<std::int64_t>(valid_lines_) + 1);
    std::int32_t level = 0;
    for (const char* d = digits; d < p; ++d)
      if (level < level_saturation) level = level * 10 + (*d - '0');
    *p = '\0';
    p = skip_spaces(p + 1, end);
    if (p == end) {
      warn_line(malformed_message);
      continue;
    }

    // Cross-reference identifier between two @ signs.
    if (*p == '@') {
      char* close = static_cast<char*>(std::memchr(p + 1, '@', static_cast<std::size_t>(end - (p + 1))));
      if (close == nullptr) {
        warn_line(non_terminated_message);
        continue;
      }
      *close = '\0';
      node.xref = p + 1;
      in.xref_length = static_cast<std::size_t>(close - (p + 1));
      p = close + 1;
    }
    p = skip_spaces(p, end);
    if (p == end) {
      warn_line(no_tag_message);
      continue;
    }

    // Tag, up to a space or the end.
    const char* tag = p;
    while (p < end && *p != ' ') ++p;
    node.tag = tag_lookup(std::string_view(tag, static_cast<std::size_t>(p - tag)));
    if (p < end) *p++ = '\0';

    // Value: everything behind the spaces after the tag.
    p = skip_spaces(p, end);
    node.value = p;
    const auto value_length = static_cast<std::size_t>(end - p);
    node.value_length = gedcom7_ ? drop_leading_escape(p, value_length) : collapse_double_at(p, value_length);

    // The level check uses the cursor of this moment, so the lines below a
    // skipped line keep their own structure. A level beyond 16 bits can
    // only be a jump.
    if (level > cursor_level_ + 1 || level > INT16_MAX) {
      warn_line(level_jump_message);
      continue;
    }
    node.level = static_cast<std::int16_t>(level);
    in.has_pending = true;
  }
}

const gedcom_node* line_reader::first_child() {
  parse_until_pending();
  const gedcom_node& next = impl_->pending;
  if (next.level != cursor_level_ + 1) return nullptr;
  cursor_level_ = next.level;
  return impl_->hand_out();
}

const gedcom_node* line_reader::next_sibling() {
  if (cursor_level_ == -1) return nullptr;
  const std::int16_t level = cursor_level_;
  for (;;) {
    parse_until_pending();
    const gedcom_node& next = impl_->pending;
    if (next.level == level) {
      cursor_level_ = level;
      return impl_->hand_out();
    }
    if (next.level < level) {
      cursor_level_ = static_cast<std::int16_t>(level - 1);
      return nullptr;
    }
    // A deeper line: skipped with its subtree. It was never copied out of
    // the raw-line buffer, so there is nothing to free.
    impl_->has_pending = false;
    cursor_level_ = next.level;
  }
}

const gedcom_node* line_reader::continuation_of(std::int16_t level) {
  if (level < 0 || level == INT16_MAX) return nullptr;  // no line can stand below
  const auto below = static_cast<std::int16_t>(level + 1);
  for (;;) {
    parse_until_pending();
    const gedcom_node& next = impl_->pending;
    if (next.level > below && cursor_level_ >= below) {
      // A sub-line of a continuation taken before: skipped, as
      // next_sibling would.
      impl_->has_pending = false;
      cursor_level_ = next.level;
      continue;
    }
    if (next.level == below && is_continuation(next.tag)) {
      // Lines read below the continuation pass the level check against it.
      cursor_level_ = below;
      return impl_->hand_out();
    }
    cursor_level_ = level;
    return nullptr;
  }
}

void line_reader::use_gedcom7_rules() {
  gedcom7_ = true;
  impl_->filter.read_rest_of_file_as_utf8();
}

std::size_t line_reader::storage_reserved() const {
  return impl_->nodes.bytes_reserved() + impl_->texts.bytes_reserved();
}

void line_reader::discard_line() { impl_->discard_last(); }

}  // namespace kfo
