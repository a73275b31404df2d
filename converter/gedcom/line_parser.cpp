#include "line_parser.h"

#include <cstdlib>
#include <cstring>

#include "bytes.h"
#include "reporter.h"
#include "tag_table.h"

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

// The raw-line buffer is whole pairs of cache lines of its own: the thread
// that reads ahead writes it for every line, and data of the other thread
// on the same lines would slow both down.
constexpr std::size_t raw_alignment = 128;

char* new_raw_buffer(std::size_t size) {
  void* buffer = std::aligned_alloc(raw_alignment, size);
  if (buffer == nullptr) out_of_memory();
  return static_cast<char*>(buffer);
}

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

}  // namespace

line_parser::line_parser() {
  raw_ = new_raw_buffer(raw_alignment);
  raw_size_ = raw_alignment;
}

line_parser::~line_parser() { std::free(raw_); }

void line_parser::start_file(byte_source& source, const character_set_assignment& assign) {
  source_ = &source;
  line_number_ = 0;
  last_level_ = 0;
  gedcom7_ = false;
  filter_.start_file(source, assign);
}

void line_parser::use_gedcom7_rules() {
  gedcom7_ = true;
  filter_.read_rest_of_file_as_utf8();
}

// Room for `count` more bytes and the terminating zero, doubling the
// buffer as the byte-by-byte rule would.
void line_parser::make_room(std::size_t length, std::size_t count) {
  while (length + count >= raw_size_) {
    char* larger = new_raw_buffer(raw_size_ * 2);
    std::memcpy(larger, raw_, length);
    std::free(raw_);
    raw_ = larger;
    raw_size_ *= 2;
  }
}

std::size_t line_parser::read_raw_line() {
  line_too_long_ = false;
  first_zero_ = no_zero;
  if (source_ == nullptr || source_->at_end() || source_->failed()) return 0;
  std::size_t length = 0;
  for (;;) {
    input_filter::pass_through passing = filter_.bytes_passed_through();
    std::string_view block = passing != input_filter::pass_through::none ? source_->buffered() : std::string_view();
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
        line_too_long_ = true;
        source_->skip(count);
      } else if (count != 0) {
        make_room(length, count);
        if (passing == input_filter::pass_through::translated) {
          const code_page_table& table = filter_.code_page();
          char* out = raw_ + length;
          for (std::size_t i = 0; i < count; ++i) {
            out[i] = static_cast<char>(table[static_cast<unsigned char>(begin[i])]);
            if (out[i] == '\0' && first_zero_ == no_zero) first_zero_ = length + i;
          }
        } else {
          std::memcpy(raw_ + length, begin, count);
          // Looked for in the source's block rather than in the copy just
          // written, which a wide read would have to wait for.
          if (first_zero_ == no_zero)
            if (const void* zero = std::memchr(begin, '\0', count))
              first_zero_ = length + static_cast<std::size_t>(static_cast<const char*>(zero) - begin);
        }
        length += count;
        source_->skip(count);
      }
      if (line_feed) break;
    }
    int c = filter_.next(*source_);
    if (c < 0) break;
    if (c == '\n' && line_too_long_) break;
    if (length + 1 > longest_line) {
      line_too_long_ = true;
      continue;
    }
    make_room(length, 1);
    if (c == 0 && first_zero_ == no_zero) first_zero_ = length;
    raw_[length++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  raw_[length] = '\0';
  return length;
}

const gedcom_node& line_parser::next(line_events& events) {
  for (;;) {
    gedcom_node& node = node_;
    node = gedcom_node();
    xref_length_ = 0;

    std::size_t raw_length = read_raw_line();
    if (raw_length == 0 && !line_too_long_) {
      if (source_ != nullptr && source_->failed()) events.warn(line_number_, read_error_message);
      node.line_number = line_number_;
      node.level = -1;
      return node;
    }

    lines_read_ = wrap32(static_cast<std::int64_t>(lines_read_) + 1);
    if (lines_read_ % 1000 == 0) events.progress(lines_read_);
    line_number_ = wrap32(static_cast<std::int64_t>(line_number_) + 1);
    node.line_number = line_number_;
    if (line_too_long_) {
      events.warn(line_number_, too_long_message);
      continue;
    }

    // The text ends at the first line end or zero byte. Every filter turns
    // carriage returns into line feeds, and a line feed ends the raw line,
    // so only its last byte can be a line end.
    char* p = raw_;
    std::size_t text_length = raw_length - (raw_[raw_length - 1] == '\n' ? 1 : 0);
    if (first_zero_ < text_length) text_length = first_zero_;
    char* const end = p + text_length;
    *end = '\0';

    p = skip_spaces(p, end);
    if (p == end) continue;  // blank: no message

    // Level: digits, then a space.
    const char* digits = p;
    while (p < end && is_ascii_digit(static_cast<unsigned char>(*p))) ++p;
    if (p == digits || p == end || *p != ' ') {
      events.warn(line_number_, malformed_message);
      continue;
    }
    valid_lines_ = wrap32(static_cast<std::int64_t>(valid_lines_) + 1);
    std::int32_t level = 0;
    for (const char* d = digits; d < p; ++d)
      if (level < level_saturation) level = level * 10 + (*d - '0');
    *p = '\0';
    p = skip_spaces(p + 1, end);
    if (p == end) {
      events.warn(line_number_, malformed_message);
      continue;
    }

    // Cross-reference identifier between two @ signs.
    if (*p == '@') {
      char* close = static_cast<char*>(std::memchr(p + 1, '@', static_cast<std::size_t>(end - (p + 1))));
      if (close == nullptr) {
        events.warn(line_number_, non_terminated_message);
        continue;
      }
      *close = '\0';
      node.xref = p + 1;
      xref_length_ = static_cast<std::size_t>(close - (p + 1));
      p = close + 1;
    }
    p = skip_spaces(p, end);
    if (p == end) {
      events.warn(line_number_, no_tag_message);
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

    // The level check is against the line accepted last (the reader's
    // cursor of this moment), so the lines below a skipped line keep their
    // own structure. A level beyond 16 bits can only be a jump.
    if (level > last_level_ + 1 || level > INT16_MAX) {
      events.warn(line_number_, level_jump_message);
      continue;
    }
    node.level = static_cast<std::int16_t>(level);
    last_level_ = node.level;
    return node;
  }
}

}  // namespace kfo
