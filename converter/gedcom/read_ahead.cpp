/*
 * Runs the line parser on a second thread and replays its steps in file order on the caller's. The
 * thread loops in run(): it takes an empty batch, lets the producer fill it with entries and their
 * texts, and publishes it; next() hands the entries out singly and returns the used batch for
 * refilling. One mutex guards both queues and the stop flag, and one condition variable serves
 * both waits. After an end or handed_back entry the thread is finished, so a further next() would
 * wait forever.
 */
#include "read_ahead.h"

#include <sched.h>

#include "tag_codes.h"
#include "tag_table.h"

namespace kfo {

namespace {

// A batch closes at this many steps or bytes of text, whichever comes
// first; a few of them ahead keep both threads busy while the memory held
// stays small.
constexpr std::size_t batch_steps = 4096;
constexpr std::size_t batch_text = 256 * 1024;
constexpr std::size_t batches_ahead = 8;

}  // namespace

// Fills batches from the parser; the parser's messages come in between the
// lines, where the reader would have reported them.
class read_ahead::producer final : public line_events {
 public:
  explicit producer(line_parser& parser) : parser_(parser) {}

  void fill(ahead_batch& batch) { batch_ = &batch; }

  void warn(std::int32_t line_number, const char* message) override {
    ahead_entry& entry = add(ahead_entry::kind::warning);
    entry.line_number = line_number;
    entry.message = message;
  }
  void progress(std::int32_t) override { add(ahead_entry::kind::progress); }

  // Parses the next line into the batch; false once the thread is done.
  bool step() {
    const gedcom_node& node = parser_.next(*this);
    if (node.level < 0) {
      add(ahead_entry::kind::end).line_number = node.line_number;
      return false;
    }
    ahead_entry& entry = add(ahead_entry::kind::line);
    entry.level = node.level;
    entry.line_number = node.line_number;
    entry.tag = node.tag;
    entry.value = add_text(node.value, node.value_length);
    entry.value_length = node.value_length;
    if (node.xref != nullptr) {
      entry.xref = add_text(node.xref, parser_.xref_length());
      entry.xref_length = parser_.xref_length();
    } else {
      entry.xref = ahead_entry::no_xref;
    }
    // The header itself is handed over first, then the handed_back entry; returning false ends
    // run(), so the parser is not touched again from this thread.
    if (node.level == 0 && node.tag != nullptr && node.tag->code == TAG_HEAD) {
      add(ahead_entry::kind::handed_back);
      return false;
    }
    return true;
  }

 private:
  ahead_entry& add(ahead_entry::kind what) {
    ahead_entry& entry = batch_->entries.emplace_back();
    entry.what = what;
    entry.line_number = parser_.line_number();
    entry.lines_read = parser_.lines_read();
    entry.valid_lines = parser_.valid_lines();
    return entry;
  }
  // Returns an offset because a later append may move the buffer. For "0 @I1@ NOTE x" in a fresh
  // batch the value "x" gets offset 0 and, with its zero, two bytes, so the identifier starts at
  // 2.
  std::size_t add_text(const char* text, std::size_t length) {
    std::size_t offset = batch_->text.size();
    batch_->text.append(text, length);
    batch_->text.push_back('\0');
    return offset;
  }

  line_parser& parser_;
  ahead_batch* batch_ = nullptr;
};

// thread_ is the last member, so the mutex, queues and flag exist before run() can use them.
read_ahead::read_ahead(line_parser& parser) : parser_(parser), thread_([this] { run(); }) {}

read_ahead::~read_ahead() {
  {
    // Set under the lock, so that the thread cannot miss it between testing its condition and
    // going to sleep. A batch already being filled is still finished and published first.
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

std::unique_ptr<ahead_batch> read_ahead::empty_batch() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return stop_ || ready_.size() < batches_ahead; });
  if (stop_) return nullptr;
  std::unique_ptr<ahead_batch> batch;
  if (!free_.empty()) {
    batch = std::move(free_.back());
    free_.pop_back();
  } else {
    lock.unlock();
    batch = std::make_unique<ahead_batch>();
    // The limits are tested between steps, so the last step may pass them: at 4095 entries, a
    // warning and its line make 4097.
    batch->entries.reserve(batch_steps + 4);
    batch->text.reserve(batch_text + 1024);
  }
  batch->entries.clear();
  batch->text.clear();
  return batch;
}

void read_ahead::publish(std::unique_ptr<ahead_batch> batch) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ready_.push_back(std::move(batch));
  }
  changed_.notify_all();
}

void read_ahead::run() {
  producer steps(parser_);
  for (bool more = true; more;) {
    std::unique_ptr<ahead_batch> batch = empty_batch();
    if (batch == nullptr) return;
    steps.fill(*batch);
    while (more && batch->entries.size() < batch_steps && batch->text.size() < batch_text) more = steps.step();
    publish(std::move(batch));
  }
}

const ahead_entry& read_ahead::next() {
  if (current_ != nullptr && position_ < current_->entries.size()) return current_->entries[position_++];
  {
    std::unique_lock<std::mutex> lock(mutex_);
    if (current_ != nullptr) free_.push_back(std::move(current_));
    // The woken thread cannot test the queue's length until this lock is released, and by then a
    // batch has been popped or the queue was empty anyway.
    changed_.notify_all();
    changed_.wait(lock, [this] { return !ready_.empty(); });
    current_ = std::move(ready_.front());
    ready_.pop_front();
  }
  // A published batch has at least one entry, since each step adds one, so index 0 exists.
  position_ = 0;
  return current_->entries[position_++];
}

bool read_ahead_pays() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  // A process pinned to one processor of eight counts 1 here and gets false.
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return CPU_COUNT(&allowed) > 1;
  return std::thread::hardware_concurrency() > 1;
}

}  // namespace kfo
