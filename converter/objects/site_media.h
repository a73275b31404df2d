// The media files that a run can put on its site: those held by the GEDZIP
// archives named on the command line. An output program finds a file by
// the FILE reference of a multimedia object and has it copied into the
// destination directory under its name in the archive.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "relative_path.h"
#include "zip_archive.h"

namespace kfo {

class site_media {
 public:
  // Archives are searched in the order they were added.
  void add_archive(std::unique_ptr<zip_archive> archive);

  // The name of the archive entry that a FILE reference names: the
  // reference itself, or else the reference with its %XX escapes decoded
  // (FILE values are URLs); nullopt when no archive holds it.
  std::optional<std::string> archive_path(std::string_view reference) const;

  enum class outcome : std::uint8_t {
    copied,        // the file is in the destination under `path`
    not_archived,  // no archive holds it
    refused,       // its name would lead outside the destination
    failed,        // it could not be read or written
  };
  // Copies the file that `reference` names into the current directory
  // (the destination while pages are written) under its archive name,
  // making the directories on the way; `path` is that name. A file is
  // copied once per run; later requests answer as the first did, with
  // `first` false.
  outcome extract(std::string_view reference, std::string& path, bool& first);

 private:
  struct located {
    const zip_archive* archive;
    std::uint64_t index;
    std::string name;
  };
  std::optional<located> locate(std::string_view reference) const;
  outcome copy_out(const located& file) const;

  std::vector<std::unique_ptr<zip_archive>> archives_;
  std::unordered_map<std::string, outcome> extracted_;  // by archive name
};

// The media of this run.
site_media& run_media();

}  // namespace kfo
