// The settings that every subsystem reads. The template language's option
// hook copies an accepted option-variable value in here; nothing else
// writes a setting. Widths follow the option table: 16-bit switches take
// the low 16 bits of the assigned integer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kfo {

enum class input_filter_kind : std::uint8_t { plain, ibm_pc, ansel, utf8 };

enum class case_folding : std::uint8_t { none, lower, upper };

// The built-in output program a run uses when OUTPUT_PROGRAM names none.
enum class site_style : std::uint8_t { classic, modern };

struct option_store {
  // Input (character set, code page, language of tag names).
  input_filter_kind input_filter = input_filter_kind::plain;
  bool character_set_locked = false;  // set by the first choice of CHARACTER_SET
  std::int16_t dos_code_page = 0;
  int language = 0;  // 0 English ... 8 Finnish

  // Database building.
  std::int16_t upper_case_surnames = 1;
  std::int16_t living_cutoff_year = 0;
  std::int16_t living_ignore_death = 1;
  std::optional<std::string> living_note = std::string("This person is presumed living.");

  // Output layout.
  std::int32_t individuals_per_file = 10;
  std::int32_t files_per_directory = 100;
  std::int32_t number_of_directories = 0;
  std::int32_t sources_per_file = 0;
  std::int32_t notes_per_file = 0;
  std::int16_t stable_filenames = 1;
  std::int16_t index_width = 28;
  std::int16_t surname_width = 0;
  std::optional<std::string> filename_template = std::string("%s.htm");
  case_folding case_fold_links = case_folding::none;
  std::int16_t pedigree_depth = 2;
  // Pages in UTF-8 (the program's and the texts' Windows Latin-1 bytes as
  // their UTF-8 sequences) rather than as the bytes themselves.
  std::int16_t utf8_pages = 0;

  // Whether individual and family pages lie in numbered directories (and
  // index, source and note pages in their own directories).
  bool directories_used() const { return files_per_directory != 0; }
  // Whether INDIVIDUALS_PER_FILE, FILES_PER_DIRECTORY or
  // NUMBER_OF_DIRECTORIES was assigned after the defaults: a layout that
  // nobody asked for may be changed to fit the design maxima. Settings not
  // made from the defaults count as asked for.
  bool layout_given = true;

  // Generation switches.
  std::int16_t generate_index = 1;
  std::int16_t generate_individuals = 1;
  std::int16_t generate_families = 1;
  std::int16_t generate_sources = 1;
  std::int16_t generate_notes = 1;
  std::int16_t generate_mustra = 1;

  // Files of the run.
  std::optional<std::string> destination_directory;
  std::optional<std::string> error_file;
  std::optional<std::string> output_program;
  // Where media files named by absolute paths are looked for.
  std::optional<std::string> media_folder;
  site_style style = site_style::classic;
  std::int16_t use_local_time = 0;

  // Worker processes for the page phases; 0: every processor for the
  // built-in output program, one for any other.
  std::int32_t jobs = 0;

  // A program with a places phase gets Leaflet's files in its site (when
  // kfo carries them) unless this is 0.
  std::int16_t leaflet = 1;
};

constexpr std::int32_t max_jobs = 256;

option_store& options();

// Saves the settings and puts them back when it goes out of scope (tests
// and tools that change settings for a while).
class scoped_options {
 public:
  scoped_options() : saved_(options()) {}
  ~scoped_options() { options() = saved_; }
  scoped_options(const scoped_options&) = delete;
  scoped_options& operator=(const scoped_options&) = delete;

 private:
  option_store saved_;
};

}  // namespace kfo
