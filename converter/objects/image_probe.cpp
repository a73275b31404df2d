#include "image_probe.h"

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vips/vips.h>

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace kfo {

namespace {

// No family photo takes this long; a file that does is not waited for.
constexpr int seconds_allowed = 30;
// Nor has this many pixels (a small file can claim a huge image).
constexpr std::int64_t most_pixels = std::int64_t{200} * 1000 * 1000;
// Nor a thumbnail this many bytes.
constexpr std::size_t largest_thumbnail = std::size_t{16} << 20;

// The loaders of the four formats shown as images.
constexpr std::string_view allowed_loaders[] = {"VipsForeignLoadJpeg", "VipsForeignLoadPng", "VipsForeignLoadNsgif",
                                                "VipsForeignLoadWebp"};

bool allowed_loader(const char* loader) {
  if (loader == nullptr) return false;
  for (std::string_view allowed : allowed_loaders)
    if (std::string_view(loader).substr(0, allowed.size()) == allowed) return true;
  return false;
}

// The library is loaded when the first image is read, not with the
// converter: with the hundred libraries it brings, it would add to the
// start and the memory of every run, and of every worker forked from it.
// Loaded once, it serves every child forked after.
struct vips_calls {
  decltype(&::vips_init) init;
  decltype(&::vips_version) version;
  decltype(&::vips_concurrency_set) concurrency_set;
  decltype(&::vips_cache_set_max) cache_set_max;
  decltype(&::vips_block_untrusted_set) block_untrusted_set;
  decltype(&::vips_foreign_find_load) foreign_find_load;
  decltype(&::vips_image_new_from_file) image_new_from_file;
  decltype(&::vips_image_get_width) image_get_width;
  decltype(&::vips_image_get_height) image_get_height;
  decltype(&::vips_thumbnail) thumbnail;
  decltype(&::vips_image_write_to_buffer) image_write_to_buffer;
  decltype(&::vips_avg) avg;
};

template <class Function>
bool look_up(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  return function != nullptr;
}

const vips_calls* load_vips() {
  void* library = ::dlopen(KFO_VIPS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  static vips_calls calls{};
  const bool found = look_up(library, "vips_init", calls.init) && look_up(library, "vips_version", calls.version) &&
                     look_up(library, "vips_concurrency_set", calls.concurrency_set) &&
                     look_up(library, "vips_cache_set_max", calls.cache_set_max) &&
                     look_up(library, "vips_block_untrusted_set", calls.block_untrusted_set) &&
                     look_up(library, "vips_foreign_find_load", calls.foreign_find_load) &&
                     look_up(library, "vips_image_new_from_file", calls.image_new_from_file) &&
                     look_up(library, "vips_image_get_width", calls.image_get_width) &&
                     look_up(library, "vips_image_get_height", calls.image_get_height) &&
                     look_up(library, "vips_thumbnail", calls.thumbnail) &&
                     look_up(library, "vips_image_write_to_buffer", calls.image_write_to_buffer) &&
                     look_up(library, "vips_avg", calls.avg);
  // The interface this was built against: a library of another one is not
  // called at all.
  if (!found || calls.version(3) - calls.version(5) != VIPS_LIBRARY_CURRENT - VIPS_LIBRARY_AGE) return nullptr;
  return &calls;
}

const vips_calls* vips() {
  static const vips_calls* const loaded = load_vips();
  return loaded;
}

bool write_all(int fd, const void* bytes, std::size_t size) {
  const char* at = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t wrote = ::write(fd, at, size);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    at += wrote;
    size -= static_cast<std::size_t>(wrote);
  }
  return true;
}

// The child's work: the width and height, then the thumbnail's bytes.
// Ends the process: 0 when the image was read.
[[noreturn]] void probe_in_child(const std::string& path, const char* thumbnail_ending, int out) {
  ::alarm(seconds_allowed);
  // The library's own warnings about a damaged file are not the run's: the
  // run says in its words that the file is no readable image.
  const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
  // The four formats are the library's own: its loadable modules (other
  // formats through other libraries) stay unloaded, which also saves most
  // of its start.
  ::setenv("VIPSHOME", "/nonexistent", 1);
  const vips_calls& v = *vips();
  if (v.init("kfo") != 0) ::_exit(1);
  v.concurrency_set(1);
  v.cache_set_max(0);
  v.block_untrusted_set(TRUE);
  if (!allowed_loader(v.foreign_find_load(path.c_str()))) ::_exit(1);
  VipsImage* image = v.image_new_from_file(path.c_str(), "fail_on", VIPS_FAIL_ON_ERROR, nullptr);
  if (image == nullptr) ::_exit(1);
  const std::int32_t size[2] = {v.image_get_width(image), v.image_get_height(image)};
  if (size[0] <= 0 || size[1] <= 0 || std::int64_t{size[0]} * size[1] > most_pixels) ::_exit(1);
  void* encoded = nullptr;
  std::size_t length = 0;
  if (needs_thumbnail(size[0], size[1])) {
    // A large image is decoded by making its thumbnail; without one asked
    // for (it is there from an earlier run) only its size is wanted.
    if (thumbnail_ending != nullptr) {
      std::int32_t width = 0, height = 0;
      thumbnail_size(size[0], size[1], width, height);
      VipsImage* thumbnail = nullptr;
      if (v.thumbnail(path.c_str(), &thumbnail, width, "height", height, "size", VIPS_SIZE_FORCE, "fail_on",
                      VIPS_FAIL_ON_ERROR, nullptr) != 0)
        ::_exit(1);
      if (v.image_write_to_buffer(thumbnail, thumbnail_ending, &encoded, &length, "strip", TRUE, nullptr) != 0)
        ::_exit(1);
    }
  } else {
    // Decoding every pixel shows a damaged file that has a good header.
    double average = 0;
    if (v.avg(image, &average, nullptr) != 0) ::_exit(1);
  }
  if (!write_all(out, size, sizeof size) || !write_all(out, encoded, length)) ::_exit(1);
  ::_exit(0);
}

// What the child sends, read until it ends or the time is up.
bool read_until_end(int from, std::string& bytes, const timespec& deadline) {
  for (;;) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const long long left = (deadline.tv_sec - now.tv_sec) * 1000LL + (deadline.tv_nsec - now.tv_nsec) / 1000000;
    if (left <= 0) return false;
    pollfd wait{from, POLLIN, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    char block[1 << 16];
    const ssize_t got = ::read(from, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    bytes.append(block, static_cast<std::size_t>(got));
    if (bytes.size() > largest_thumbnail) return false;
  }
}

}  // namespace

void thumbnail_size(std::int32_t width, std::int32_t height, std::int32_t& thumb_width, std::int32_t& thumb_height) {
  thumb_width = width;
  thumb_height = height;
  if (!needs_thumbnail(width, height)) return;
  const std::int64_t longest = width > height ? width : height;
  auto scaled = [longest](std::int64_t side) {
    const std::int64_t fit = (side * thumbnail_box + longest / 2) / longest;
    return static_cast<std::int32_t>(fit < 1 ? 1 : fit);
  };
  thumb_width = scaled(width);
  thumb_height = scaled(height);
}

bool needs_thumbnail(std::int32_t width, std::int32_t height) {
  return width > thumbnail_box || height > thumbnail_box;
}

image_facts probe_image(const std::string& path, const char* thumbnail_ending) {
  image_facts facts;
  // Without the library no image can be read.
  if (vips() == nullptr) return facts;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return facts;
  // Nothing buffered may be written twice, by this process and the child.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(ends[0]);
    ::close(ends[1]);
    return facts;
  }
  if (child == 0) {
    ::close(ends[0]);
    probe_in_child(path, thumbnail_ending, ends[1]);
  }
  ::close(ends[1]);
  timespec deadline{};
  ::clock_gettime(CLOCK_MONOTONIC, &deadline);
  deadline.tv_sec += seconds_allowed + 1;
  std::string bytes;
  const bool whole = read_until_end(ends[0], bytes, deadline);
  ::close(ends[0]);
  if (!whole) ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!whole || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || bytes.size() < 2 * sizeof(std::int32_t)) return facts;
  std::int32_t size[2];
  std::memcpy(size, bytes.data(), sizeof size);
  facts.readable = true;
  facts.width = size[0];
  facts.height = size[1];
  facts.thumbnail = bytes.substr(sizeof size);
  return facts;
}

}  // namespace kfo
