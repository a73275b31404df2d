// GEDZIP archives on the command line: the GEDCOM file inside is read, and
// the media files beside it reach the site when the output program asks.
#include <gtest/gtest.h>

#include <algorithm>

#include "kfo_runner.h"
#include "zip_test_support.h"

namespace kfo_test {
namespace {

using kfo::testing_support::write_zip;

// Every file of every person's objects: reference, archive name, the path
// extracted into the site, media type.
const std::string media_program =
    "define do_initialize {\n}\n"
    "define do_index first {\n}\n"
    "define do_surnames first {\n}\n"
    "define do_mustra first local i o f {\n"
    "  for i in first do\n"
    "    for o in i.objects do\n"
    "      for f in o.files do\n"
    "        print i.xref \"|\" f.file \"|\" f.archivepath \"|\" f.extract \"|\" f.mime ;\n"
    "      end\n"
    "    end\n"
    "  end\n"
    "}\n"
    "define do_sources first {\n}\n"
    "define do_notes first {\n}\n"
    "define do_individuals first {\n}\n"
    "define do_families first {\n}\n";

const std::string media_gedcom =
    "0 HEAD\n1 GEDC\n2 VERS 7.0\n"
    "0 @I1@ INDI\n1 NAME Ann /Lee/\n"
    "1 OBJE\n2 FILE media/photo%20one.jpg\n3 FORM jpg\n"
    "1 OBJE @O1@\n"
    "0 @O1@ OBJE\n1 FILE ../escape.jpg\n1 FILE /absolute.jpg\n1 FILE missing.jpg\n2 FORM image/jpeg\n"
    "0 TRLR\n";

std::vector<std::string> run_args(const std::string& archive) {
  return {"-D", "OUTPUT_PROGRAM=\"media.tpl\"", archive};
}

TEST(Gedzip, MediaFilesAreExtractedIntoTheDestinationOnly) {
  kfo_sandbox box;
  box.write("media.tpl", media_program);
  ASSERT_TRUE(write_zip((box.dir() / "family.gdz").string(), {{"gedcom.ged", media_gedcom},
                                                              {"media/photo one.jpg", "JPEG bytes"},
                                                              {"../escape.jpg", "outside"},
                                                              {"/absolute.jpg", "outside"}}));
  run_result r = box.run(run_args("family.gdz"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(box.read("html/mustra.txt"),
            "I1|media/photo%20one.jpg|media/photo one.jpg|media/photo one.jpg|image/jpeg\n"
            "I1|../escape.jpg|../escape.jpg||image/jpeg\n"
            "I1|/absolute.jpg|/absolute.jpg||image/jpeg\n"
            "I1|missing.jpg|||image/jpeg\n");
  EXPECT_EQ(box.read("html/media/photo one.jpg"), "JPEG bytes");
  // Written through the page opener: announced and in the site's record.
  EXPECT_NE(r.err.find("Creating media/photo one.jpg\n"), std::string::npos) << r.err;
  EXPECT_NE(box.read("html/.kinfolio-files").find("media/photo one.jpg\n"), std::string::npos);
  // The warnings name each refused file once.
  EXPECT_NE(r.err.find("Output error (output template line 11): Media file '../escape.jpg' would be written "
                       "outside the destination\n"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("Media file '/absolute.jpg' would be written outside the destination\n"), std::string::npos);
  EXPECT_NE(r.err.find("Processed 15 GEDCOM lines, 1 individuals\n"), std::string::npos) << r.err;
  std::vector<std::string> files = box.files();
  EXPECT_EQ(std::count_if(files.begin(), files.end(),
                          [](const std::string& f) { return f.find("escape") != std::string::npos; }),
            0);
  EXPECT_FALSE(std::filesystem::exists(box.dir().parent_path() / "escape.jpg"));
}

struct archive_case {
  const char* name;
  std::vector<kfo::testing_support::zip_entry> entries;  // none: not a zip archive at all
  const char* message;
};

TEST(Gedzip, ArchivesWithoutAGedcomFileAreReported) {
  const archive_case cases[] = {
      {"empty.gdz", {{"media/photo.jpg", "JPEG"}}, "No gedcom.ged in GEDZIP file 'empty.gdz'\n"},
      {"broken.gdz", {}, "Can't open GEDCOM file 'broken.gdz'\n"},
  };
  for (const archive_case& c : cases) {
    SCOPED_TRACE(c.name);
    kfo_sandbox box;
    if (c.entries.empty())
      box.write(c.name, "0 HEAD\n0 TRLR\n");
    else
      ASSERT_TRUE(write_zip((box.dir() / c.name).string(), c.entries));
    run_result r = box.run({c.name});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("No valid GEDCOM lines found\n"), std::string::npos) << r.err;
  }
}

// A zip archive under another name is still read as one, and the name of
// its GEDCOM file may differ in letter case; the built-in program writes
// its site from it as from a plain file.
TEST(Gedzip, AZipArchiveIsKnownByItsContent) {
  kfo_sandbox box;
  ASSERT_TRUE(
      write_zip((box.dir() / "family.zip").string(), {{"GEDCOM.GED", "0 @I1@ INDI\n1 NAME Ann /Lee/\n0 TRLR\n"}}));
  run_result r = box.run({"family.zip"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Processed 3 GEDCOM lines, 1 individuals\n"), std::string::npos) << r.err;
  EXPECT_NE(box.read("html/persons.htm").find("Ann"), std::string::npos);
}

}  // namespace
}  // namespace kfo_test
