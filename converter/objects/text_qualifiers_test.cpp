// Qualifiers of names, texts and reference numbers.
#include <gtest/gtest.h>

#include <string>

#include "object_test_support.h"

namespace kfo {
namespace {

using testing_support::object_model_test;
using testing_support::printed_case;

// One NAME line and the output expected for it; printed leaves out the final newline, which the
// test adds.
struct name_case {
  const char* value;    // the NAME line's value
  const char* printed;  // [FULLNAME] [SURNAME] [GEDCOM]
};

// Only the last opening slash and the last slash come back in the GEDCOM
// form; with one slash both are the same place.
constexpr name_case name_cases[] = {
    {"Ann /Lee/ Jr", "[Ann  Lee  Jr] [Lee] [Ann /Lee/ Jr]"},
    {"/Lee/ Ann", "[ Lee  Ann] [Lee] [/Lee/ Ann]"},
    {"Mary Ann", "[Mary Ann] [] [Mary Ann]"},
    {"John /Smith", "[John  Smith] [] [John /Smith]"},
    {"/A/ B /C/", "[ A  B  C ] [C] [ A  B /C/]"},
    {"Eve //", "[Eve   ] [] [Eve //]"},
};

class NameQualifiers : public object_model_test {};

TEST_F(NameQualifiers, FullNameSurnameAndGedcomForm) {
  // The next test leaves this option alone and gets a capitalised surname; with 0 the case of the
  // NAME line stays.
  options().upper_case_surnames = 0;
  std::string gedcom;
  for (std::size_t i = 0; i < std::size(name_cases); ++i)
    gedcom += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME " + name_cases[i].value + "\n";
  load(gedcom);
  for (std::size_t i = 0; i < std::size(name_cases); ++i) {
    SCOPED_TRACE(name_cases[i].value);
    // Each slash prints as a space in the full name, so "Ann /Lee/ Jr" has two spaces on each side
    // of Lee. A surname needs two slashes: "John /Smith" has one and gives an empty string.
    testing_support::run_result result = print_of(
        record("I" + std::to_string(i)), "\"[\" x.name.fullname \"] [\" x.name.surname \"] [\" x.name.gedcom \"]\"");
    EXPECT_EQ(result.output, std::string(name_cases[i].printed) + "\n");
    EXPECT_EQ(result.console, "");
  }
}

TEST_F(NameQualifiers, TheGedcomFormKeepsCapitalisedSurnames) {
  load("0 @I1@ INDI\n1 NAME Ann /Lee/\n");
  constexpr printed_case cases[] = {{"x.name.gedcom", "Ann /LEE/"}, {"x.name.surname", "LEE"}};
  expect_printed(record("I1"), cases);
}

TEST_F(NameQualifiers, NotesSourcesAndTheChainOfNames) {
  load("0 @I1@ INDI\n1 NAME Ann /Lee/\n2 NOTE born Lee\n2 SOUR @S1@\n1 NAME Annie\n0 @S1@ SOUR\n");
  // An absent reference is tested through ~~, which turns it into a printable 0. NOTE and SOUR
  // stand at level 2 under the first NAME, so Annie has no notes.
  constexpr printed_case cases[] = {
      {"x.name.notes.text.text", "born Lee"},
      {"x.name.sources.source.xref", "S1"},
      {"x.name.first.fullname", "Ann  LEE "},
      {"x.name.next.fullname", "Annie"},
      {"~~x.name.next.next", "0"},
      {"~~x.name.next.notes", "0"},
      {"x.name.tagcode", "NAME"},
      {"x.name.tagname", "Name"},
  };
  expect_printed(record("I1"), cases);
}

TEST_F(NameQualifiers, ANameWithoutFullNameGivesNullStrings) {
  // No loader fills this name, so its strings are null rather than empty, and ~ answers 1 for
  // each.
  name_structure empty{};
  constexpr printed_case cases[] = {{"~x.gedcom", "1"}, {"~x.fullname", "1"}, {"~x.surname", "1"}};
  expect_printed(template_value::reference(KIND_NAME, &empty), cases);
}

class TextQualifiers : public object_model_test {
 protected:
  void SetUp() override {
    object_model_test::SetUp();
    // CONC adds to the current line without a space and CONT starts a new one, so N1 holds the
    // lines A, BC and D. S1 holds two texts, the first of two lines.
    load(
        "0 @N1@ NOTE A\n1 CONT B\n1 CONC C\n1 CONT D\n"
        "0 @S1@ SOUR\n1 TEXT one\n2 CONT one b\n1 TEXT two\n");
  }
};

// CONT walks the lines of one text; NEXT goes to the next text of the cell.
TEST_F(TextQualifiers, LinesAndTexts) {
  // The CONC was joined to its line, so conc finds nothing. The note's text has no tag, which
  // makes tagcode and tagname null strings.
  constexpr printed_case note[] = {
      {"x.text.text", "A"},           {"x.text.cont.text", "BC"},
      {"x.text.cont.cont.text", "D"}, {"~~x.text.cont.cont.cont", "0"},
      {"~~x.text.conc", "0"},         {"~~x.text.next", "0"},
      {"~x.text.tagcode", "1"},       {"~x.text.tagname", "1"},
      {"x.text.first.text", "A"},
  };
  expect_printed(record("N1"), note);
  constexpr printed_case source[] = {
      {"x.text.text", "one"},        {"x.text.tagcode", "TEXT"},    {"x.text.tagname", "Text"},
      {"x.text.cont.text", "one b"}, {"~x.text.cont.tagcode", "1"}, {"x.text.next.text", "two"},
  };
  expect_printed(record("S1"), source);
}

TEST_F(TextQualifiers, AWhileLoopWalksTheLinesOfANote) {
  // The closing comma of print keeps the output on one line, and the loop ends when the cont of
  // line D is null.
  const char* const walk = "set t to x.text\nwhile t do\nprint t.text \";\" ,\nset t to t.cont\nend";
  testing_support::run_result result = run_with(record("N1"), walk);
  EXPECT_EQ(result.output, "A;BC;D;");
}

TEST_F(TextQualifiers, AForLoopWalksTheTextsOfACell) {
  // The loop steps as next does, so the continuation "one b" is not visited.
  const char* const walk = "for t in x.text do\nprint t.text \";\" ,\nend";
  EXPECT_EQ(run_with(record("S1"), walk).output, "one;two;");
}

class ReferenceQualifiers : public object_model_test {};

// A later TYPE under one REFN replaces an earlier one.
TEST_F(ReferenceQualifiers, NumberTypeAndChain) {
  load("0 @I1@ INDI\n1 REFN 42\n2 TYPE a\n2 TYPE b\n1 REFN 43\n");
  // The second REFN has no TYPE, so its type is a null string and b does not carry over from the
  // first.
  constexpr printed_case cases[] = {
      {"x.refns.number", "42"},       {"x.refns.type", "b"},
      {"x.refns.first.number", "42"}, {"x.refns.next.number", "43"},
      {"~x.refns.next.type", "1"},    {"~~x.refns.next.next", "0"},
      {"x.refns.tagcode", "REFN"},    {"x.refns.tagname", "Reference"},
  };
  expect_printed(record("I1"), cases);
}

}  // namespace
}  // namespace kfo
