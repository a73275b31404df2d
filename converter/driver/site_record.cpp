#include "site_record.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "reporter.h"

namespace kfo {

bool removable_site_name(const std::string& name) {
  std::string path = name;
  if (!path.empty() && path.back() == '/') path.pop_back();
  if (path.empty() || path == site_record_name || path.front() == '/') return false;
  if (path.find('\0') != std::string::npos) return false;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = path.find('/', start);
    const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

void site_record::load() {
  previous_.clear();
  std::ifstream in(site_record_name, std::ios::binary);
  std::string name;
  while (std::getline(in, name))
    if (removable_site_name(name)) previous_.insert(name);
}

// The directories a file lies in are the run's too: a page a worker
// process wrote reaches the record by its name alone.
void site_record::written(const std::string& name) {
  written_.insert(name);
  for (std::size_t slash = name.find('/'); slash != std::string::npos && slash + 1 < name.size();
       slash = name.find('/', slash + 1))
    written_.insert(name.substr(0, slash + 1));
}

void site_record::finish_complete() {
  // Files first, then directories from the deepest (a set orders "d/" and
  // "d/e/" so that walking it backwards meets the deeper one first).
  for (const std::string& name : previous_) {
    if (name.back() == '/' || written_.count(name) != 0) continue;
    struct stat kind {};
    // Only plain files: a directory or a link of that name is no page
    // this converter wrote.
    if (::lstat(name.c_str(), &kind) == 0 && S_ISREG(kind.st_mode)) std::remove(name.c_str());
  }
  for (auto name = previous_.rbegin(); name != previous_.rend(); ++name) {
    if (name->back() != '/' || written_.count(*name) != 0) continue;
    ::rmdir(name->c_str());  // fails, as it should, when not empty
  }
  save(written_);
}

void site_record::finish_incomplete() {
  std::set<std::string> both = previous_;
  both.insert(written_.begin(), written_.end());
  save(both);
}

void site_record::save(const std::set<std::string>& names) const {
  // A run that wrote nothing leaves no record behind.
  if (names.empty()) {
    std::remove(site_record_name);
    return;
  }
  std::FILE* out = std::fopen(site_record_name, "wb");
  if (out == nullptr) return;
  for (const std::string& name : names) {
    std::fputs(name.c_str(), out);
    std::fputc('\n', out);
  }
  report().close_output_file(out, site_record_name);
}

}  // namespace kfo
