// Qualifiers of multimedia objects and of their files.
#include <optional>
#include <string>
#include <string_view>

#include "bytes.h"
#include "interpreter.h"
#include "object_qualifiers.h"
#include "qualifier_table.h"
#include "reporter.h"
#include "site_media.h"

namespace kfo {

namespace {

// --- Multimedia objects -------------------------------------------------------

using object_row = rows_of<object_record>;

// Inline objects stand in no chain and have no identifier: NEXT is absent
// and XREF null for them.
constexpr qualifier_row<object_record> object_rows[] = {
    object_row::cell("CHANGE", TAG_CHAN, KIND_CHANGE_INFO),
    object_row::cell("FILES", TAG_FILE, KIND_MEDIA_FILE),
    object_row::computed("FIRST", itself<object_record, KIND_OBJECT>),
    object_row::cell_text("FORM", TAG_FORM),
    object_row::computed("NEXT", next_of<object_record, KIND_OBJECT>),
    object_row::cell("NOTES", TAG_NOTE, KIND_CROSS_REFERENCE),
    object_row::cell("REFNS", TAG_REFN, KIND_REFERENCE),
    object_row::cell("RIN", TAG_RIN, KIND_ATTRIBUTE),
    object_row::cell("SOURCES", TAG_SOUR, KIND_SOURCE_CITATION),
    object_row::tagcode("OBJE"),
    object_row::tagname("OBJE"),
    object_row::cell_text("TITLE", TAG_TITL),
    object_row::computed("XREF", xref_of<object_record>),
};

// --- Files --------------------------------------------------------------------

struct media_type {
  std::string_view format;  // a format word or file name ending, in small letters
  const char* mime;
};

// The format words of GEDCOM 5.5 and 5.5.1 and the endings that exporters
// write in their place.
constexpr media_type media_types[] = {
    {"aif", "audio/aiff"},         {"aiff", "audio/aiff"},     {"avi", "video/x-msvideo"}, {"bmp", "image/bmp"},
    {"doc", "application/msword"}, {"gif", "image/gif"},       {"htm", "text/html"},       {"html", "text/html"},
    {"jpeg", "image/jpeg"},        {"jpg", "image/jpeg"},      {"mov", "video/quicktime"}, {"mp3", "audio/mpeg"},
    {"mp4", "video/mp4"},          {"mpeg", "video/mpeg"},     {"mpg", "video/mpeg"},      {"ogg", "audio/ogg"},
    {"pcx", "image/x-pcx"},        {"pdf", "application/pdf"}, {"png", "image/png"},       {"rtf", "application/rtf"},
    {"svg", "image/svg+xml"},      {"tif", "image/tiff"},      {"tiff", "image/tiff"},     {"txt", "text/plain"},
    {"wav", "audio/wav"},          {"webm", "video/webm"},     {"webp", "image/webp"},
};

const char* mime_of_word(std::string_view word) {
  if (!word.empty() && word.front() == '.') word.remove_prefix(1);
  for (const media_type& type : media_types)
    if (equals_ignoring_case(type.format, word)) return type.mime;
  return nullptr;
}

// The part of a file reference after its last dot, within its last
// component ("/" or "\" separated); empty when there is none.
std::string_view file_ending(std::string_view reference) {
  std::size_t component = reference.find_last_of("/\\");
  std::size_t dot = reference.rfind('.');
  if (dot == std::string_view::npos || (component != std::string_view::npos && dot < component)) return {};
  return reference.substr(dot + 1);
}

// The media type: a FORM that is one already (GEDCOM 7 writes image/jpeg),
// else the type of the format word, else that of the file's ending.
template_value mime_type(interpreter&, const media_file& file) {
  if (file.form != nullptr && std::string_view(file.form).find('/') != std::string_view::npos)
    return text_value(file.form);
  const char* mime = file.form != nullptr ? mime_of_word(file.form) : nullptr;
  if (mime == nullptr && file.file != nullptr) mime = mime_of_word(file_ending(file.file));
  return text_value(mime);
}

template_value file_reference(interpreter&, const media_file& file) { return text_value(file.file); }
template_value file_form(interpreter&, const media_file& file) { return text_value(file.form); }
template_value file_title(interpreter&, const media_file& file) { return text_value(file.title); }

template_value archive_path(interpreter&, const media_file& file) {
  if (file.file == nullptr) return template_value::null_string();
  std::optional<std::string> path = run_media().archive_path(file.file);
  return path ? template_value::string(std::move(*path)) : template_value::null_string();
}

// The media file copied into the site, or nullopt (with a warning, told
// once per file) when it cannot be; `extracting` for EXTRACT, which writes
// a file of an archive under its archive name.
std::optional<site_media::copy> site_copy(interpreter& run, const media_file& file, bool extracting) {
  if (file.file == nullptr) return std::nullopt;
  if (run.initialisation_mode()) {
    run.report_output_error(extracting ? "Media files are extracted only while pages are written"
                                       : "Media files are copied only while pages are written",
                            false);
    return std::nullopt;
  }
  // A run that writes no site has nowhere to copy to.
  if (run.pages() == nullptr) return std::nullopt;
  site_media::copy copy =
      extracting ? run_media().extract(file, *run.pages()) : run_media().copy_into_site(file, *run.pages());
  report().once(copy.key, [&] {
    report().replay(copy.events);
    const char* name = extracting ? copy.site_name.c_str() : file.file;
    switch (copy.result) {
      case site_media::outcome::copied:
        if (copy.image == site_media::image_state::unreadable)
          run.report_output_error(format("Media file '%s' is not a readable image", file.file), false);
        return;
      case site_media::outcome::not_found:
        // Most files of most runs are in no archive: EXTRACT says nothing.
        if (!extracting) run.report_output_error(format("Media file '%s' not found", name), false);
        return;
      case site_media::outcome::refused:
        run.report_output_error(extracting ? format("Media file '%s' would be written outside the destination", name)
                                           : format("Media file '%s' lies outside the media folders", name),
                                false);
        return;
      case site_media::outcome::failed:
        run.report_output_error(extracting ? format("Failed to extract media file '%s'", name)
                                           : format("Failed to copy media file '%s'", name),
                                false);
        return;
    }
  });
  if (copy.result != site_media::outcome::copied) return std::nullopt;
  return copy;
}

// Writes the archived file into the destination; the answer is the path
// written, relative to the destination, for a link.
template_value extracted(interpreter& run, const media_file& file) {
  std::optional<site_media::copy> copy = site_copy(run, file, true);
  return copy ? template_value::string(std::move(copy->site_name)) : template_value::null_string();
}

// The file copied into the site's media folder: the answer is its path
// relative to the destination.
template_value copied(interpreter& run, const media_file& file) {
  std::optional<site_media::copy> copy = site_copy(run, file, false);
  return copy ? template_value::string(std::move(copy->site_name)) : template_value::null_string();
}

// The pixel sizes of a copied image and of its thumbnail: 0 for a file
// that is no readable image (or was not copied).
template <std::int32_t site_media::copy::*size>
template_value image_size(interpreter& run, const media_file& file) {
  std::optional<site_media::copy> copy = site_copy(run, file, false);
  if (!copy || copy->image != site_media::image_state::image) return template_value::integer(0);
  return template_value::integer((*copy).*size);
}

template_value thumbnail(interpreter& run, const media_file& file) {
  std::optional<site_media::copy> copy = site_copy(run, file, false);
  if (!copy || copy->thumbnail_name.empty()) return template_value::null_string();
  return template_value::string(std::move(copy->thumbnail_name));
}

using file_row = rows_of<media_file>;

constexpr qualifier_row<media_file> file_rows[] = {
    file_row::computed("ARCHIVEPATH", archive_path),
    file_row::computed("COPY", copied),
    file_row::computed("EXTRACT", extracted),
    file_row::computed("FILE", file_reference),
    file_row::computed("FIRST", itself<media_file, KIND_MEDIA_FILE>),
    file_row::computed("FORM", file_form),
    file_row::computed("HEIGHT", image_size<&site_media::copy::height>),
    file_row::computed("MIME", mime_type),
    file_row::computed("NEXT", next_of<media_file, KIND_MEDIA_FILE>),
    file_row::tagcode("FILE"),
    file_row::tagname("FILE"),
    file_row::computed("THUMBHEIGHT", image_size<&site_media::copy::thumb_height>),
    file_row::computed("THUMBNAIL", thumbnail),
    file_row::computed("THUMBWIDTH", image_size<&site_media::copy::thumb_width>),
    file_row::computed("TITLE", file_title),
    file_row::computed("WIDTH", image_size<&site_media::copy::width>),
};

}  // namespace

const qualifier_table<object_record> object_qualifiers{object_rows, KIND_OBJECT};

const qualifier_table<media_file> media_file_qualifiers{file_rows, KIND_MEDIA_FILE};

}  // namespace kfo
