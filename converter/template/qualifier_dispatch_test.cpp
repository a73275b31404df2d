// Qualifier dispatch over all kinds, cross-reference forwarding, list walks
// and subscripts, with small stand-ins for records and links.
#include <gtest/gtest.h>

#include <string>

#include "bytes.h"
#include "interpreter_test_support.h"

namespace kfo {
namespace {

using testing_support::output_error;
using testing_support::run_program;
using testing_support::run_result;
using testing_support::run_to_the_end;

// Expected wording for one kind. The messages are spelled out in full because they follow no
// single pattern: some say "a nonexistent" where others say only "nonexistent", and the noun
// varies between record, structure and plainer words, so they can't be built from a kind's name.
struct kind_words {
  kind_code kind;
  // Message for a qualifier used on a null object of the kind; the run goes on after it.
  const char* absent;
  // Message for a name the kind doesn't answer when the object is present; this one ends the run
  // with exit code 1.
  const char* unrecognized;
};

// Both record loops below walk this table, so a kind added here is checked for the absent and the
// unrecognized case alike.
const kind_words record_kinds[] = {
    {KIND_INDIVIDUAL, "Qualifier applied to a nonexistent individual",
     "Unrecognized qualifier applied to individual record"},
    {KIND_FAMILY, "Qualifier applied to a nonexistent family", "Unrecognized qualifier applied to family record"},
    {KIND_NOTE, "Qualifier applied to a nonexistent note", "Unrecognized qualifier applied to note structure"},
    {KIND_SOURCE, "Qualifier applied to a nonexistent source", "Unrecognized qualifier applied to source record"},
    {KIND_SUBMITTER, "Qualifier applied to a nonexistent submitter",
     "Unrecognized qualifier applied to submitter record"},
    {KIND_REPOSITORY, "Qualifier applied to a nonexistent repository",
     "Unrecognized qualifier applied to repository record"},
    {KIND_HEADER, "Qualifier applied to a nonexistent GEDCOM header",
     "Unrecognized qualifier applied to GEDCOM header"},
    {KIND_NAME, "Qualifier applied to a nonexistent name", "Unrecognized qualifier applied to name structure"},
    {KIND_ATTRIBUTE, "Qualifier applied to a nonexistent attribute",
     "Unrecognized qualifier applied to attribute structure"},
    {KIND_EVENT, "Qualifier applied to a nonexistent event", "Unrecognized qualifier applied to event structure"},
    {KIND_PLACE, "Qualifier applied to a nonexistent place", "Unrecognized qualifier applied to place structure"},
    {KIND_REFERENCE, "Qualifier applied to a nonexistent reference structure",
     "Unrecognized qualifier applied to reference structure"},
    {KIND_TEXT, "Qualifier applied to a nonexistent text structure",
     "Unrecognized qualifier applied to text structure"},
    {KIND_INDEX_NODE, "Qualifier applied to a nonexistent index node", "Unrecognized qualifier applied to index node"},
    {KIND_SURNAME_NODE, "Qualifier applied to a nonexistent surname index node",
     "Unrecognized qualifier applied to surname index node"},
    {KIND_ORDINANCE, "Qualifier applied to a nonexistent ordinance",
     "Unrecognized qualifier applied to ordinance structure"},
    {KIND_ADDRESS, "Qualifier applied to a nonexistent address", "Unrecognized qualifier applied to address record"},
    {KIND_DATE, "Qualifier applied to a nonexistent date", "Unrecognized qualifier applied to date record"},
    {KIND_SOURCE_CITATION, "Qualifier applied to a nonexistent source citation",
     "Unrecognized qualifier applied to source citation"},
    {KIND_SOURCE_DATA, "Qualifier applied to nonexistent source data",
     "Unrecognized qualifier applied to source citation"},
    {KIND_CHANGE_INFO, "Qualifier applied to nonexistent change info", "Unrecognized qualifier applied to change info"},
    {KIND_REPOSITORY_CITATION, "Qualifier applied to a nonexistent repository citation",
     "Unrecognized qualifier applied to repository citation"},
    {KIND_OBJECT, "Qualifier applied to a nonexistent multimedia object",
     "Unrecognized qualifier applied to multimedia object"},
    {KIND_MEDIA_FILE, "Qualifier applied to a nonexistent multimedia file",
     "Unrecognized qualifier applied to multimedia file"},
    {KIND_CITING_RECORD, "Qualifier applied to a nonexistent citing record",
     "Unrecognized qualifier applied to citing record"},
    {KIND_FACT, "Qualifier applied to a nonexistent fact", "Unrecognized qualifier applied to fact"},
};

const char* const print_x_name = "define main x {\n print x.name ;\n}";

// A null object is survivable: the qualifier warns, gives the empty value, and the statements
// after it still run.
TEST(TemplateQualifierDispatch, AbsentObjectWarnsAndYieldsTheEmptyValue) {
  for (const kind_words& k : record_kinds) {
    SCOPED_TRACE(k.absent);
    interpreter run;
    run.push(template_value::reference(k.kind, nullptr));
    // The if shows that the null reference itself also counts as false, and the "false" it prints
    // proves the run got past the warning. The ; closing the print accounts for the newline in the
    // expected output.
    run_result result = run_program(run, "define main x {\n set y to x.name\n if x then else print \"false\" ; end\n}");
    EXPECT_EQ(result.output, "false\n");
    EXPECT_EQ(result.console,
              output_error(2, k.absent) + output_error(2, "Warning: new global variable created by assignment"));
    // Asserted rather than expected, since the next line dereferences the pointer.
    ASSERT_NE(run.find_global("y"), nullptr);
    EXPECT_TRUE(run.find_global("y")->is_empty());
  }
}

TEST(TemplateQualifierDispatch, UnknownQualifierOfAPresentObjectEndsTheRun) {
  // Only a non-null address is needed to make the object count as present; an int serves for each
  // kind.
  int object = 0;
  for (const kind_words& k : record_kinds) {
    SCOPED_TRACE(k.unrecognized);
    // The interpreter is built inside the lambda, so each kind starts fresh, and the exit happens
    // in the death test's child process, leaving the loop free to go on.
    auto run = [&] {
      interpreter interp;
      interp.push(template_value::reference(k.kind, &object));
      run_to_the_end(interp, print_x_name);
    };
    // Eq makes the whole of the error stream match; a bare string would be taken as a regular
    // expression found anywhere in it.
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(1), ::testing::Eq(output_error(2, k.unrecognized)));
  }
}

TEST(TemplateQualifierDispatch, KindsWithoutQualifiersAreOfIncorrectType) {
  int object = 0;
  // An empty value, an integer, and references whose kind code lies just past either end of the
  // valid range (kind_code_count and -1). All four must get the same fatal message, even though
  // the last two carry a non-null object.
  const template_value subjects[] = {
      template_value(),
      template_value::integer(7),
      template_value::reference(static_cast<kind_code>(kind_code_count), &object),
      template_value::reference(static_cast<kind_code>(-1), &object),
  };
  for (const template_value& subject : subjects) {
    SCOPED_TRACE(subject.kind());
    auto run = [&] {
      interpreter interp;
      interp.push(subject);
      run_to_the_end(interp, print_x_name);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(1),
                ::testing::Eq(output_error(2, "Qualifier applied to value of incorrect type")));
  }
}

// A condition on a kind outside the range must stop the run instead of quietly counting as true or
// false, even with a non-null object.
TEST(TemplateCondition, UnknownKindCodesAreFatal) {
  int object = 0;
  auto run = [&] {
    interpreter interp;
    interp.push(template_value::reference(static_cast<kind_code>(kind_code_count), &object));
    run_to_the_end(interp, "define main x {\n if x then end\n}");
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(1),
              ::testing::Eq(output_error(2, "Unknown type of value in conditional")));
}

// A stand-in record: a chain with a label, answering FIRST, NEXT, LABEL.
struct fake_record {
  const char* label;
  const fake_record* next;
};

// Either pushes exactly one result or reports the name as unrecognized, which ends the run. NEXT
// and LABEL read the record, so the subject must not be null. The site goes unused because names
// are compared afresh on each call.
void fake_family_qualifier(interpreter& run, template_value& subject, std::string_view name, qualifier_site&) {
  const auto* record = static_cast<const fake_record*>(subject.object());
  // FIRST gives back the subject itself, not the head of its chain, so f.first.label equals
  // f.label even for the second record.
  if (equals_ignoring_case(name, "FIRST"))
    run.push(subject);
  else if (equals_ignoring_case(name, "NEXT"))
    run.push(template_value::reference(KIND_FAMILY, record->next));
  else if (equals_ignoring_case(name, "LABEL"))
    run.push(template_value::string(record->label));
  else
    run.unrecognized_qualifier(KIND_FAMILY);
}

// A link carries its own next pointer, apart from the chain of the record it targets, so a walk
// over links and a walk over records can differ.
struct fake_link {
  const void* target;
  // The target is untyped, so this kind decides how it is treated when followed.
  kind_code expected_kind;
  const char* id;
  const fake_link* next;
};

// Dereferences the link without a check, so it must be given a non-null one. The id is passed on
// only as present or not.
link_view read_fake_link(const void* link) {
  const auto* l = static_cast<const fake_link*>(link);
  return {l->target, l->expected_kind, l->id != nullptr, l->next};
}

class TemplateLinks : public ::testing::Test {
 protected:
  // With initialisation mode on, the set statements in this fixture's programs add no warning
  // about a new global, unlike in AbsentObjectWarnsAndYieldsTheEmptyValue.
  TemplateLinks() {
    run_.set_initialisation_mode(true);
    run_.set_link_reader(read_fake_link);
    run_.install_qualifier_handler(KIND_FAMILY, fake_family_qualifier);
  }
  void push_link(const fake_link* link) { run_.push(template_value::reference(KIND_CROSS_REFERENCE, link)); }

  // Declared tail first, so each initializer points at a member already built. The interpreter
  // comes last and is therefore destroyed before the records and links its values point to.
  fake_record third_{"third", nullptr};
  fake_record second_{"second", &third_};
  fake_record first_{"first", &second_};
  fake_link to_second_{&second_, KIND_FAMILY, "F2", nullptr};
  fake_link to_first_{&first_, KIND_FAMILY, "F1", &to_second_};
  interpreter run_;
};

// The loop follows the links, not the records: two links give two rounds, although the record
// chain behind them goes on to "third".
TEST_F(TemplateLinks, ForOverLinksBindsTheLinkedRecords) {
  push_link(&to_first_);
  run_result result = run_program(
      run_, "define main links { for f in links do print f.label \"=\" f.first.label \" \" , end print ; }");
  EXPECT_EQ(result.output, "first=first second=second \n");
  EXPECT_EQ(result.console, "");
}

// l[n] takes n NEXT steps along the links. l[2] lands on the null link and is merely absent,
// without a warning; l[3] steps once more from null, which warns and gives the empty value.
TEST_F(TemplateLinks, SubscriptsWalkTheLinksToTheirEnd) {
  push_link(&to_first_);
  run_result result = run_program(run_,
                                  "define main l {\n print l[0].label l[1].label ;\n"
                                  " if l[2] then print \"present\" ; else print \"absent\" ; end\n"
                                  " set e to l[3]\n}");
  EXPECT_EQ(result.output, "firstsecond\nabsent\n");
  EXPECT_EQ(result.console, output_error(4, "Qualifier applied to a nonexistent cross-reference"));
  // The fourth step starts from that empty value, which has no qualifiers, so l[4] prints the
  // warning and then ends the run.
  auto beyond = [&] {
    push_link(&to_first_);
    run_to_the_end(run_, "define main l {\n set e to l[4]\n}");
  };
  EXPECT_EXIT(beyond(), ::testing::ExitedWithCode(1),
              ::testing::Eq(output_error(2, "Qualifier applied to a nonexistent cross-reference") +
                            output_error(2, "Qualifier applied to value of incorrect type")));
}

// Values pushed last bind to the first parameter, so second, first and link are &second_, &first_
// and to_first_. A link equals the record it targets on either side of =, giving 1, 1, 0 and, for
// link.next, 1.
TEST_F(TemplateLinks, EqualityComparesTheLinkedRecords) {
  push_link(&to_first_);
  run_.push(template_value::reference(KIND_FAMILY, &first_));
  run_.push(template_value::reference(KIND_FAMILY, &second_));
  run_result result = run_program(
      run_,
      "define main second first link { print (link = first) (first = link) (link = second) (link.next = second) ; }");
  EXPECT_EQ(result.output, "1101\n");
}

// Parameters bind in reverse of the pushes: a is to_first_, b the link without an id, c the null
// link. Only ~c is 1, so a missing id doesn't make a link absent.
TEST_F(TemplateLinks, LinkConditions) {
  fake_link without_id{&first_, KIND_FAMILY, nullptr, nullptr};
  push_link(nullptr);
  push_link(&without_id);
  push_link(&to_first_);
  run_result result = run_program(run_, "define main a b c { print ~a ~b ~c ; }");
  EXPECT_EQ(result.output, "001\n");
}

// The target is non-null and the id is present, so the event kind alone makes following the link
// fatal.
TEST_F(TemplateLinks, LinkToANonRecordKindCannotBeFollowed) {
  fake_link odd{&first_, KIND_EVENT, "E1", nullptr};
  auto run = [&] {
    push_link(&odd);
    run_to_the_end(run_, "define main l {\n print l.label ;\n}");
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(1),
              ::testing::Eq(output_error(2, "Attempt to resolve undefined cross-reference")));
}

// The name is forwarded to the family handler, so the error speaks of a family record and not of
// the cross-reference.
TEST_F(TemplateLinks, UnknownQualifierIsTheTargetKindsError) {
  auto run = [&] {
    push_link(&to_first_);
    run_to_the_end(run_, "define main l {\n print l.husband ;\n}");
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(1),
              ::testing::Eq(output_error(2, "Unrecognized qualifier applied to family record")));
}

// Subscripts on a plain record use its handler's NEXT: f[0] takes no step, f[2] reaches "third",
// and f[3] is the null reference after it, which counts as false.
TEST_F(TemplateLinks, RecordSubscriptsWalkTheChain) {
  run_.push(template_value::reference(KIND_FAMILY, &first_));
  run_result result =
      run_program(run_, "define main f { print f[0].label f[2].label ; if f[3] then else print \"end\" ; end }");
  EXPECT_EQ(result.output, "firstthird\nend\n");
}

}  // namespace
}  // namespace kfo
