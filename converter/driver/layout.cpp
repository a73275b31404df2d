#include "layout.h"

#include "bytes.h"
#include "option_store.h"
#include "option_variables.h"
#include "reporter.h"

namespace kfo {

namespace {

constexpr std::int32_t max_directories = 1000;
constexpr std::int32_t max_files_per_directory = 10000;

std::int32_t at_least_one(std::int32_t n) { return n < 1 ? 1 : n; }

}  // namespace

void compute_layout(interpreter& run, std::int32_t number_of_individuals) {
  const option_store& o = options();
  std::int32_t individuals_per_file = o.individuals_per_file;
  std::int32_t files_per_directory = o.files_per_directory;
  std::int32_t number_of_directories = o.number_of_directories;
  const std::int32_t n = number_of_individuals;

  if (number_of_directories != 0) {
    const std::int32_t per_directory = at_least_one(ceil_divide(n, number_of_directories));
    if (files_per_directory != 0)
      individuals_per_file = ceil_divide(per_directory, files_per_directory);
    else if (individuals_per_file != 0)
      files_per_directory = ceil_divide(per_directory, individuals_per_file);
    else
      files_per_directory = per_directory;
  } else if (files_per_directory != 0) {
    const std::int32_t per_file = individuals_per_file != 0 ? individuals_per_file : 1;
    const std::int32_t per_directory = at_least_one(wrap32(std::int64_t{files_per_directory} * per_file));
    number_of_directories = ceil_divide(n, per_directory);
  }

  // A layout that nobody asked for grows to fit a large file within the
  // design maxima: more files in each directory, then, past the most
  // files, more individuals in each file.
  if (!o.layout_given && number_of_directories > max_directories) {
    files_per_directory = ceil_divide(ceil_divide(n, individuals_per_file), max_directories);
    if (files_per_directory > max_files_per_directory) {
      files_per_directory = max_files_per_directory;
      individuals_per_file = ceil_divide(n, max_directories * max_files_per_directory);
    }
    number_of_directories = ceil_divide(n, files_per_directory * individuals_per_file);
  }

  if (number_of_directories > max_directories)
    report().warn(format("Warning: number of directories exceeds design maximum of %d\n", max_directories));
  if (files_per_directory > max_files_per_directory)
    report().warn(
        format("Warning: number of files per directory exceeds design maximum of %d\n", max_files_per_directory));

  // The sources and notes settings are republished unchanged, so that the
  // variables and the store agree once the layout is fixed.
  const std::int32_t sources_per_file = o.sources_per_file;
  const std::int32_t notes_per_file = o.notes_per_file;
  publish(run, "INDIVIDUALS_PER_FILE", template_value::integer(individuals_per_file));
  publish(run, "FILES_PER_DIRECTORY", template_value::integer(files_per_directory));
  publish(run, "NUMBER_OF_DIRECTORIES", template_value::integer(number_of_directories));
  publish(run, "SOURCES_PER_FILE", template_value::integer(sources_per_file));
  publish(run, "NOTES_PER_FILE", template_value::integer(notes_per_file));
}

}  // namespace kfo
