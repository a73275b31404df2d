// The media files that a run can put on its site. An output program names
// a file by the FILE reference of a multimedia object; the file is found
// beside the GEDCOM file that holds the reference, inside its GEDZIP
// archive, or below the media folder (MEDIA_FOLDER), and nowhere else. It
// is copied into the site through the page opener, like a page: announced,
// reported when it cannot be written, kept in the site's record, and not
// written again when the copy of an earlier run is still current. Images
// get their pixel size and, when large, a thumbnail beside the copy.
//
// Before the page phases, in the converter, every file of the database is
// looked up and given its names in the site (a step that decides
// everything the pages print but the images' sizes), and the state that
// the page workers share is made. The first process that needs a file
// copies it (and makes its thumbnail) while holding its lock; every page
// that names it then tells what was done through reporter::once(), so that
// the console reads as after a run with one worker.
#pragma once

#include <pthread.h>

#include <cstdint>
#include <ctime>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "page_opener.h"
#include "records.h"
#include "relative_path.h"
#include "zip_archive.h"

namespace kfo {

// The folder of the site that receives copies of media files.
inline constexpr const char* media_directory = "media";

class site_media {
 public:
  site_media() = default;
  ~site_media();
  site_media(const site_media&) = delete;
  site_media& operator=(const site_media&) = delete;

  // Archives are searched in the order they were added (ARCHIVEPATH).
  void add_archive(std::unique_ptr<zip_archive> archive);
  // GEDCOM file `origin` of the run (media_file::origin) was read from
  // `file_name`; a GEDZIP archive added just before is its archive. Called
  // before the run leaves its starting directory.
  void add_input(std::int16_t origin, const std::string& file_name, bool from_archive);
  // The media folder; false when there is no such folder.
  bool set_media_folder(const std::string& folder);

  // The name of the archive entry that a FILE reference names: the
  // reference itself, or else the reference with its %XX escapes decoded
  // (FILE values are URLs); nullopt when no archive holds it.
  std::optional<std::string> archive_path(std::string_view reference) const;

  // Looks up every file and makes the state that worker processes share.
  void prepare(const std::vector<media_file*>& files);

  enum class outcome : std::uint8_t {
    copied,     // in the site under `site_name`
    not_found,  // no folder or archive holds it
    refused,    // its reference or its name would lead outside the folders
    failed,     // it could not be read or written
  };
  enum class image_state : std::uint8_t { no_image, image, unreadable };
  struct copy {
    outcome result = outcome::not_found;
    std::string site_name;
    image_state image = image_state::no_image;
    std::int32_t width = 0, height = 0;
    std::string thumbnail_name;  // empty when the image needs none
    std::int32_t thumb_width = 0, thumb_height = 0;
    // What copying it reported, for reporter::once() under `key`.
    std::string events;
    std::string key;
  };
  // The file copied into the site's media folder (the current directory is
  // the site's top), images with their size and thumbnail.
  copy copy_into_site(const media_file& file, page_opener& pages);
  // The file of an archive copied into the site under its archive name.
  copy extract(const media_file& file, page_opener& pages);

 private:
  struct input {
    std::string folder;  // real path; empty when unknown
    const zip_archive* archive = nullptr;
  };
  struct entry {
    std::string real_path;                 // a file below a folder, or else
    const zip_archive* archive = nullptr;  // an archive's entry
    std::uint64_t index = 0;
    std::int64_t size = -1;
    timespec time{};
    std::string site_name;
    std::string thumbnail_name;  // images only
    const char* thumbnail_ending = nullptr;
  };
  // What the first process to need an entry did, for all of them.
  struct entry_state {
    std::uint8_t done;
    outcome result;
    image_state image;
    std::uint8_t thumbnail_written;
    std::int32_t width, height, thumb_width, thumb_height;
    std::uint32_t events_length;
    char events[1004];
  };
  struct answer {
    bool resolved = false;
    outcome copy_result = outcome::not_found;
    outcome extract_result = outcome::not_found;
    std::int32_t copy_entry = -1;
    std::int32_t extract_entry = -1;
  };

  const answer& resolve(const media_file& file);
  std::optional<entry> find(const media_file& file, outcome& result) const;
  std::int32_t add_entry(entry found, const std::string& key, bool with_image);
  std::string free_name(const std::string& wanted);
  copy use(std::int32_t index, outcome unresolved, const std::string& key, page_opener& pages);
  void make(const entry& file, entry_state& state, page_opener& pages) const;
  bool write_copy(const entry& file, page_opener& pages) const;
  void write_thumbnail(const entry& file, entry_state& state, page_opener& pages) const;
  entry_state& state_of(std::int32_t index);
  pthread_mutex_t* lock_of(std::int32_t index);

  std::vector<std::unique_ptr<zip_archive>> archives_;
  std::vector<input> inputs_;
  std::string media_folder_;
  std::vector<answer> answers_;  // by media_file::serial
  std::vector<entry> entries_;
  std::map<std::string, std::int32_t> entry_of_source_;
  std::map<std::string, bool> taken_names_;
  // Shared with the workers: the lock stripes, then the first states.
  void* shared_ = nullptr;
  std::size_t shared_size_ = 0;
  std::size_t shared_entries_ = 0;
  std::deque<entry_state> local_states_;  // entries found after prepare()
};

// The media of this run.
site_media& run_media();

}  // namespace kfo
