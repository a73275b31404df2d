#include "line_reader.h"

#include <cassert>
#include <cstring>
#include <new>

#include "line_arena.h"
#include "line_parser.h"
#include "read_ahead.h"
#include "reporter.h"

namespace kfo {

namespace {

// How many lines ahead of the builders a line is previewed: far enough for
// the cache to fetch what it touches, near enough to stay fetched.
constexpr std::size_t preview_distance = 12;

bool is_continuation(const tag_entry* tag) {
  return tag != nullptr && (tag->code == TAG_CONC || tag->code == TAG_CONT);
}

// The parser's messages as the reader reports them.
class reported_events final : public line_events {
 public:
  explicit reported_events(const std::string& file_name) : file_name_(file_name) {}
  void warn(std::int32_t line_number, const char* message) override {
    report().warn(format("%s: %ld: %s", file_name_.c_str(), static_cast<long>(line_number), message));
  }
  void progress(std::int32_t lines_read) override {
    report().progress(format("Read %ld GEDCOM lines", static_cast<long>(lines_read)));
  }

 private:
  const std::string& file_name_;
};

}  // namespace

struct line_reader::impl {
  // The parser's state is written for every line by the thread that reads
  // ahead, the rest by the builders' thread: apart, on cache lines of
  // their own, they do not slow each other down.
  alignas(cache_line_pair) line_parser parser;
  // The thread that parses ahead, while it runs; the parser is its own
  // until it is done or stopped.
  alignas(cache_line_pair) std::unique_ptr<read_ahead> ahead;
  bool read_ahead_wanted = false;
  // The pending line was a level-0 line of no header: from the next line
  // on nothing the builders do changes how the file is parsed.
  bool ahead_may_start = false;

  // The pending line is parsed in place (in the parser's buffer or the
  // read-ahead batch); it is copied into the arenas only when it is handed
  // out, so lines that are skipped or rejected cost no storage.
  bool has_pending = false;
  gedcom_node pending;
  std::size_t xref_length = 0;

  // A handed-out line is its node in one arena and its text (value and
  // identifier) in another, so that text needs no alignment padding.
  line_arena nodes{alignof(gedcom_node)};
  line_arena texts{1};
  const gedcom_node* last_node = nullptr;  // of the line last handed out
  const char* last_text = nullptr;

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

void line_reader::parse_ahead(bool wanted) { impl_->read_ahead_wanted = wanted; }

void line_reader::stop_reading_ahead() {
  if (impl_->ahead == nullptr) return;
  impl_->ahead.reset();
  impl_->parser.set_counts(lines_read_, valid_lines_);
}

void line_reader::reset(byte_source& source, std::string file_name, const character_set_assignment& assign) {
  stop_reading_ahead();
  impl_->ahead_may_start = false;
  file_name_ = std::move(file_name);
  impl_->has_pending = false;
  cursor_level_ = 0;
  line_number_ = 0;
  gedcom7_ = false;
  impl_->parser.start_file(source, assign);
}

void line_reader::preview_ahead() {
  const read_ahead& ahead = *impl_->ahead;
  auto preview = [&](std::size_t distance) {
    const ahead_entry* later = ahead.peek(distance);
    if (later == nullptr || later->what != ahead_entry::kind::line) return;
    std::string_view xref;
    if (later->xref != ahead_entry::no_xref) xref = std::string_view(ahead.text(later->xref), later->xref_length);
    preview_(preview_context_, later->tag, xref, std::string_view(ahead.text(later->value), later->value_length));
  };
  // A new batch: the lines up to the distance have not been seen either.
  if (ahead.batch_begun())
    for (std::size_t distance = 0; distance < preview_distance; ++distance) preview(distance);
  preview(preview_distance);
}

void line_reader::parse_until_pending() {
  impl& in = *impl_;
  if (in.has_pending) return;
  reported_events events(file_name_);
  if (in.ahead_may_start && in.read_ahead_wanted) in.ahead = std::make_unique<read_ahead>(in.parser);
  in.ahead_may_start = false;
  while (in.ahead != nullptr) {
    const ahead_entry& step = in.ahead->next();
    lines_read_ = step.lines_read;
    valid_lines_ = step.valid_lines;
    line_number_ = step.line_number;
    switch (step.what) {
      case ahead_entry::kind::warning: events.warn(step.line_number, step.message); continue;
      case ahead_entry::kind::progress: events.progress(step.lines_read); continue;
      case ahead_entry::kind::line:
        in.pending = gedcom_node{step.line_number,
                                 step.level,
                                 step.xref != ahead_entry::no_xref ? in.ahead->text(step.xref) : nullptr,
                                 step.tag,
                                 in.ahead->text(step.value),
                                 step.value_length};
        in.xref_length = step.xref_length;
        in.has_pending = true;
        if (preview_ != nullptr) preview_ahead();
        return;
      case ahead_entry::kind::end:
        in.pending = gedcom_node();
        in.pending.line_number = step.line_number;
        in.ahead.reset();
        in.has_pending = true;
        return;
      case ahead_entry::kind::handed_back: in.ahead.reset(); break;
    }
  }
  // The parser checks a line's level against the line it accepted last,
  // which is where the cursor stands whenever a line is parsed.
  assert(in.parser.last_level() == cursor_level_);
  in.pending = in.parser.next(events);
  in.xref_length = in.parser.xref_length();
  in.has_pending = true;
  lines_read_ = in.parser.lines_read();
  valid_lines_ = in.parser.valid_lines();
  line_number_ = in.parser.line_number();
  const tag_entry* tag = in.pending.tag;
  in.ahead_may_start = in.pending.level == 0 && (tag == nullptr || tag->code != TAG_HEAD);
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
  // Only a header changes the rules, and nothing reads ahead of one.
  assert(impl_->ahead == nullptr);
  gedcom7_ = true;
  impl_->parser.use_gedcom7_rules();
}

std::size_t line_reader::storage_reserved() const {
  return impl_->nodes.bytes_reserved() + impl_->texts.bytes_reserved();
}

void line_reader::discard_line() { impl_->discard_last(); }

}  // namespace kfo
