// Where the file that a multimedia FILE reference names may be read: below
// a few folders only (the folder of the GEDCOM file, a media folder the
// user names), never anywhere else, whatever the reference says.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kfo {

// A FILE reference taken apart: its components ("/" or "\" separated; an
// empty or "." component dropped), and whether it was absolute ("/...",
// "\\server\...", "C:\...", "file:///..."). A reference with a ".."
// component, or a control byte or ":" inside a component, is refused.
struct media_reference {
  std::vector<std::string> components;
  bool absolute = false;
  bool refused = false;
};
media_reference split_media_reference(std::string_view reference);

// The reference with its %XX escapes decoded (FILE values may be URLs); a
// "%" without two hexadecimal digits stays.
std::string percent_decoded(std::string_view text);

// The components from `first` on, joined by "/".
std::string joined_components(const std::vector<std::string>& components, std::size_t first);

// The real path of a folder (symbolic links resolved), or nullopt when
// there is no such folder.
std::optional<std::string> real_folder(const std::string& folder);

// A file found below a folder: its real path, and its name there.
struct found_media {
  std::string real_path;
  std::string relative;
};

// Looks for `relative` below `folder` (a real path): found only when it is
// a plain file whose real path, symbolic links resolved, still lies below
// the folder. `escaped` is set when the name exists but leads outside.
std::optional<found_media> find_below(const std::string& folder, const std::string& relative, bool& escaped);

// Looks below `folder` for the reference's trailing components, the
// longest first (an exporter's absolute path, C:\Users\x\Pictures\a.jpg,
// is found as Pictures/a.jpg or a.jpg under the media folder).
std::optional<found_media> find_trailing_below(const std::string& folder, const std::vector<std::string>& components,
                                               bool& escaped);

}  // namespace kfo
