// What every kind shares once the object model is installed: unknown
// names end the run with the kind's words, absent objects warn, kinds that
// are no lists cannot be walked, and tag names keep their language.
#include "object_model.h"

#include <gtest/gtest.h>

#include "object_test_support.h"

namespace kfo {
namespace {

using testing_support::object_model_test;
using testing_support::output_error;
using testing_support::printed_case;
using testing_support::run_program;
using testing_support::run_result;
using testing_support::run_to_the_end;

// Present objects with every field absent.
const individual_record blank_individual{};
// These objects have static storage, so the addresses kept in unknown_cases stay valid while the
// tests run.
const family_record blank_family{};
const note_structure blank_note{};
const source_record blank_source{};
const submitter_record blank_submitter{};
const repository_record blank_repository{};
const gedcom_header blank_header{};
const name_structure blank_name{};
const attribute_structure blank_attribute{};
const event_structure blank_event{};
const place_structure blank_place{};
const reference_structure blank_reference{};
const text_structure blank_text{};
const index_node blank_index_node{};
const surname_index_node blank_surname_node{};
const ordinance_structure blank_ordinance{};
const address_record blank_address{};
const date_record blank_date{};
const source_citation blank_citation{};
const source_data blank_data{};
const change_info blank_change{};
const repository_citation blank_repository_citation{};

// One row for each kind under test. The message in words also labels the case when it fails.
struct unknown_case {
  kind_code kind;
  // Untyped, so nothing but care keeps the object in step with the kind beside it; a mismatch
  // would make the handler read the wrong struct.
  const void* object;
  const char* qualifier;  // a name the kind does not answer
  const char* words;
};

// Names of other kinds' tables are unknown too; so are FIRST and NEXT for
// the kinds that are no lists, and TAGCODE for index nodes.
const unknown_case unknown_cases[] = {
    {KIND_INDIVIDUAL, &blank_individual, "husband", "Unrecognized qualifier applied to individual record"},
    {KIND_FAMILY, &blank_family, "name", "Unrecognized qualifier applied to family record"},
    {KIND_NOTE, &blank_note, "notes", "Unrecognized qualifier applied to note structure"},
    {KIND_SOURCE, &blank_source, "sources", "Unrecognized qualifier applied to source record"},
    {KIND_SUBMITTER, &blank_submitter, "xref", "Unrecognized qualifier applied to submitter record"},
    {KIND_REPOSITORY, &blank_repository, "url", "Unrecognized qualifier applied to repository record"},
    {KIND_HEADER, &blank_header, "first", "Unrecognized qualifier applied to GEDCOM header"},
    {KIND_NAME, &blank_name, "name", "Unrecognized qualifier applied to name structure"},
    {KIND_ATTRIBUTE, &blank_attribute, "date", "Unrecognized qualifier applied to attribute structure"},
    {KIND_EVENT, &blank_event, "event", "Unrecognized qualifier applied to event structure"},
    {KIND_PLACE, &blank_place, "next", "Unrecognized qualifier applied to place structure"},
    {KIND_REFERENCE, &blank_reference, "text", "Unrecognized qualifier applied to reference structure"},
    {KIND_TEXT, &blank_text, "value", "Unrecognized qualifier applied to text structure"},
    {KIND_INDEX_NODE, &blank_index_node, "tagcode", "Unrecognized qualifier applied to index node"},
    {KIND_SURNAME_NODE, &blank_surname_node, "xref", "Unrecognized qualifier applied to surname index node"},
    {KIND_ORDINANCE, &blank_ordinance, "text", "Unrecognized qualifier applied to ordinance structure"},
    {KIND_ADDRESS, &blank_address, "first", "Unrecognized qualifier applied to address record"},
    {KIND_DATE, &blank_date, "next", "Unrecognized qualifier applied to date record"},
    {KIND_SOURCE_CITATION, &blank_citation, "sourc", "Unrecognized qualifier applied to source citation"},
    {KIND_SOURCE_DATA, &blank_data, "serial", "Unrecognized qualifier applied to source citation"},
    {KIND_CHANGE_INFO, &blank_change, "first", "Unrecognized qualifier applied to change info"},
    {KIND_REPOSITORY_CITATION, &blank_repository_citation, "xref",
     "Unrecognized qualifier applied to repository citation"},
};

// An unknown qualifier exits the process, so every case runs as a death test in a child process
// and the loop goes on in the parent.
TEST(ObjectModel, AnUnknownQualifierEndsTheRunWithTheWordsOfItsKind) {
  for (const unknown_case& c : unknown_cases) {
    SCOPED_TRACE(c.words);
    // The interpreter is created inside the lambda, so each case starts with a fresh one and
    // leaves nothing behind for the next.
    auto run = [&] {
      interpreter interp;
      install_object_model(interp);
      // The pushed reference becomes the argument x of main.
      interp.push(template_value::reference(c.kind, c.object));
      run_to_the_end(interp, std::string("define main x {\n print x.") + c.qualifier + " ;\n}");
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(1), ::testing::Eq(output_error(2, c.words)));
  }
}

// Three persons in one chain: I1 has a name and a death without details but no birth, while I2 and
// I3 have nothing at all.
class AbsentObjects : public object_model_test {
 protected:
  void SetUp() override {
    // The base fixture has to be set up before load is called.
    object_model_test::SetUp();
    load("0 @I1@ INDI\n1 NAME Ann\n1 DEAT\n0 @I2@ INDI\n0 @I3@ INDI\n");
  }
};

TEST_F(AbsentObjects, AQualifierOnAnAbsentEventWarnsAndGivesTheEmptyValue) {
  run_result result = run_with(record("I1"), "set d to x.birth.date\nprint \"[\" d \"]\" ;");
  EXPECT_EQ(result.output, "[]\n");
  EXPECT_EQ(result.console, output_error(2, "Qualifier applied to a nonexistent event") +
                                output_error(2, "Warning: new global variable created by assignment") +
                                output_error(3, "Attempt to print something not an integer or string"));
}

// The empty value takes no qualifier: the path must be tested step by step.
TEST_F(AbsentObjects, AQualifierOnTheEmptyValueEndsTheRun) {
  // The first qualifier, date, meets an absent event and only warns. The second, value, meets the
  // empty value that date left behind, and that ends the run, so both messages appear in this
  // order.
  auto run_path = [&] {
    run.push(record("I1"));
    run_to_the_end(run, "define main x {\n print x.birth.date.value ;\n}");
  };
  EXPECT_EXIT(run_path(), ::testing::ExitedWithCode(1),
              ::testing::Eq(output_error(2, "Qualifier applied to a nonexistent event") +
                            output_error(2, "Qualifier applied to value of incorrect type")));
}

// The operator ~ gives 1 for something absent. The death is present but bare, so its date, place
// and text can be asked for; the birth is absent itself and is therefore tested without a further
// qualifier.
TEST_F(AbsentObjects, AbsentPartsOfAPresentObjectAreFalse) {
  constexpr printed_case cases[] = {
      {"~x.birth", "1"},      {"~x.death.date", "1"}, {"~x.death.place", "1"},
      {"~x.name.notes", "1"}, {"~x.title", "1"},      {"~x.death.text", "1"},
  };
  expect_printed(record("I1"), cases);
}

// The surname is a null string: false under ~, yet printable as nothing. The empty value differs,
// since printing it is reported as an error.
TEST_F(AbsentObjects, APersonWithoutANameHasAnAbsentNameAndANullSurname) {
  constexpr printed_case cases[] = {{"~x.name", "1"}, {"~x.names", "1"}, {"~x.surname", "1"}, {"x.surname", ""}};
  expect_printed(record("I2"), cases);
}

// Subscripts count from 0, so x[0] is I1 itself and x[2] is two steps on, at I3. One step past the
// end, x[3] is absent and does not end the run.
TEST_F(AbsentObjects, SubscriptsStepAlongTheChain) {
  constexpr printed_case cases[] = {{"x[0].xref", "I1"}, {"x[2].xref", "I3"}, {"~x[3]", "1"}};
  expect_printed(record("I1"), cases);
}

TEST_F(AbsentObjects, ADateCannotBeWalkedAsAList) {
  load("0 @I9@ INDI\n1 BIRT\n2 DATE 1900\n");
  auto walk = [&] {
    run.push(record("I9"));
    run_to_the_end(run, "define main x {\n for d in x.birth.date do\n print \"no\" ;\n end\n}");
  };
  EXPECT_EXIT(walk(), ::testing::ExitedWithCode(1),
              ::testing::Eq(output_error(2, "Unrecognized qualifier applied to date record")));
}

// One qualifier written once meets subjects of several kinds, and so does
// one for loop's FIRST and NEXT: each use answers by its subject's table,
// however the kinds alternate.
TEST_F(AbsentObjects, OneWrittenQualifierAnswersEachKindByItsOwnTable) {
  // This load adds to the records from SetUp: I1 can still be found below, and its chain still
  // counts three persons.
  load("0 @F1@ FAM\n0 @S1@ SOUR\n1 TITL Book\n");
  // Arguments are pushed last first: the person, pushed last, becomes i, the first parameter of
  // main.
  run.push(record("S1"));
  run.push(record("F1"));
  run.push(record("I1"));
  run_result result =
      run_program(run,
                  "define id x { print x.xref \"/\" , }\n"
                  "define count x local n y { set n to 0 for y in x do set n to n + 1 end print n \"/\" , }\n"
                  "define main i f s {\n"
                  " id i ; id f ; id s ; id i ; id s ;\n"
                  " count \"a b c\" ; count i ; count \"d e\" ; count f ; print ;\n"
                  "}\n");
  // The five identifiers come from one x.xref. The counts follow: three words, three persons, two
  // words and one family. Strings are walked word by word, between walks over records.
  EXPECT_EQ(result.output, "I1/F1/S1/I1/S1/3/3/2/1/\n");
  EXPECT_EQ(result.console, "");
}

// A structure's tag name is the one stored when the file was read; fixed
// tags are looked up in the language in effect now.
TEST_F(AbsentObjects, TagNamesOfStoredTagsKeepTheLanguageTheyWereReadIn) {
  load("0 @I8@ INDI\n1 BIRT\n");
  // The change has to come after load. The birth's tag name was stored while reading and stays
  // "Birth", whereas the person's is looked up when printed and comes out as "Individu". The tag
  // code does not depend on the language.
  options().language = 1;
  constexpr printed_case cases[] = {
      {"x.birth.tagname", "Birth"},
      {"x.tagname", "Individu"},
      {"x.tagcode", "INDI"},
  };
  expect_printed(record("I8"), cases);
}

}  // namespace
}  // namespace kfo
