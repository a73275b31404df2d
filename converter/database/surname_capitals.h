// The capitals of surnames that UPPER_CASE_SURNAMES asks for. ISO 8859-1
// letters follow the byte rule: a to z, and 224 to 254 but the division
// sign 247, become the byte 32 lower; sharp s (223) and y with diaeresis
// (255) have no capital in the set and stay. A character reference
// becomes the reference of its capital by Unicode's mapping ("&#347;", s
// with acute, becomes "&#346;"), so a surname may change length.
#pragma once

#include <string>
#include <string_view>

namespace kfo {

char latin1_capital(char c);

// False when the text holds a character reference, which the bytes cannot
// be capitalised in place for; the text is then unchanged.
bool capitalise_latin1_in_place(char* text, std::size_t length);

// Every character of the text in capitals: bytes by latin1_capital, and a
// reference as its character's capital, written as the database keeps
// characters (the byte of a capital in ISO 8859-1, such as the I of dotless
// i); a reference without a capital stays as it is.
std::string surname_capitals(std::string_view text);

}  // namespace kfo
