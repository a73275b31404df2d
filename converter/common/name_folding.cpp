/*
 * Reduces text to lower-case words, each followed by one blank, so that spellings differing in
 * case or punctuation compare equal. fold_words decodes one character at a time and append_folded
 * writes its folded form, a blank or nothing; a second pass then squeezes the blanks. Both tables
 * are searched by halving, so their entries must stay in ascending order of code point.
 */
#include "name_folding.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "character_reference.h"

namespace kfo {

namespace {

// A character that vanishes leaves its neighbours joined in one word; one found in no run becomes
// a blank and parts them.
enum word_kind : std::uint8_t { stays = 0, vanishes = 1 };

struct word_run {
  char32_t first;
  char32_t last;
  std::uint8_t kind;
};

struct folded_character {
  char32_t code_point;
  const char* folded;
};

// The same include file serves both tables; the macro selects which part of it is compiled.
constexpr word_run word_runs[] = {
#define KFO_WORD_RUNS
#include "name_folding_table.inc"
#undef KFO_WORD_RUNS
};

constexpr folded_character folded_characters[] = {
#include "name_folding_table.inc"
};

// Hangul syllables decompose by rule into their jamo (which are letters).
constexpr char32_t hangul_first = 0xAC00;
constexpr char32_t hangul_count = 11172;

// For U+D55C the index is 10588: 10588 / 588 = 18 gives U+1112, the remainder 4 / 28 = 0 gives
// U+1161, and 4 % 28 = 4 gives U+11AB. A last remainder of 0 means no final consonant, so only two
// are written.
void append_hangul(std::string& out, char32_t syllable) {
  const char32_t index = syllable - hangul_first;
  append_utf8(out, 0x1100 + index / (21 * 28));
  append_utf8(out, 0x1161 + index % (21 * 28) / 28);
  if (index % 28 != 0) append_utf8(out, 0x11A7 + index % 28);
}

// The search finds the first run that begins after the character, so only the run before it can
// hold it. Null before the first run and in the gaps between runs.
const word_run* run_of(char32_t code_point) {
  const word_run* after = std::upper_bound(std::begin(word_runs), std::end(word_runs), code_point,
                                           [](char32_t c, const word_run& run) { return c < run.first; });
  if (after == std::begin(word_runs)) return nullptr;
  const word_run* run = after - 1;
  return code_point <= run->last ? run : nullptr;
}

}  // namespace

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The ASCII apostrophe skips the short path, so the run table decides whether it parts a word.
void append_folded(std::string& out, char32_t c) {
  // Most names are ASCII: their letters need no lookup.
  if (c < 0x80 && c != '\'') {
    if (c >= 'A' && c <= 'Z')
      out += static_cast<char>(c - 'A' + 'a');
    else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
      out += static_cast<char>(c);
    else
      out += ' ';
    return;
  }
  const word_run* run = run_of(c);
  if (run == nullptr) {
    out += ' ';
    return;
  }
  if (run->kind == vanishes) return;
  if (c >= hangul_first && c < hangul_first + hangul_count) {
    append_hangul(out, c);
    return;
  }
  const folded_character* found =
      std::lower_bound(std::begin(folded_characters), std::end(folded_characters), c,
                       [](const folded_character& entry, char32_t code) { return entry.code_point < code; });
  if (found != std::end(folded_characters) && found->code_point == c)
    out += found->folded;
  else
    append_utf8(out, c);
}

// "Anna-Maria  LEE" gives "anna maria lee "; text without any word gives an empty string.
std::string fold_words(std::string_view text) {
  std::string folded;
  folded.reserve(text.size() + 1);
  while (!text.empty()) {
    const text_character character = character_at(text);
    append_folded(folded, character.code_point);
    text.remove_prefix(character.length);
  }
  // One blank after each word, none before the first.
  std::string words;
  words.reserve(folded.size() + 1);
  bool in_word = false;
  // Going by bytes cannot split a character, since every byte of a longer UTF-8 sequence is 0x80
  // or above and never equals a blank.
  for (char c : folded) {
    if (c == ' ') {
      if (in_word) words += ' ';
      in_word = false;
    } else {
      words += c;
      in_word = true;
    }
  }
  if (in_word) words += ' ';
  return words;
}

}  // namespace kfo
