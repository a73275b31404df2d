// Reading a GEDCOM file ahead of its builders: a thread of its own runs the
// line parser and hands the accepted lines, with the parser's messages and
// counts between them, over in batches, in file order. The builders then
// see exactly what the parser would have given them on their own thread.
//
// Only what the parser does alone may run ahead: a header changes the input
// filter and the "@@" rule for the lines that follow it, so the thread stops
// behind every level-0 HEAD line and gives the parser back (handed_back),
// its file read up to that line and no further.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "line_parser.h"

namespace kfo {

// Data written by the two threads apart by this much shares no cache line
// (nor the pair that is fetched together).
constexpr std::size_t cache_line_pair = 128;

// One step of the parser as the reader replays it.
struct ahead_entry {
  enum class kind : std::uint8_t {
    line,         // an accepted line
    warning,      // a message about line `line_number`
    progress,     // `lines_read` lines read
    end,          // the end of the input (no line)
    handed_back,  // the parser stopped behind a header line
  };
  kind what = kind::line;
  std::int16_t level = 0;
  std::int32_t line_number = 0;
  // The parser's counts once this step was done.
  std::int32_t lines_read = 0;
  std::int32_t valid_lines = 0;
  const tag_entry* tag = nullptr;
  const char* message = nullptr;  // a warning's text
  // Offsets into the batch's text: the value and the identifier, each
  // with a terminating zero; no_xref when the line has none.
  std::size_t value = 0;
  std::size_t value_length = 0;
  std::size_t xref = 0;
  std::size_t xref_length = 0;
  static constexpr std::size_t no_xref = ~std::size_t{0};
};

struct ahead_batch {
  std::vector<ahead_entry> entries;
  std::string text;
};

class read_ahead {
 public:
  // Starts the thread on `parser`, which it alone uses until next() has
  // returned an end or handed_back entry, or the read_ahead goes.
  explicit read_ahead(line_parser& parser);
  // Stops the thread wherever it is; the parser's file is then read up to
  // some later line.
  ~read_ahead();
  read_ahead(const read_ahead&) = delete;
  read_ahead& operator=(const read_ahead&) = delete;

  // The next step, waiting for it. Its texts (text()) stay valid until
  // the next call.
  const ahead_entry& next();
  const char* text(std::size_t offset) const { return current_->text.data() + offset; }
  // The entry `distance` steps behind the one next() returned last, when
  // its batch holds it; nullptr otherwise.
  const ahead_entry* peek(std::size_t distance) const {
    std::size_t at = position_ - 1 + distance;
    return at < current_->entries.size() ? &current_->entries[at] : nullptr;
  }
  // Whether next() returned the first entry of a batch last.
  bool batch_begun() const { return position_ == 1; }

 private:
  class producer;
  void run();
  void publish(std::unique_ptr<ahead_batch> batch);
  std::unique_ptr<ahead_batch> empty_batch();

  line_parser& parser_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::unique_ptr<ahead_batch>> ready_;  // filled, in file order
  std::vector<std::unique_ptr<ahead_batch>> free_;  // handed back for reuse
  bool stop_ = false;
  alignas(cache_line_pair) std::unique_ptr<ahead_batch> current_;  // the batch being replayed
  std::size_t position_ = 0;
  std::thread thread_;
};

// Whether reading ahead can pay: more than one processor to run on.
bool read_ahead_pays();

}  // namespace kfo
