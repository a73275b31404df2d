// Qualifiers of multimedia objects and their files, in the forms of GEDCOM
// 5.5 (FORM and TITL beside FILE), 5.5.1 (FORM under FILE) and 7.0 (a
// media type as FORM), linked and inline, under every owner that has them.
#include <gtest/gtest.h>

#include "object_test_support.h"

namespace kfo {
namespace {

using testing_support::object_model_test;
using testing_support::printed_case;
using testing_support::run_program;
using testing_support::run_result;
using testing_support::run_to_the_end;

constexpr const char* media_gedcom =
    "0 @I1@ INDI\n"
    "1 NAME Ann /Lee/\n"
    "1 OBJE @O1@\n"
    "1 OBJE\n"
    "2 FORM gif\n"
    "2 TITL Old style\n"
    "2 FILE old.gif\n"
    "1 OBJE\n"
    "2 FILE new.png\n"
    "3 FORM png\n"
    "4 MEDI photo\n"
    "2 TITL Inline\n"
    "2 NOTE about the picture\n"
    "1 BIRT\n"
    "2 OBJE @O2@\n"
    "2 SOUR @S1@\n"
    "3 OBJE @O1@\n"
    "1 NOTE person note\n"
    "0 @F1@ FAM\n"
    "1 OBJE @O2@\n"
    "0 @S1@ SOUR\n"
    "1 OBJE @O1@\n"
    "0 @U1@ SUBM\n"
    "1 OBJE\n"
    "2 FILE me.jpg\n"
    "0 @O1@ OBJE\n"
    "1 FILE media/photo one.jpg\n"
    "2 FORM image/jpeg\n"
    "3 MEDI PHOTO\n"
    "2 TITL Photo one\n"
    "1 FILE clip.mp3\n"
    "2 FORM application/x-mp3\n"
    "1 NOTE object note\n"
    "1 RIN 7\n"
    "1 REFN R-7\n"
    "0 @O2@ OBJE\n"
    "1 FILE C:\\Media\\scan.TIF\n"
    "0 TRLR\n";

class MediaQualifiers : public object_model_test {
 protected:
  void SetUp() override {
    object_model_test::SetUp();
    load(media_gedcom);
  }
};

constexpr printed_case person_media_cases[] = {
    // A linked object record, 7.0 style.
    {"x.objects.xref", "O1"},
    {"x.objects.tagcode", "OBJE"},
    {"x.objects.tagname", "Object"},
    {"x.objects.files.tagcode", "FILE"},
    {"x.objects.files.file", "media/photo one.jpg"},
    {"x.objects.files.form", "image/jpeg"},
    {"x.objects.files.mime", "image/jpeg"},
    {"x.objects.files.title", "Photo one"},
    {"x.objects.files.next.file", "clip.mp3"},
    {"x.objects.files.next.mime", "application/x-mp3"},
    {"~x.objects.files.next.title", "1"},
    {"~x.objects.files.next.next", "1"},
    {"x.objects.notes.text.text", "object note"},
    {"x.objects.rin.text", "7"},
    {"x.objects.refns.number", "R-7"},
    {"~x.objects.title", "1"},
    {"~x.objects.files.archivepath", "1"},
    {"~x.objects.files.extract", "1"},
    // Inline, 5.5: FORM and TITL of the object stand for its file.
    {"~x.objects.next.xref", "1"},
    {"x.objects.next.form", "gif"},
    {"x.objects.next.title", "Old style"},
    {"x.objects.next.files.file", "old.gif"},
    {"x.objects.next.files.form", "gif"},
    {"x.objects.next.files.mime", "image/gif"},
    {"x.objects.next.files.title", "Old style"},
    // Inline, 5.5.1: FORM under FILE, TITL beside it.
    {"x.objects.next.next.files.file", "new.png"},
    {"x.objects.next.next.files.form", "png"},
    {"x.objects.next.next.files.mime", "image/png"},
    {"x.objects.next.next.files.title", "Inline"},
    {"x.objects.next.next.notes.text.text", "about the picture"},
    {"~x.objects.next.next.next", "1"},
    // Under an event and under its citation; a type from the file's ending.
    {"x.birth.objects.xref", "O2"},
    {"x.birth.objects.files.file", "C:\\Media\\scan.TIF"},
    {"x.birth.objects.files.mime", "image/tiff"},
    {"~x.birth.objects.files.form", "1"},
    {"x.birth.sources.objects.files.title", "Photo one"},
};

TEST_F(MediaQualifiers, OfAPersonAndItsFacts) { expect_printed(record("I1"), person_media_cases); }

TEST_F(MediaQualifiers, OfFamiliesSourcesAndSubmitters) {
  constexpr printed_case family_cases[] = {{"x.objects.xref", "O2"}};
  expect_printed(record("F1"), family_cases);
  constexpr printed_case source_cases[] = {{"x.objects.files.title", "Photo one"}};
  expect_printed(record("S1"), source_cases);
  constexpr printed_case submitter_cases[] = {{"x.objects.files.file", "me.jpg"},
                                              {"x.objects.files.mime", "image/jpeg"}};
  template_value submitter = template_value::reference(KIND_SUBMITTER, db.submitters.first);
  expect_printed(submitter, submitter_cases);
}

TEST_F(MediaQualifiers, AListOfObjectsIsWalkedLinkByLink) {
  run.push(record("I1"));
  run_result result =
      run_program(run, "define main x local o {\nfor o in x.objects do\n print o.files.file \"|\" ,\nend\nprint ;\n}");
  EXPECT_EQ(result.output, "media/photo one.jpg|old.gif|new.png|\n");
  EXPECT_EQ(result.console, "");
}

// The notes and citations of inline objects are numbered after all others,
// so that the numbers the pages show for every other structure stay; the
// notes of OBJE records are numbered where they stand, as they always were.
TEST_F(MediaQualifiers, StructuresInsideInlineObjectsAreNumberedLast) {
  constexpr printed_case serial_cases[] = {
      {"x.birth.sources.serial", "1"},
      {"x.notes.serial", "2"},
      {"x.objects.notes.serial", "3"},
      {"x.objects.next.next.notes.serial", "4"},
  };
  expect_printed(record("I1"), serial_cases);
}

// Files are written into the destination, which exists only once the
// options and the GEDCOM files are read.
TEST_F(MediaQualifiers, NothingIsExtractedBeforeThePagesAreWritten) {
  run.set_initialisation_mode(true);
  run_result result = print_of(record("I1"), "x.objects.next.files.extract");
  EXPECT_EQ(result.output, "\n");
  EXPECT_EQ(result.console, testing_support::output_error(2, "Media files are extracted only while pages are written"));
}

TEST_F(MediaQualifiers, AnUnknownQualifierOfAnObjectOrFileEndsTheRun) {
  for (const char* path : {"x.objects.bogus", "x.objects.files.bogus"}) {
    SCOPED_TRACE(path);
    auto run_path = [&] {
      run.push(record("I1"));
      run_to_the_end(run, "define main x {\n print " + std::string(path) + " ;\n}");
    };
    EXPECT_EXIT(
        run_path(), ::testing::ExitedWithCode(1),
        ::testing::Eq(testing_support::output_error(2, std::string(path).ends_with("files.bogus")
                                                           ? "Unrecognized qualifier applied to multimedia file"
                                                           : "Unrecognized qualifier applied to multimedia object")));
  }
}

}  // namespace
}  // namespace kfo
