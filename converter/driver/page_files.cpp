#include "page_files.h"

#include <sys/stat.h>
#include <unistd.h>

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

output_sink page_files::open(const std::string& name) {
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (file == nullptr) return output_sink();
  std::setvbuf(file, nullptr, _IOFBF, 1 << 16);
  return output_sink::stream(file);
}

}  // namespace kfo
