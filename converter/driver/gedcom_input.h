// Reading the GEDCOM files named on the command line, in order, into one
// database.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "character_set.h"
#include "records.h"

namespace kfo {

// One GEDCOM file of a run: the file of that name, or `text` read as if it
// were that file (tests and fuzzing).
struct gedcom_file {
  std::string name;
  std::optional<std::string_view> text;
};

struct gedcom_reading {
  std::int32_t lines_read = 0;
  std::int32_t valid_lines = 0;
};

// A GEDZIP archive: a name ending in ".gdz" (any letter case), or a file
// that begins as a zip archive does.
bool is_gedzip_file(const std::string& name);

// How the lines of the files are parsed: ahead of the builders on a thread
// of their own where there is more than one processor (or always, for
// tests), or on the builders' thread alone.
enum class line_parsing { ahead_when_it_pays, ahead, in_turn };

// Prints "Reading GEDCOM data" and builds the records of every file; a file
// that cannot be opened is reported and skipped. Of a GEDZIP archive the
// entry gedcom.ged is read, and its media files are offered to the output
// program (run_media).
// The files' character-set choices go to `assign`.
gedcom_reading read_gedcom_files(std::span<const gedcom_file> files, database& db,
                                 const character_set_assignment& assign,
                                 line_parsing parsing = line_parsing::ahead_when_it_pays);

// "Processed %ld GEDCOM lines" and the non-zero record counts.
std::string summary_line(const gedcom_reading& reading, const database& db);

}  // namespace kfo
