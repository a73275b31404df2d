// The tokens of the template language, in one enum whose order the name
// table in template_tokens.cpp follows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kfo {

enum token_code : std::int16_t {
  T_NUMBER,
  T_STRING,
  T_IDENTIFIER,
  T_DEFINE,
  T_PRINT,
  T_DEBUG,
  T_SET,
  T_TO,
  T_IF,
  T_THEN,
  T_ELSE,
  T_ELSEIF,
  T_WHILE,
  T_DO,
  T_END,
  T_INCLUDE,
  T_FOR,
  T_IN,
  T_LOCAL,
  T_PLUS,
  T_MINUS,
  T_TIMES,
  T_DIVIDE,
  T_REMAINDER,
  T_LPAREN,
  T_RPAREN,
  T_LBRACK,
  T_RBRACK,
  T_LBRACE,
  T_RBRACE,
  T_SEMI,
  T_DOT,
  T_COMMA,
  T_CONCAT,
  T_EQUALS,
  T_LESS,
  T_GREATER,
  T_LESSEQ,
  T_GREATEQ,
  T_AND,
  T_OR,
  T_NOT,
  T_END_OF_INPUT,
};

constexpr int token_code_count = T_END_OF_INPUT + 1;

// "T_DEFINE" for T_DEFINE; for dumps and test failures.
std::string_view token_name(token_code code);

// Values: `number` for T_NUMBER (wrapped to 16 bits), `text` for T_STRING
// (converted) and T_IDENTIFIER, both cut to max_literal_length bytes.
struct token {
  token_code code = T_END_OF_INPUT;
  std::int16_t number = 0;
  std::string text;
};

constexpr std::size_t max_literal_length = 1023;

}  // namespace kfo
