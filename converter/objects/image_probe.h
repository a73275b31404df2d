// The pixel size of an image file and a thumbnail of it, made by libvips in
// a child process of its own: an image that makes the library fail, crash
// or take too long (a damaged or hostile file) is then an answer, "not a
// readable image", and never the end of the run. Only JPEG, PNG, GIF and
// WebP files are read, whatever their names say.
#pragma once

#include <cstdint>
#include <string>

namespace kfo {

// The longest side, in pixels, of a thumbnail; a larger image gets one.
inline constexpr std::int32_t thumbnail_box = 400;

struct image_facts {
  bool readable = false;
  std::int32_t width = 0;
  std::int32_t height = 0;
  // The encoded thumbnail, when one was asked for and made.
  std::string thumbnail;
};

// The size a thumbnail of a width x height image has: the image scaled to
// fit thumbnail_box, each side at least 1; the image's own size when it
// fits already.
void thumbnail_size(std::int32_t width, std::int32_t height, std::int32_t& thumb_width, std::int32_t& thumb_height);

// Whether an image of that size gets a thumbnail.
bool needs_thumbnail(std::int32_t width, std::int32_t height);

// Reads the image at `path`, decoding all of it so that damage shows: a
// small image whole, a large one (that needs a thumbnail) by making its
// thumbnail, encoded in the format of `thumbnail_ending` (".jpg", ".png",
// ".webp"). A null ending reads only a large image's size.
image_facts probe_image(const std::string& path, const char* thumbnail_ending);

}  // namespace kfo
