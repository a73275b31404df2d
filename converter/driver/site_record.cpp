#include "site_record.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "reporter.h"

namespace kfo {

namespace {

// Large enough that a million names take a few dozen blocks.
constexpr std::size_t name_block_size = std::size_t{1} << 20;

void sort_once(std::vector<std::string_view>& names) {
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
}

bool holds(const std::vector<std::string_view>& sorted, std::string_view name) {
  return std::binary_search(sorted.begin(), sorted.end(), name);
}

}  // namespace

bool removable_site_name(std::string_view name) {
  std::string_view path = name;
  if (!path.empty() && path.back() == '/') path.remove_suffix(1);
  if (path.empty() || path == site_record_name || path.front() == '/') return false;
  if (path.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = path.find('/', start);
    const std::string_view part =
        path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

void site_record::name_store::add(std::string_view name) {
  if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < name.size() + 1) {
    blocks_.emplace_back();
    blocks_.back().reserve(std::max(name_block_size, name.size() + 1));
  }
  std::string& block = blocks_.back();
  block.append(name);
  block.push_back('\0');
  ++count_;
}

std::vector<std::string_view> site_record::name_store::sorted() const {
  std::vector<std::string_view> names;
  names.reserve(count_);
  for (const std::string& block : blocks_) {
    const std::string_view bytes = block;
    for (std::size_t start = 0; start < bytes.size();) {
      const std::size_t end = bytes.find('\0', start);
      names.push_back(bytes.substr(start, end - start));
      start = end + 1;
    }
  }
  sort_once(names);
  return names;
}

void site_record::load() {
  previous_.clear();
  previous_text_.clear();
  std::ifstream in(site_record_name, std::ios::binary);
  if (in) previous_text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  const std::string_view text = previous_text_;
  previous_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view name = text.substr(start, end - start);
    if (removable_site_name(name)) previous_.push_back(name);
    start = end + 1;
  }
  sort_once(previous_);
}

// The directories a file lies in are the run's too: a page a worker
// process wrote reaches the record by its name alone.
void site_record::written(const std::string& name) {
  written_.add(name);
  for (std::size_t slash = name.find('/'); slash != std::string::npos && slash + 1 < name.size();
       slash = name.find('/', slash + 1)) {
    std::string directory = name.substr(0, slash + 1);
    if (written_directories_.count(directory) != 0) continue;
    written_.add(directory);
    written_directories_.insert(std::move(directory));
  }
}

void site_record::finish_complete() {
  const std::vector<std::string_view> written = written_.sorted();
  // Files first, then directories from the deepest (byte order puts "d/"
  // before "d/e/", so that walking backwards meets the deeper one first).
  for (const std::string_view name : previous_) {
    if (name.back() == '/' || holds(written, name)) continue;
    const std::string file(name);
    struct stat kind {};
    // Only plain files: a directory or a link of that name is no page
    // this converter wrote.
    if (::lstat(file.c_str(), &kind) == 0 && S_ISREG(kind.st_mode)) std::remove(file.c_str());
  }
  for (auto name = previous_.rbegin(); name != previous_.rend(); ++name) {
    if (name->back() != '/' || holds(written, *name)) continue;
    ::rmdir(std::string(*name).c_str());  // fails, as it should, when not empty
  }
  save(written);
}

void site_record::finish_incomplete() {
  const std::vector<std::string_view> written = written_.sorted();
  std::vector<std::string_view> both;
  both.reserve(previous_.size() + written.size());
  std::set_union(previous_.begin(), previous_.end(), written.begin(), written.end(), std::back_inserter(both));
  save(both);
}

void site_record::save(const std::vector<std::string_view>& names) const {
  // A run that wrote nothing leaves no record behind.
  if (names.empty()) {
    std::remove(site_record_name);
    return;
  }
  std::FILE* out = std::fopen(site_record_name, "wb");
  if (out == nullptr) return;
  for (const std::string_view name : names) {
    std::fwrite(name.data(), 1, name.size(), out);
    std::fputc('\n', out);
  }
  report().close_output_file(out, site_record_name);
}

}  // namespace kfo
