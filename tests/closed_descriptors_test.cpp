// Started with its standard descriptors closed, as a launcher may start it,
// the converter still writes its console text nowhere near the pages.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "kfo_runner.h"

namespace kfo_test {
namespace {

TEST(ClosedDescriptors, ConsoleTextStaysOutOfThePages) {
  kfo_sandbox box;
  box.write("family.ged",
            "0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 NOTE @N1@\n1 SOUR @S1@\n0 @N1@ NOTE A note.\n"
            "0 @S1@ SOUR\n1 TITL A source\n0 TRLR\n");
  const std::string command =
      "cd '" + box.dir().string() + "' && timeout -k 10 120 '" KFO_EXECUTABLE "' family.ged >&- 2>&-; echo $? > status";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(box.read("status"), "0\n");
  const std::string messages[] = {"Creating",  "Reading GEDCOM data", "Generating",
                                  "Processed", "KINFOLIO v3.5e",      "Processing complete"};
  for (const char* page : {"html/mustra.txt", "html/notes.htm", "html/sources.htm", "html/persons.htm"})
    EXPECT_TRUE(box.exists(page)) << page;
  int pages = 0;
  for (const std::string& page : box.files()) {
    if (page.rfind("html/", 0) != 0 || page == "html/.kinfolio-files") continue;
    ++pages;
    const std::string text = box.read(page);
    for (const std::string& message : messages)
      EXPECT_EQ(text.find(message + (message == "KINFOLIO v3.5e" ? "-WIN31 (Sep 26 1998)\n" : "")), std::string::npos)
          << page << " holds \"" << message << "\"";
  }
  EXPECT_EQ(pages, 6);
  // The error file is no page either, and gets the warnings only.
  EXPECT_EQ(box.read("KFOERRS.TXT").find("Creating"), std::string::npos);
}

// A console read through a pipe that its reader closes early (kfo file.ged
// 2>&1 | head -1) loses the rest of the messages, not the site.
TEST(ClosedDescriptors, ConsoleClosedEarlyStillWritesTheSite) {
  kfo_sandbox box;
  std::string gedcom = "0 HEAD\n";
  for (int i = 1; i <= 3000; ++i)
    gedcom += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Ann" + std::to_string(i) + " /Lee/\n";
  box.write("family.ged", gedcom + "0 TRLR\n");
  const std::string command = "cd '" + box.dir().string() +
                              "' && { timeout -k 10 120 '" KFO_EXECUTABLE
                              "' family.ged 2>&1; echo $? > status; } | head -c 1 > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(box.read("status"), "0\n");
  EXPECT_TRUE(box.exists("html/persons.htm"));
  EXPECT_TRUE(box.exists("html/mustra.txt"));
  EXPECT_NE(box.read("html/mustra.txt").find("Ann3000 "), std::string::npos);
}

}  // namespace
}  // namespace kfo_test
