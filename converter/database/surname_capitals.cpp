/*
 * Puts surnames in capitals, either in place byte by byte or into a new string that also handles
 * character references.
 */
#include "surname_capitals.h"

#include "character_reference.h"
#include "upper_case.h"

namespace kfo {

char latin1_capital(char c) {
  auto byte = static_cast<unsigned char>(c);
  if ((byte >= 'a' && byte <= 'z') || (byte >= 224 && byte <= 254 && byte != 247)) return static_cast<char>(byte - 32);
  return c;
}

bool capitalise_latin1_in_place(char* text, std::size_t length) {
  std::string_view view(text, length);
  // The whole text is searched before the first byte is written, so returning false leaves it
  // unchanged.
  for (std::size_t at = view.find('&'); at != std::string_view::npos; at = view.find('&', at + 1))
    if (character_at(view.substr(at)).is_reference()) return false;
  for (std::size_t i = 0; i < length; ++i) text[i] = latin1_capital(text[i]);
  return true;
}

std::string surname_capitals(std::string_view text) {
  std::string capitals;
  capitals.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const text_character c = character_at(text.substr(at));
    if (c.is_reference())
      append_character(capitals, unicode_capital(c.code_point));
    else
      capitals += latin1_capital(text[at]);
    // Steps over a whole reference at once, six bytes for "&#347;", so its inner bytes are never
    // capitalised singly.
    at += c.length;
  }
  return capitals;
}

}  // namespace kfo
