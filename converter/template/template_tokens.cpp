/*
 * Gives each token code a printable name by using the code directly as an index into a table.
 */
#include "template_tokens.h"

namespace kfo {

namespace {

constexpr std::string_view token_names[] = {
    "T_NUMBER", "T_STRING", "T_IDENTIFIER", "T_DEFINE", "T_PRINT",   "T_DEBUG",  "T_SET",     "T_TO",
    "T_IF",     "T_THEN",   "T_ELSE",       "T_ELSEIF", "T_WHILE",   "T_DO",     "T_END",     "T_INCLUDE",
    "T_FOR",    "T_IN",     "T_LOCAL",      "T_PLUS",   "T_MINUS",   "T_TIMES",  "T_DIVIDE",  "T_REMAINDER",
    "T_LPAREN", "T_RPAREN", "T_LBRACK",     "T_RBRACK", "T_LBRACE",  "T_RBRACE", "T_SEMI",    "T_DOT",
    "T_COMMA",  "T_CONCAT", "T_EQUALS",     "T_LESS",   "T_GREATER", "T_LESSEQ", "T_GREATEQ", "T_AND",
    "T_OR",     "T_NOT",    "end of input",
};
// Only the count is checked, so two swapped names would still compile: a name must move together
// with its enumerator.
static_assert(std::size(token_names) == token_code_count, "one name per token code");

}  // namespace

std::string_view token_name(token_code code) { return token_names[code]; }

}  // namespace kfo
