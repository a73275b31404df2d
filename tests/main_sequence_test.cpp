// The converter's run from the command line to the summary line.
#include <gtest/gtest.h>

#include "kfo_runner.h"

namespace kfo_test {
namespace {

const std::string banner = "KINFOLIO v3.5e-WIN31 (Sep 26 1998)\n\n";

// The text names the program by the path it was started with, so a caller passes KFO_EXECUTABLE,
// the path that run puts on the command line.
std::string usage(const std::string& program) {
  return "Usage: " + program + " [-HvDft] [[--] <gedcom-file> ...]\nUse `" + program +
         " -H' for a more detailed list of options\n";
}

// The summary counts these lines: two for the header, three for each person, three for the family,
// two for the source and one for the trailer make 14.
const std::string small_family =
    "0 HEAD\n1 CHAR ASCII\n"
    "0 @I1@ INDI\n1 NAME John /Smith/\n1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Mary /Jones/\n1 FAMS @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"
    "0 @S1@ SOUR\n1 TITL Parish register\n"
    "0 TRLR\n";

TEST(MainSequence, WithoutArgumentsExplainsHowToStartAndFails) {
  kfo_sandbox box;
  run_result r = box.run({});
  EXPECT_EQ(r.status, 1);
  // The banner goes to standard output and the help to standard error, so each is compared with
  // its own stream.
  EXPECT_EQ(r.out, banner);
  EXPECT_EQ(r.err,
            "Launch this program from the File Manager, using the\n"
            "'Run' item under the 'File' menu to specify command-line\n"
            "arguments.\n" +
                usage(KFO_EXECUTABLE));
}

TEST(MainSequence, SummaryCountsTheFourRecordKinds) {
  kfo_sandbox box;
  box.write("family.ged", small_family);
  run_result r = box.run({"family.ged"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Reading GEDCOM data\n"), std::string::npos);
  // The newline right after the sources shows that a kind without records, here the notes, is left
  // out instead of being counted as 0. The words stay plural for a count of one.
  EXPECT_NE(r.err.find("Processed 14 GEDCOM lines, 2 individuals, 1 families, 1 sources\n"), std::string::npos)
      << r.err;
  // The closing line has 20 characters with its newline, so this checks that nothing follows it.
  EXPECT_EQ(r.err.substr(r.err.size() - 20), "Processing complete\n");
}

TEST(MainSequence, SummaryWithoutRecordsIsTheLineCountAlone) {
  kfo_sandbox box;
  box.write("empty.ged", "0 HEAD\n0 TRLR\n");
  run_result r = box.run({"empty.ged"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Processed 2 GEDCOM lines\n"), std::string::npos) << r.err;
}

TEST(MainSequence, TwoFilesFeedOneRunAndAMissingOneIsSkipped) {
  kfo_sandbox box;
  // Neither file is complete: a.ged has no header or trailer and b.ged has no header. Their 2 and
  // 3 lines add up to 5 and their persons to 2. The missing file is named first, so skipping it
  // must not stop the files after it.
  box.write("a.ged", "0 @I1@ INDI\n1 NAME A /B/\n");
  box.write("b.ged", "0 @I2@ INDI\n0 @N1@ NOTE hello\n0 TRLR\n");
  run_result r = box.run({"missing.ged", "a.ged", "b.ged"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Can't open GEDCOM file 'missing.ged'\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Processed 5 GEDCOM lines, 2 individuals, 1 notes\n"), std::string::npos) << r.err;
}

TEST(MainSequence, NothingValidEndsTheRun) {
  struct scenario {
    const char* name;
    std::vector<std::string> args;
  };
  // The rows reach the same message in different ways: no file opens, a file opens but holds no
  // usable line, or the argument list names no file. The last differs from an empty list, which
  // gets the usage text.
  const scenario scenarios[] = {
      {"unreadable file only", {"missing.ged"}},
      {"file of malformed lines", {"junk.ged"}},
      {"options but no file", {"--"}},
  };
  for (const auto& s : scenarios) {
    kfo_sandbox box;
    // Neither line starts with a level number. The file is written for all the rows, though only
    // one names it.
    box.write("junk.ged", "no level here\nnor here\n");
    run_result r = box.run(s.args);
    EXPECT_EQ(r.status, 1) << s.name;
    EXPECT_NE(r.err.find("No valid GEDCOM lines found\n"), std::string::npos) << s.name << ": " << r.err;
    EXPECT_EQ(r.err.find("Processing complete"), std::string::npos) << s.name;
  }
}

TEST(MainSequence, ErrorFileIsEmptiedAndReceivesTheReaderWarnings) {
  kfo_sandbox box;
  box.write("KFOERRS.TXT", "left over from an earlier run\n");
  box.write("bad.ged", "0 HEAD\n1\n0 @I1 INDI\n0 TRLR\n");
  run_result r = box.run({"bad.ged"});
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string warnings =
      "bad.ged: 2: Malformed GEDCOM line ignored\n"
      "bad.ged: 3: Non-terminated cross-reference -- line ignored\n";
  EXPECT_NE(r.err.find(warnings), std::string::npos) << r.err;
  // Equality, where a search would not do: the old text must be gone, and the progress lines of
  // the console must not be in the file.
  EXPECT_EQ(box.read("KFOERRS.TXT"), warnings);
}

// The console of a run of one person whose output program writes no page,
// from the summary on; each switch that is off takes its phase's lines away.
TEST(MainSequence, EachPhaseRunsAndSpeaksOnlyWhileItsSwitchIsOn) {
  // do_mustra has to be defined even though it does nothing, because a run with GENERATE_MUSTRA on
  // fails when the function is missing.
  const std::string quiet_program = "define do_initialize {\n}\ndefine do_mustra i {\n}\n";
  // The first sort belongs to the common head, as it is announced even with every switch off.
  const std::string head =
      "Reading GEDCOM data\n"
      "Building lineage-linked database\n"
      "Processed 4 GEDCOM lines, 1 individuals\n"
      "Sorting individuals for index\n";
  const std::string index = "Generating index files\n";
  const std::string sources = "Generating sources files\n";
  const std::string notes = "Generating notes files\n";
  // The sort announced here goes with its phase: with GENERATE_INDIVIDUALS off both lines vanish.
  // The families work the same way.
  const std::string individuals = "Resorting individuals\nGenerating individuals files\n";
  const std::string families = "Sorting families\nGenerating families files\n";
  // GENERATE_MUSTRA is listed with the others although no line in these expectations belongs to
  // it.
  const std::string all_off[] = {"GENERATE_INDEX=0", "GENERATE_MUSTRA=0",      "GENERATE_SOURCES=0",
                                 "GENERATE_NOTES=0", "GENERATE_INDIVIDUALS=0", "GENERATE_FAMILIES=0"};
  struct example {
    const char* what;
    std::vector<std::string> defines;
    std::string phases;
  };
  const example examples[] = {
      {"every switch on", {}, index + sources + notes + individuals + families},
      {"index off", {"GENERATE_INDEX=0"}, sources + notes + individuals + families},
      {"sources and notes off", {"GENERATE_SOURCES=0", "GENERATE_NOTES=0"}, index + individuals + families},
      {"individuals off", {"GENERATE_INDIVIDUALS=0"}, index + sources + notes + families},
      {"families off", {"GENERATE_FAMILIES=0"}, index + sources + notes + individuals},
      {"every switch off", {std::begin(all_off), std::end(all_off)}, ""},
  };
  for (const example& e : examples) {
    kfo_sandbox box;
    box.write("one.ged", "0 HEAD\n0 @I1@ INDI\n1 NAME A /B/\n0 TRLR\n");
    box.write("quiet.tpl", quiet_program);
    std::vector<std::string> args = {"-D", "OUTPUT_PROGRAM=\"quiet.tpl\""};
    for (const std::string& d : e.defines) args.insert(args.end(), {"-D", d});
    args.push_back("one.ged");
    run_result r = box.run(args);
    EXPECT_EQ(r.status, 0) << e.what << "\n" << r.err;
    // The whole console is compared, so a phase that speaks out of turn or in another order fails
    // as well.
    EXPECT_EQ(r.err, head + e.phases + "Processing complete\n") << e.what;
    // The error file is created even when there is nothing to report. No page appears beside the
    // inputs.
    EXPECT_EQ(box.files(), (std::vector<std::string>{"KFOERRS.TXT", "one.ged", "quiet.tpl"})) << e.what;
  }
}

// A navigation string built before any page is written: the top pages'
// addresses are known from the first routine on, from the options file's
// set_options as from do_initialize.
TEST(MainSequence, TopPageAddressesReadAsLinksBeforeAnyPage) {
  // The same string is written twice because the syntax differs: print takes its values side by
  // side, while set takes one expression, joined with ^.
  const std::string navigation = "\"[\" PATH_TO_ROOT \"|\" PERSONS_URL \"|\" SURNAMES_URL \"]\"";
  const std::string concatenated = "\"[\" ^ PATH_TO_ROOT ^ \"|\" ^ PERSONS_URL ^ \"|\" ^ SURNAMES_URL ^ \"]\"";
  kfo_sandbox box;
  box.write("one.ged", "0 HEAD\n0 @I1@ INDI\n0 TRLR\n");
  // No argument names this file; the run picks up options.tpl from its working directory.
  box.write("options.tpl", "define set_options {\n print \"options \" " + navigation + " ;\n}\n");
  box.write("p.tpl", "define do_initialize {\n set nav to " + concatenated +
                         "\n print \"output \" nav ;\n}\ndefine do_mustra i {\n}\n");
  // The options line is the same in both rows, so the -D settings do not show in set_options yet.
  // They do in do_initialize: with FILES_PER_DIRECTORY=0 the path to the root is empty, and
  // ../persons.htm becomes persons.html under the other file name template.
  const struct {
    std::vector<std::string> defines;
    const char* printed;
  } layouts[] = {
      {{}, "options [../|../persons.htm|../surnames.htm]\noutput [../|../persons.htm|../surnames.htm]\n"},
      {{"-D", "FILES_PER_DIRECTORY=0", "-D", "FILENAME_TEMPLATE=\"%s.html\""},
       "options [../|../persons.htm|../surnames.htm]\noutput [|persons.html|surnames.html]\n"},
  };
  for (const auto& layout : layouts) {
    std::vector<std::string> args = {"-D", "OUTPUT_PROGRAM=\"p.tpl\""};
    args.insert(args.end(), layout.defines.begin(), layout.defines.end());
    args.push_back("one.ged");
    run_result r = box.run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, banner + layout.printed);
  }
}

TEST(MainSequence, WithTheMustraSwitchOffNoDoMustraIsNeeded) {
  kfo_sandbox box;
  box.write("one.ged", "0 HEAD\n0 @I1@ INDI\n0 TRLR\n");
  box.write("p.tpl", "define do_initialize {\n}\n");
  // Both runs use the same program, without do_mustra, and differ only in the switch.
  run_result off = box.run({"-D", "OUTPUT_PROGRAM=\"p.tpl\"", "-D", "GENERATE_MUSTRA=0", "one.ged"});
  EXPECT_EQ(off.status, 0) << off.err;
  run_result on = box.run({"-D", "OUTPUT_PROGRAM=\"p.tpl\"", "one.ged"});
  EXPECT_EQ(on.status, 1);
  // The error follows the start of the index phase, so the missing function is noticed when it is
  // called and not when the program is loaded.
  EXPECT_NE(on.err.find("Generating index files\n"
                        "Output error (output template line 0): Call to function not defined in template\n"),
            std::string::npos)
      << on.err;
  // The failing run comes second and empties the file first, so its message stands alone.
  EXPECT_EQ(box.read("KFOERRS.TXT"),
            "Output error (output template line 0): Call to function not defined in template\n");
}

TEST(MainSequence, SetupFailuresAndTheirOrder) {
  const std::string summary =
      "Reading GEDCOM data\n"
      "Building lineage-linked database\n"
      "Processed 3 GEDCOM lines, 1 individuals\n";
  struct example {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  // The expected texts fix the order of the setup. The output program and the error file are
  // opened before any GEDCOM data is read, the destination directory is created after the summary
  // and before the first sort. Only the error file may fail without ending the run; in that row
  // the phases are off, so the closing line follows the first sort.
  const example examples[] = {
      {"destination is a file",
       {"-D", "DESTINATION_DIRECTORY=\"one.ged\"", "one.ged"},
       1,
       summary + "Unable to create destination directory 'one.ged'\n"},
      {"destination below a missing directory",
       {"-D", "DESTINATION_DIRECTORY=\"no/such/site\"", "one.ged"},
       1,
       summary + "Unable to create destination directory 'no/such/site'\n"},
      {"output program that cannot be read",
       {"-D", "OUTPUT_PROGRAM=\"missing.tpl\"", "one.ged"},
       1,
       "Can't open output program file 'missing.tpl'\n"},
      {"error file that cannot be created",
       {"-D", "ERROR_FILE=\"no/such/errors.txt\"", "-D", "GENERATE_INDEX=0", "-D", "GENERATE_MUSTRA=0", "-D",
        "GENERATE_SOURCES=0", "-D", "GENERATE_NOTES=0", "-D", "GENERATE_INDIVIDUALS=0", "-D", "GENERATE_FAMILIES=0",
        "one.ged"},
       0,
       "Can't create error log file 'no/such/errors.txt'\n" + summary +
           "Sorting individuals for index\nProcessing complete\n"},
  };
  for (const example& e : examples) {
    kfo_sandbox box;
    box.write("one.ged", "0 HEAD\n0 @I1@ INDI\n0 TRLR\n");
    run_result r = box.run(e.args);
    EXPECT_EQ(r.status, e.status) << e.what;
    EXPECT_EQ(r.err, e.err) << e.what;
    EXPECT_EQ(r.out, banner) << e.what;
  }
}

TEST(MainSequence, ReadsTheSampleFamily) {
  kfo_sandbox box;
  run_result r = box.run({std::string(KFO_SOURCE_DIR) + "/examples/sample-family.ged"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The search begins at the comma, which leaves the number of lines in the sample free to change,
  // but not the number of its records.
  EXPECT_NE(r.err.find(", 9 individuals, 3 families, 2 sources, 1 notes\n"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace kfo_test
