// Files that a site carries as they are, embedded at build time: Leaflet's
// map library (its script, stylesheet, marker images and licence), when
// the build found its npm package. A build without it carries none.
#pragma once

#include <cstddef>
#include <span>

namespace kfo {

struct site_file {
  const char* name;  // relative to the folder the set is written into ("images/marker-icon.png")
  const unsigned char* bytes;
  std::size_t size;
};

// Leaflet's files, empty when the build had none.
std::span<const site_file> leaflet_files();
// Their version ("1.9.4"); nullptr when the build had none.
const char* leaflet_version();

}  // namespace kfo
