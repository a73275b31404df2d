#include "reporter.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <new>

namespace kfo {

namespace {

constexpr const char* out_of_memory_message = "Insufficient memory available for processing.\n";

// The kinds of recorded event: each is its kind, a length of four bytes
// and that many bytes.
constexpr char note_event = 'n';
constexpr char progress_event = 'p';
constexpr char error_file_event = 'e';
constexpr char page_count_event = 'c';
constexpr char lost_output_event = 'l';
// The start (with its key) and the end of a block told only once.
constexpr char once_event = 'o';
constexpr char once_end_event = 'O';

void put_number(std::string& out, std::uint32_t n) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((n >> shift) & 0xFFu);
}

std::uint32_t get_number(std::string_view in) {
  std::uint32_t n = 0;
  for (std::size_t i = 0; i < 4; ++i) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[i])) << (8 * i);
  return n;
}

}  // namespace

reporter& report() {
  static reporter instance;
  return instance;
}

void reporter::console(std::string_view text) {
  if (console_capture_ != nullptr) {
    console_capture_->append(text);
    return;
  }
  std::fwrite(text.data(), 1, text.size(), stderr);
}

bool reporter::console_is_terminal() {
  if (console_is_terminal_ < 0) console_is_terminal_ = isatty(fileno(stderr)) ? 1 : 0;
  return console_is_terminal_ == 1;
}

void reporter::set_console_is_terminal(bool terminal) { console_is_terminal_ = terminal ? 1 : 0; }

bool reporter::recorded(char kind, std::string_view text) {
  if (events_ == nullptr) return false;
  *events_ += kind;
  put_number(*events_, static_cast<std::uint32_t>(text.size()));
  events_->append(text);
  return true;
}

// A record that is cut short ends the replay where it is cut.
void reporter::replay(std::string_view events) {
  while (events.size() >= 5) {
    const char kind = events[0];
    const std::size_t length = get_number(events.substr(1));
    if (events.size() - 5 < length) return;
    const std::string_view text = events.substr(5, length);
    events.remove_prefix(5 + length);
    switch (kind) {
      case note_event: note(text); break;
      case progress_event: progress(text); break;
      case error_file_event: error_file_only(text); break;
      case page_count_event:
        if (text.size() == 8)
          count_pages(static_cast<std::int32_t>(get_number(text)),
                      static_cast<std::int32_t>(get_number(text.substr(4))));
        break;
      case lost_output_event:
        output_lost_ = true;
        if (events_ != nullptr) recorded(lost_output_event, {});
        break;
      case once_event:
        if (recorded(once_event, text)) break;
        // A block of a key met before is skipped up to its end.
        if (!once_keys_.emplace(text).second) {
          while (events.size() >= 5 && events[0] != once_end_event) {
            const std::size_t skipped = get_number(events.substr(1));
            if (events.size() - 5 < skipped) return;
            events.remove_prefix(5 + skipped);
          }
        }
        break;
      case once_end_event: recorded(once_end_event, {}); break;
      default: return;
    }
  }
}

void reporter::once(std::string_view key, const std::function<void()>& say) {
  if (!once_keys_.emplace(key).second) return;
  recorded(once_event, key);
  say();
  recorded(once_end_event, {});
}

void reporter::output_not_created() {
  output_lost_ = true;
  recorded(lost_output_event, {});
}

void reporter::end_progress_line() {
  if (!progress_open_) return;
  console("\n");
  progress_open_ = false;
  progress_length_ = 0;
}

void reporter::note(std::string_view text) {
  if (recorded(note_event, text)) return;
  end_progress_line();
  console(text);
}

void reporter::count_pages(std::int32_t page, std::int32_t total) {
  if (events_ != nullptr) {
    std::string numbers;
    put_number(numbers, static_cast<std::uint32_t>(page));
    put_number(numbers, static_cast<std::uint32_t>(total));
    recorded(page_count_event, numbers);
    return;
  }
  page_ = page;
  pages_ = total;
}

void reporter::progress(std::string_view text) {
  if (recorded(progress_event, text)) return;
  if (!console_is_terminal()) {
    // One write per line, as note() makes it.
    std::string line(text);
    line += '\n';
    console(line);
    return;
  }
  std::string line = "\r";
  line += text;
  if (pages_ > 0) line += format(" (page %ld of %ld)", static_cast<long>(page_), static_cast<long>(pages_));
  // Blanks cover what is left of a longer message before it.
  const std::size_t length = line.size() - 1;
  if (length < progress_length_) line.append(progress_length_ - length, ' ');
  console(line);
  progress_open_ = true;
  progress_length_ = length;
}

void reporter::warn(std::string_view text) {
  note(text);
  error_file_only(text);
}

void reporter::error_file_only(std::string_view text) {
  if (recorded(error_file_event, text)) return;
  if (error_capture_ != nullptr) {
    error_capture_->append(text);
    return;
  }
  if (error_file_ != nullptr) std::fwrite(text.data(), 1, text.size(), error_file_);
}

void reporter::fatal(std::string_view text) {
  note(text);
  end_fatally();
}

void reporter::end_fatally() {
  if (throw_on_fatal_) throw fatal_end{};
  std::fflush(nullptr);
  std::exit(1);
}

bool reporter::open_error_file(const std::string& path) {
  close_error_file();
  error_file_name_ = path;
  // The capture holds the error file's text: no file is made beside it.
  if (error_capture_ != nullptr) return true;
  error_file_ = std::fopen(path.c_str(), "wb");
  return error_file_ != nullptr;
}

void reporter::close_error_file() {
  if (error_file_ == nullptr) return;
  std::FILE* file = error_file_;
  error_file_ = nullptr;
  const bool written = std::ferror(file) == 0;
  if (std::fclose(file) != 0 || !written) report_lost_output(error_file_name_, false);
}

void reporter::close_output_file(std::FILE* file, std::string_view name) {
  if (file == nullptr) return;
  const bool written = std::ferror(file) == 0;
  if (std::fclose(file) != 0 || !written) report_lost_output(name, true);
}

// In the words of the messages for a page that cannot be created.
void reporter::report_lost_output(std::string_view name, bool in_error_file) {
  output_lost_ = true;
  recorded(lost_output_event, {});
  const std::string message = format("Failed to write output file %.*s\n", static_cast<int>(name.size()), name.data());
  note(message);
  if (in_error_file) error_file_only(message);
}

// Captured text is never a terminal's unless the test says so, whatever
// standard error is while the test runs.
void reporter::capture(std::string* console, std::string* error_file) {
  console_capture_ = console;
  error_capture_ = error_file;
  console_is_terminal_ = 0;
}

void reporter::stop_capture() {
  console_capture_ = nullptr;
  error_capture_ = nullptr;
  console_is_terminal_ = -1;
}

std::string format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list copy;
  va_copy(copy, args);
  int length = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::string out;
  if (length > 0) {
    out.resize(static_cast<std::size_t>(length));
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
  }
  va_end(args);
  return out;
}

void out_of_memory() {
  // No allocation on this path: the message is written as it stands.
  report().end_progress_line();
  std::fputs(out_of_memory_message, stderr);
  std::fflush(nullptr);
  std::_Exit(1);
}

void install_out_of_memory_handler() { std::set_new_handler(out_of_memory); }

}  // namespace kfo
