// The three code-page tables of the IBM PC filter, built by one rule with a
// short list of exceptions:
//   bytes 0..19 and 32..126 unchanged; 20 -> 182 (pilcrow), 21 -> 167
//   (section sign), 22 -> '-', 23..31 and 127 -> space;
//   128..255 -> the ISO 8859-1 byte of the code page's character, or a space
//   where ISO 8859-1 lacks it (box drawing, blocks, Greek, mathematics);
//   then each code page's exceptions, written over the rule.
// The line-end rule runs before the table, so entry 13 is never used.
#include "code_pages.h"

#include <initializer_list>

namespace kfo {

namespace {

// Bytes 128..255 of a code page by the rule: its characters in ISO 8859-1.
using upper_half = std::array<std::uint8_t, 128>;

struct exception {
  std::uint8_t byte;
  std::uint8_t delivered;
};

constexpr code_page_table build_table(const upper_half& by_rule, std::initializer_list<exception> exceptions) {
  code_page_table table{};
  for (std::size_t b = 0; b < 128; ++b) table[b] = static_cast<std::uint8_t>(b);
  table[20] = 182;
  table[21] = 167;
  table[22] = '-';
  for (std::size_t b = 23; b <= 31; ++b) table[b] = ' ';
  table[127] = ' ';
  for (std::size_t b = 0; b < 128; ++b) table[128 + b] = by_rule[b];
  for (const exception& e : exceptions) table[e.byte] = e.delivered;
  return table;
}

constexpr upper_half code_page_437_by_rule = {{
    199, 252, 233, 226, 228, 224, 229, 231, 234, 235, 232, 239, 238, 236, 196, 197,  // 128-143
    201, 230, 198, 244, 246, 242, 251, 249, 255, 214, 220, 162, 163, 165, 32,  32,   // 144-159
    225, 237, 243, 250, 241, 209, 170, 186, 191, 32,  172, 189, 188, 161, 171, 187,  // 160-175
    32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   // 176-191
    32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   // 192-207
    32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   // 208-223
    32,  223, 32,  32,  32,  32,  181, 32,  32,  32,  32,  32,  32,  32,  32,  32,   // 224-239
    32,  177, 32,  32,  32,  32,  247, 32,  176, 32,  183, 32,  32,  178, 32,  160,  // 240-255
}};

constexpr upper_half code_page_850_by_rule = {{
    199, 252, 233, 226, 228, 224, 229, 231, 234, 235, 232, 239, 238, 236, 196, 197,  // 128-143
    201, 230, 198, 244, 246, 242, 251, 249, 255, 214, 220, 248, 163, 216, 215, 32,   // 144-159
    225, 237, 243, 250, 241, 209, 170, 186, 191, 174, 172, 189, 188, 161, 171, 187,  // 160-175
    32,  32,  32,  32,  32,  193, 194, 192, 169, 32,  32,  32,  32,  162, 165, 32,   // 176-191
    32,  32,  32,  32,  32,  32,  227, 195, 32,  32,  32,  32,  32,  32,  32,  164,  // 192-207
    240, 208, 202, 203, 200, 32,  205, 206, 207, 32,  32,  32,  32,  166, 204, 32,   // 208-223
    211, 223, 212, 210, 245, 213, 181, 254, 222, 218, 219, 217, 253, 221, 175, 180,  // 224-239
    173, 177, 32,  190, 182, 167, 247, 184, 176, 168, 183, 185, 179, 178, 32,  160,  // 240-255
}};

constexpr upper_half code_page_863_by_rule = {{
    199, 252, 233, 226, 194, 224, 182, 231, 234, 235, 232, 239, 238, 32,  192, 167,  // 128-143
    201, 200, 202, 244, 203, 207, 251, 249, 164, 212, 220, 162, 163, 217, 219, 32,   // 144-159
    166, 180, 243, 250, 168, 184, 179, 175, 206, 32,  172, 189, 188, 190, 171, 187,  // 160-175
    32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   // 176-191
    32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   // 192-207
    32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   // 208-223
    32,  223, 32,  32,  32,  32,  181, 32,  32,  32,  32,  32,  32,  32,  32,  32,   // 224-239
    32,  177, 32,  32,  32,  32,  247, 32,  176, 32,  183, 32,  32,  178, 32,  160,  // 240-255
}};

}  // namespace

const code_page_table code_page_437 = build_table(code_page_437_by_rule, {
                                                                             {159, 'f'},  // f with hook
                                                                             {166, 'a'},  // feminine ordinal
                                                                             {196, '-'},  // box line
                                                                             {225, ' '},  // sharp s
                                                                             {240, '-'},  // identical to
                                                                             {248, ' '},  // degree
                                                                             {250, ' '},  // middle dot
                                                                             {253, ' '},  // superscript two
                                                                             {255, ' '},  // no-break space
                                                                         });

const code_page_table code_page_850 = build_table(code_page_850_by_rule, {
                                                                             {159, 'f'},  // f with hook
                                                                             {196, '-'},  // box line
                                                                             {208, ' '},  // eth
                                                                             {221, '|'},  // broken bar
                                                                             {240, '-'},  // soft hyphen
                                                                             {242, '='},  // double low line
                                                                             {247, ' '},  // cedilla
                                                                             {255, ' '},  // no-break space
                                                                         });

const code_page_table code_page_863 =
    build_table(code_page_863_by_rule, {
                                           {141, '='},   // double low line
                                           {142, 'A'},   // A grave
                                           {145, 'E'},   // E grave
                                           {159, 'f'},   // f with hook
                                           {160, '|'},   // broken bar
                                           {161, '\''},  // acute accent
                                           {164, ' '},   // diaeresis
                                           {165, ' '},   // cedilla
                                           {167, ' '},   // macron
                                           {196, '-'},   // box line
                                           {225, ' '},   // sharp s
                                           {249, 183},   // middle dot for the bullet operator
                                           {255, ' '},   // no-break space
                                       });

}  // namespace kfo
