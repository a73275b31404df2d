// The I/O floor of a site: the time a plain loop takes to write the same
// files (same relative names, same sizes, bytes of no interest) into a
// fresh directory, through buffered streams as kfo writes its pages.
//
//   io_floor <site directory> <fresh directory>
//
// Prints the number of files, their total size and the seconds taken.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: io_floor <site directory> <fresh directory>\n");
    return 2;
  }
  const fs::path site = argv[1];
  const fs::path fresh = argv[2];
  if (fs::exists(fresh)) {
    std::fprintf(stderr, "io_floor: %s exists; give a fresh directory\n", argv[2]);
    return 1;
  }
  struct page {
    fs::path name;
    std::uintmax_t size;
  };
  std::vector<page> pages;
  std::uintmax_t total = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(site)) {
    if (!entry.is_regular_file()) continue;
    pages.push_back({fs::relative(entry.path(), site), entry.file_size()});
    total += entry.file_size();
  }

  const std::string line(79, 'x');
  const auto start = std::chrono::steady_clock::now();
  fs::create_directory(fresh);
  for (const page& p : pages) {
    const fs::path target = fresh / p.name;
    if (p.name.has_parent_path()) fs::create_directories(target.parent_path());
    std::FILE* out = std::fopen(target.c_str(), "w");
    if (out == nullptr) {
      std::perror(target.c_str());
      return 1;
    }
    std::uintmax_t left = p.size;
    while (left > 0) {
      const std::size_t n = left > 80 ? 80 : static_cast<std::size_t>(left);
      std::fwrite(line.data(), 1, n - 1, out);
      std::fputc('\n', out);
      left -= n;
    }
    std::fclose(out);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%zu files, %ju bytes, written in %.2f s\n", pages.size(), total, seconds);
  return 0;
}
