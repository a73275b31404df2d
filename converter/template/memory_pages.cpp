/*
 * Keeps written pages in memory, keyed by name, with a directory stored as an empty entry whose
 * name ends in a slash.
 */
#include "memory_pages.h"

namespace kfo {

std::string memory_pages::page(const std::string& name) const {
  auto found = site_.find(name);
  return found == site_.end() ? "<missing>" : found->second;
}

void memory_pages::close(const output_sink&, const std::string&) {}

void memory_pages::discard(const std::string& name) { site_.erase(name); }

void memory_pages::make_directory(const std::string& name) {
  if (!name.empty()) site_.emplace(name + "/", std::string());
}

bool memory_pages::enter_top_directory(const std::string&) { return true; }

output_sink memory_pages::open(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so only an empty name or one
  // ending in a slash is refused here.
  if (name.empty() || slash + 1 == name.size()) return output_sink();
  // Opening "a/b.html" needs the entry "a/", so make_directory must come first.
  if (slash != std::string::npos && site_.count(name.substr(0, slash + 1)) == 0) return output_sink();
  std::string& bytes = site_[name];
  bytes.clear();
  return output_sink::memory(&bytes);
}

}  // namespace kfo
