// The IBM PC filter's three code-page tables: for every byte of
// a DOS code page, the ISO 8859-1 byte delivered for it.
#pragma once

#include <array>
#include <cstdint>

namespace kfo {

using code_page_table = std::array<std::uint8_t, 256>;

extern const code_page_table code_page_437;
extern const code_page_table code_page_850;
extern const code_page_table code_page_863;

// The table of a DOS_CODE_PAGE setting: 437 and 863 have their own, every
// other value (the default 0 included) reads as 850.
inline const code_page_table& code_page_for(std::int16_t dos_code_page) {
  if (dos_code_page == 437) return code_page_437;
  if (dos_code_page == 863) return code_page_863;
  return code_page_850;
}

}  // namespace kfo
