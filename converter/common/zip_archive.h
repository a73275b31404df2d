// A zip archive opened for reading (GEDZIP files): its entries found by
// name and read in blocks. The one place that knows the zip library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kfo {

class zip_archive {
 public:
  // One entry opened for reading.
  class entry {
   public:
    ~entry();
    entry(const entry&) = delete;
    entry& operator=(const entry&) = delete;
    // Up to `size` bytes into `into`: how many (0 at the end), or -1 when
    // the archive cannot be read (a damaged entry fails its checksum here).
    std::ptrdiff_t read(char* into, std::size_t size);

   private:
    friend class zip_archive;
    explicit entry(void* file) : file_(file) {}
    void* file_;
  };

  ~zip_archive();
  zip_archive(const zip_archive&) = delete;
  zip_archive& operator=(const zip_archive&) = delete;

  // Opens the archive at `path`; nullptr (with `problem` set to the zip
  // library's words) when it is not a readable zip archive.
  static std::unique_ptr<zip_archive> open(const std::string& path, std::string& problem);

  // The index of the entry of exactly this name; with `ignore_case`, ASCII
  // letter case does not count.
  std::optional<std::uint64_t> find(std::string_view name, bool ignore_case = false) const;
  // The name of an entry as the archive stores it.
  std::string name_of(std::uint64_t index) const;
  // The size of an entry's bytes and its time of last change (seconds
  // since 1970); false when the archive does not say.
  bool facts(std::uint64_t index, std::uint64_t& size, std::int64_t& time) const;
  // nullptr when the entry cannot be opened (encrypted, unknown method).
  std::unique_ptr<entry> open_entry(std::uint64_t index) const;

 private:
  explicit zip_archive(void* archive) : archive_(archive) {}
  void* archive_;
};

}  // namespace kfo
