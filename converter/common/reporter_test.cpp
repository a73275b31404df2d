/*
 * Runs scripts of messages through local reporters whose output is captured in strings, and
 * compares the console and error-file text byte for byte. A script goes through twice: recorded
 * and then replayed into another reporter, and directly. Further checks cover a lost output file
 * and a record that is cut short. The reporter that report() shares is not touched.
 */
#include "reporter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace kfo {
namespace {

// The script takes its reporter as an argument because the test runs it on two of them, the
// recording worker and the directly captured one, against the same expected text.
struct console_case {
  const char* name;
  bool terminal;
  std::function<void(reporter&)> messages;
  std::string console;
};

TEST(Reporter, ProgressOverwritesOneLineOnlyOnATerminal) {
  const console_case cases[] = {
      {"reading, redirected", false,
       [](reporter& r) {
         r.progress("Read 1000 GEDCOM lines");
         r.progress("Read 2000 GEDCOM lines");
         r.note("Building lineage-linked database\n");
       },
       "Read 1000 GEDCOM lines\nRead 2000 GEDCOM lines\nBuilding lineage-linked database\n"},
      {"reading, terminal", true,
       [](reporter& r) {
         r.progress("Read 1000 GEDCOM lines");
         r.progress("Read 2000 GEDCOM lines");
         r.note("Building lineage-linked database\n");
       },
       "\rRead 1000 GEDCOM lines\rRead 2000 GEDCOM lines\nBuilding lineage-linked database\n"},
      {"a shorter line blanks the rest of the longer one", true,
       [](reporter& r) {
         r.progress("Creating index/ind0001.htm");
         // The line holds 26 characters and this message has 14, so 12 blanks must follow it.
         r.progress("Creating a.htm");
       },
       "\rCreating index/ind0001.htm\rCreating a.htm            "},
      {"a warning begins its own line and the next progress a new one", true,
       [](reporter& r) {
         r.progress("Read 1000 GEDCOM lines");
         r.warn("x.ged: 1500: Malformed GEDCOM line ignored\n");
         // The warning has closed the progress line and set its remembered length to zero, so no
         // blanks are added here.
         r.progress("Read 2000 GEDCOM lines");
         r.note("No valid GEDCOM lines found\n");
       },
       "\rRead 1000 GEDCOM lines\nx.ged: 1500: Malformed GEDCOM line ignored\n\rRead 2000 GEDCOM lines\n"
       "No valid GEDCOM lines found\n"},
      {"pages counted on a terminal", true,
       [](reporter& r) {
         // Only stores the numbers; they appear with the next progress message.
         r.count_pages(1, 12);
         r.progress("Creating persons.htm");
         r.count_pages(12, 12);
         r.progress("Creating index/ind0011.htm");
         // A total of zero prints nothing by itself. The line end in the expected text comes from
         // the note after it.
         r.count_pages(0, 0);
         r.note("Generating sources files\n");
       },
       "\rCreating persons.htm (page 1 of 12)\rCreating index/ind0011.htm (page 12 of 12)\n"
       "Generating sources files\n"},
      {"pages not counted when redirected", false,
       [](reporter& r) {
         r.count_pages(1, 12);
         r.progress("Creating persons.htm");
       },
       "Creating persons.htm\n"},
  };
  for (const console_case& c : cases) {
    // The same calls recorded (as in a worker) and replayed elsewhere give
    // the same console and error file.
    reporter worker;
    std::string events;
    // Must come before the messages, which would otherwise go to the real standard error. The
    // worker needs no terminal setting, since a message is recorded before the terminal is asked
    // about.
    worker.record_into(&events);
    c.messages(worker);
    reporter replayed;
    std::string replayed_console;
    std::string replayed_error_file;
    replayed.capture(&replayed_console, &replayed_error_file);
    // Has to follow capture(), which sets the reporter to "no terminal".
    replayed.set_console_is_terminal(c.terminal);
    replayed.replay(events);
    EXPECT_EQ(replayed_console, c.console) << c.name;

    reporter r;
    std::string console;
    std::string error_file;
    r.capture(&console, &error_file);
    r.set_console_is_terminal(c.terminal);
    c.messages(r);
    EXPECT_EQ(console, c.console) << c.name;
    // The error file never sees progress, only the warnings' own words.
    EXPECT_EQ(error_file,
              c.console.find("Malformed") != std::string::npos ? "x.ged: 1500: Malformed GEDCOM line ignored\n" : "")
        << c.name;
  }
}

TEST(Reporter, ARecordHoldsLostOutputAndEndsWhereItIsCut) {
  reporter worker;
  std::string events;
  worker.record_into(&events);
  std::FILE* full = std::fopen("/dev/full", "wb");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full here";
  // The device opens normally but refuses what is written. The text may wait in the stream's
  // buffer until the close, which is why close_output_file() checks the result of fclose as well
  // as ferror.
  std::fputs("more than the device takes", full);
  worker.close_output_file(full, "d0000/g0000001.htm");
  worker.note("after\n");

  reporter whole;
  std::string console;
  std::string error_file;
  whole.capture(&console, &error_file);
  whole.replay(events);
  EXPECT_TRUE(whole.output_lost());
  EXPECT_EQ(console, "Failed to write output file d0000/g0000001.htm\nafter\n");
  EXPECT_EQ(error_file, "Failed to write output file d0000/g0000001.htm\n");

  reporter cut;
  console.clear();
  // With neither a capture nor an open file for errors, the replayed error-file text is dropped.
  cut.capture(&console, nullptr);
  // The last event is the note, whose length says 6 bytes. With 4 of them left, replay() stops
  // before showing any of it.
  cut.replay(std::string_view(events).substr(0, events.size() - 2));
  EXPECT_EQ(console, "Failed to write output file d0000/g0000001.htm\n");
}

}  // namespace
}  // namespace kfo
