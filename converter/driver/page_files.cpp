#include "page_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "reporter.h"

namespace kfo {

void page_files::close(const output_sink& page, const std::string& name) {
  report().close_output_file(page.file(), name);
}

void page_files::make_directory(const std::string& name) {
  if (!made_.insert(name).second) return;
  std::error_code ignored;
  std::filesystem::create_directory(name, ignored);
}

bool page_files::enter_top_directory(const std::string& directory) {
  ::mkdir(directory.c_str(), 0777);  // an existing directory is fine
  return ::chdir(directory.c_str()) == 0;
}

namespace {

std::string lower_case(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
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

void page_files::record_written(const std::string& name) {
  if (surveyed_ && name.find('/') == std::string::npos) present_.insert(lower_case(name));
}

output_sink page_files::open(const std::string& name) {
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (file == nullptr) return output_sink();
  std::setvbuf(file, nullptr, _IOFBF, 1 << 16);
  return output_sink::stream(file);
}

}  // namespace kfo
