#include "reporter.h"

#include <cstdarg>
#include <cstdlib>
#include <new>

namespace kfo {

namespace {
constexpr const char* out_of_memory_message = "Insufficient memory available for processing.\n";
}

reporter& report() {
  static reporter instance;
  return instance;
}

void reporter::note(std::string_view text) {
  if (console_capture_ != nullptr) {
    console_capture_->append(text);
    return;
  }
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void reporter::warn(std::string_view text) {
  note(text);
  error_file_only(text);
}

void reporter::error_file_only(std::string_view text) {
  if (error_capture_ != nullptr) {
    error_capture_->append(text);
    return;
  }
  if (error_file_ != nullptr) std::fwrite(text.data(), 1, text.size(), error_file_);
}

void reporter::fatal(std::string_view text) {
  note(text);
  if (throw_on_fatal_) throw fatal_end{};
  std::fflush(nullptr);
  std::exit(1);
}

bool reporter::open_error_file(const std::string& path) {
  close_error_file();
  error_file_ = std::fopen(path.c_str(), "wb");
  return error_file_ != nullptr;
}

void reporter::close_error_file() {
  if (error_file_ != nullptr) std::fclose(error_file_);
  error_file_ = nullptr;
}

void reporter::capture(std::string* console, std::string* error_file) {
  console_capture_ = console;
  error_capture_ = error_file;
}

void reporter::stop_capture() {
  console_capture_ = nullptr;
  error_capture_ = nullptr;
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
  std::fputs(out_of_memory_message, stderr);
  std::fflush(nullptr);
  std::_Exit(1);
}

void install_out_of_memory_handler() { std::set_new_handler(out_of_memory); }

}  // namespace kfo
