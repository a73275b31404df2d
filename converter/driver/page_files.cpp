#include "page_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "bytes.h"
#include "reporter.h"

namespace kfo {

namespace {

// Larger files are always written afresh: comparing them would hold two
// copies in memory for little gain.
constexpr off_t largest_compared = off_t{256} << 20;

// The stream buffer of the page being written: stdio would otherwise
// allocate one for every page and ask the file system its block size.
// Static, so that it outlives a page still open when the process ends.
constexpr std::size_t page_buffer_size = std::size_t{1} << 16;
char page_buffer[page_buffer_size];

// The opener whose record a fatal end of the run must still save, and the
// process it belongs to (a forked helper process ends without saving it).
page_files* recording_opener = nullptr;
pid_t recording_process = 0;

// The whole content of a plain file of at most `size` bytes, read through
// `fd`; false when it cannot be read whole.
bool read_all(int fd, std::string& bytes, off_t size) {
  bytes.resize(static_cast<std::size_t>(size));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

// Whether the file open on `fd` holds exactly `bytes`.
bool holds(int fd, const std::string& bytes) {
  struct stat now {};
  if (::fstat(fd, &now) != 0 || now.st_size != static_cast<off_t>(bytes.size())) return false;
  char block[1 << 16];
  std::size_t compared = 0;
  while (compared < bytes.size()) {
    const std::size_t want = std::min(sizeof block, bytes.size() - compared);
    const ssize_t n = ::pread(fd, block, want, static_cast<off_t>(compared));
    if (n <= 0 || std::memcmp(block, bytes.data() + compared, static_cast<std::size_t>(n)) != 0) return false;
    compared += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

page_files::~page_files() {
  if (recording_opener == this) recording_opener = nullptr;
}

void page_files::close(const output_sink& page, const std::string& name) {
  std::FILE* file = page.file();
  if (file != nullptr && replacing_ && std::fflush(file) == 0 && holds(fileno(file), previous_bytes_)) {
    const struct timespec times[2] = {previous_.st_atim, previous_.st_mtim};
    ::futimens(fileno(file), times);
  }
  replacing_ = false;
  previous_bytes_.clear();
  report().close_output_file(file, name);
  if (file != nullptr && file == buffered_) buffered_ = nullptr;
}

void page_files::discard(const std::string& name) { std::remove(name.c_str()); }

void page_files::make_directory(const std::string& name) {
  if (!made_.insert(name).second) return;
  std::error_code ignored;
  std::filesystem::create_directory(name, ignored);
}

bool page_files::enter_top_directory(const std::string& directory) {
  ::mkdir(directory.c_str(), 0777);  // an existing directory is fine
  return ::chdir(directory.c_str()) == 0;
}

void page_files::begin_site() {
  record_.load();
  recording_ = true;
  if (recording_opener == nullptr) std::atexit(finish_at_exit);
  recording_opener = this;
  recording_process = ::getpid();
}

void page_files::finish_site() {
  if (!recording_) return;
  recording_ = false;
  recording_opener = nullptr;
  // A site with pages that failed is not complete: the pages of the last
  // run stay where this one could not replace them.
  if (report().output_lost())
    record_.finish_incomplete();
  else
    record_.finish_complete();
}

void page_files::finish_at_exit() {
  page_files* opener = recording_opener;
  if (opener == nullptr || recording_process != ::getpid()) return;
  recording_opener = nullptr;
  opener->recording_ = false;
  opener->record_.finish_incomplete();
}

namespace {

// ASCII letters only: the byte rule of every comparison here, whatever
// locale the run has selected.
std::string lower_case(std::string name) {
  for (char& c : name) c = ascii_lower(c);
  return name;
}

}  // namespace

// A directory that cannot be read leaves every name to be looked up.
void page_files::survey_top_directory() {
  DIR* top = ::opendir(".");
  if (top == nullptr) return;
  present_.clear();
  while (const dirent* entry = ::readdir(top)) present_.insert(lower_case(entry->d_name));
  ::closedir(top);
  surveyed_ = true;
}

bool page_files::may_exist(const std::string& name) const {
  if (!surveyed_ || name.find('/') != std::string::npos) return true;
  return present_.count(lower_case(name)) != 0;
}

bool page_files::may_predate_run(const std::string& name) const {
  if (!surveyed_) return true;
  const std::size_t slash = name.find('/');
  return present_.count(lower_case(slash == std::string::npos ? name : name.substr(0, slash))) != 0;
}

void page_files::record_written(const std::string& name) {
  if (recording_) record_.written(name);
  if (surveyed_ && name.find('/') == std::string::npos) present_.insert(lower_case(name));
}

bool page_files::is_current(const std::string& name, std::int64_t size, const timespec& time) const {
  struct stat now {};
  return ::lstat(name.c_str(), &now) == 0 && S_ISREG(now.st_mode) && (size < 0 || now.st_size == size) &&
         now.st_mtim.tv_sec == time.tv_sec && now.st_mtim.tv_nsec == time.tv_nsec;
}

void page_files::set_time(const std::string& name, const timespec& time) {
  const struct timespec times[2] = {{0, UTIME_OMIT}, time};
  ::utimensat(AT_FDCWD, name.c_str(), times, 0);
}

output_sink page_files::open(const std::string& name) {
  replacing_ = false;
  const int old = may_predate_run(name) ? ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
  if (old >= 0) {
    replacing_ = ::fstat(old, &previous_) == 0 && S_ISREG(previous_.st_mode) && previous_.st_size <= largest_compared &&
                 read_all(old, previous_bytes_, previous_.st_size);
    ::close(old);
  }
  // Open for reading too, so that close() can compare the bytes written
  // with the ones replaced.
  std::FILE* file = std::fopen(name.c_str(), replacing_ ? "w+b" : "wb");
  if (file == nullptr) {
    replacing_ = false;
    previous_bytes_.clear();
    return output_sink();
  }
  if (buffered_ == nullptr) {
    std::setvbuf(file, page_buffer, _IOFBF, page_buffer_size);
    buffered_ = file;
  } else {
    std::setvbuf(file, nullptr, _IOFBF, page_buffer_size);
  }
  return output_sink::stream(file);
}

}  // namespace kfo
