// Pages rendered by several workers: a user's program that carries state
// from page to page gets one unless it asks, a fatal error in the middle of
// a phase ends the run there whatever the number of workers, and a worker
// that dies ends the run with a message that names its phase.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "kfo_runner.h"

namespace kfo_test {
namespace {

// Twenty persons in index order I1 .. I20, a page each in the top
// directory.
std::string twenty_persons() {
  std::string ged = "0 HEAD\n";
  for (int i = 1; i <= 20; ++i) {
    char given[8];
    std::snprintf(given, sizeof given, "A%02d", i);
    ged += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME " + given + " /Lee/\n";
  }
  return ged + "0 TRLR\n";
}

const std::vector<std::string> page_per_person = {"-D", "INDIVIDUALS_PER_FILE=0", "-D", "FILES_PER_DIRECTORY=0",
                                                  "-D", "GENERATE_MUSTRA=0",      "-D", "OUTPUT_PROGRAM=\"p.tpl\""};

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The files of the site and what each holds.
std::string site_of(const kfo_sandbox& box) {
  std::string site;
  for (const std::string& name : box.files())
    if (name.rfind("html/", 0) == 0 || name == "KFOERRS.TXT") site += name + ":" + box.read(name) + "|";
  return site;
}

TEST(PageWorkers, AUsersProgramKeepsItsGlobalsFromPageToPageUnlessItAsksForWorkers) {
  kfo_sandbox box;
  box.write("family.ged", twenty_persons());
  box.write("p.tpl",
            "define do_initialize {\n  set count to 0\n}\n"
            "define do_individuals x {\n  set count to count + 1\n  print count \" \" x.xref ;\n}\n");
  const run_result r = box.run(with(page_per_person, {"family.ged"}));
  ASSERT_EQ(r.status, 0) << r.err;
  for (int i = 1; i <= 20; ++i) {
    const std::string page = "html/I" + std::to_string(i) + ".htm";
    EXPECT_EQ(box.read(page), std::to_string(i) + " I" + std::to_string(i) + "\n") << page;
  }
}

// The page of I8 fails: with one worker and with four, the run ends there
// with the same message and status, and no page after it is left.
TEST(PageWorkers, AFatalErrorInTheMiddleOfAPhaseEndsTheRunThere) {
  const std::string program =
      "define do_initialize {\n}\n"
      "define do_individuals x {\n  print x.xref ;\n  debug \"page of \" x.xref ;\n"
      "  if x.xref = \"I8\" then\n    print (1 / 0) ;\n  end\n}\n";
  std::string sites[2];
  std::string errs[2];
  const char* jobs[2] = {"JOBS=1", "JOBS=4"};
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(jobs[run]);
    kfo_sandbox box;
    box.write("family.ged", twenty_persons());
    box.write("p.tpl", program);
    const run_result r = box.run(with(page_per_person, {"-D", jobs[run], "family.ged"}));
    EXPECT_EQ(r.status, 1) << r.err;
    const std::string end = "page of I8\nOutput error (output template line 7): Division by zero\n";
    ASSERT_GE(r.err.size(), end.size()) << r.err;
    EXPECT_EQ(r.err.substr(r.err.size() - end.size()), end) << r.err;
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(box.exists("html/I" + std::to_string(i) + ".htm"), i <= 8) << "I" << i;
    EXPECT_EQ(box.read("html/I8.htm"), "I8\n");
    sites[run] = site_of(box);
    errs[run] = r.err;
  }
  EXPECT_EQ(sites[0], sites[1]);
  EXPECT_EQ(errs[0], errs[1]);
}

// A worker killed by a signal in the middle of its page (the second page
// of the first phase that has workers): the run fails naming the phase,
// does not say that it is complete, and leaves neither the half-written
// page nor any page after it. The built-in program's MUSTRA file is
// written in pieces by the workers: a worker that dies there leaves no
// MUSTRA file.
TEST(PageWorkers, AWorkerThatDiesEndsTheRunNamingThePhase) {
  struct death_case {
    const char* what;
    std::vector<std::string> settings;
    const char* phase;
    std::vector<std::string> absent;
    std::vector<std::string> present;
  };
  const std::vector<death_case> cases = {
      {"in an individual page",
       {"-D", "INDIVIDUALS_PER_FILE=1", "-D", "FILES_PER_DIRECTORY=0", "-D", "STABLE_FILENAMES=0", "-D",
        "GENERATE_MUSTRA=0"},
       "individual",
       {"html/g0000001.htm", "html/g0000002.htm"},
       {"html/persons.htm", "html/surnames.htm"}},
      {"in a piece of the MUSTRA file", {}, "MUSTRA", {"html/mustra.txt"}, {"html/persons.htm"}},
  };
  for (const death_case& c : cases) {
    SCOPED_TRACE(c.what);
    kfo_sandbox box;
    box.copy_fixture("builtin/family.ged");
    std::vector<std::string> args = {"-D", "JOBS=4"};
    args.insert(args.end(), c.settings.begin(), c.settings.end());
    args.push_back("family.ged");
    ASSERT_EQ(setenv("KFO_TEST_KILL_WORKER_AT_PAGE", "2", 1), 0);
    const run_result r = box.run(args);
    unsetenv("KFO_TEST_KILL_WORKER_AT_PAGE");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find(std::string("A worker writing the ") + c.phase +
                         " pages was ended by signal 9 (Killed); the site is incomplete\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("Processing complete"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Generating families files"), std::string::npos) << r.err;
    for (const std::string& name : c.absent) EXPECT_FALSE(box.exists(name)) << name;
    for (const std::string& name : c.present) EXPECT_TRUE(box.exists(name)) << name;
  }
}

}  // namespace
}  // namespace kfo_test
