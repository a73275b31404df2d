// Progress on a terminal: the reading count and the pages written overwrite
// one line in place, while a file or a pipe gets every message as a line of
// its own, unchanged, and the error file is the same either way.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "kfo_runner.h"

namespace kfo_test {
namespace {

const std::string no_terminal = "[no pseudo-terminal on this machine]";

// Runs kfo in `dir` with its standard error on a fresh pseudo-terminal and
// returns the bytes written there. The terminal's output processing is
// switched off, so the bytes are exactly those kfo wrote.
std::string run_on_terminal(const std::string& dir, const std::vector<std::string>& args) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return no_terminal;
  const std::string slave_name = ptsname(master);
  const pid_t child = fork();
  if (child == 0) {
    const int slave = open(slave_name.c_str(), O_RDWR | O_NOCTTY);
    termios mode{};
    tcgetattr(slave, &mode);
    mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(slave, TCSANOW, &mode);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(slave, 2);
    close(master);
    if (chdir(dir.c_str()) != 0) _exit(127);
    std::vector<char*> argv{const_cast<char*>(KFO_EXECUTABLE)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(KFO_EXECUTABLE, argv.data());
    _exit(127);
  }
  std::string bytes;
  char buffer[4096];
  pollfd wait_for{master, POLLIN, 0};
  // Reading ends when the child's side closes (EIO on Linux) or after two
  // minutes without a byte.
  while (poll(&wait_for, 1, 120000) > 0) {
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  close(master);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) bytes += "\n[kfo did not end with status 0]";
  return bytes;
}

// 700 persons in 2104 lines; line 1502 is malformed.
std::string many_persons() {
  std::string ged = "0 HEAD\n1 CHAR ASCII\n";
  for (int i = 1; i <= 700; ++i) {
    ged += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Person" + std::to_string(i) + " /Name" +
           std::to_string(i % 37) + "/\n";
    if (i == 500) ged += "bad line\n";
    ged += "1 SEX M\n";
  }
  return ged + "0 TRLR\n";
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

TEST(ConsoleProgress, TerminalOverwritesOneLineWhilePipesAndTheErrorFileStayAsTheyWere) {
  kfo_sandbox piped;
  kfo_sandbox on_terminal;
  piped.write("many.ged", many_persons());
  on_terminal.write("many.ged", many_persons());

  const run_result redirected = piped.run({"many.ged"});
  ASSERT_EQ(redirected.status, 0) << redirected.err;
  const std::string terminal = run_on_terminal(on_terminal.dir().string(), {"many.ged"});
  if (terminal == no_terminal) GTEST_SKIP() << no_terminal;

  // Redirected: every message ends its own line, no carriage return, no
  // page counts.
  EXPECT_NE(redirected.err.find("Reading GEDCOM data\nRead 1000 GEDCOM lines\n"), std::string::npos);
  EXPECT_NE(redirected.err.find("Read 2000 GEDCOM lines\nBuilding lineage-linked database\n"), std::string::npos);
  EXPECT_EQ(redirected.err.find('\r'), std::string::npos);
  EXPECT_EQ(redirected.err.find("(page "), std::string::npos);

  // On the terminal: the counts replace each other on one line; the
  // warning and the next phase begin a line of their own.
  EXPECT_NE(
      terminal.find("Reading GEDCOM data\n\rRead 1000 GEDCOM lines\nmany.ged: 1502: Malformed GEDCOM line ignored\n"
                    "\rRead 2000 GEDCOM lines\nBuilding lineage-linked database\n"),
      std::string::npos)
      << terminal;
  EXPECT_NE(terminal.find("Processing complete\n"), std::string::npos) << terminal;
  EXPECT_EQ(terminal.find("[kfo did not end"), std::string::npos) << terminal;

  // Each page written is counted against the pages of its phase.
  std::size_t individual_pages = 0;
  for (const std::string& file : on_terminal.files())
    if (file.rfind("html/d0000/g", 0) == 0) ++individual_pages;
  ASSERT_GT(individual_pages, 10u);
  EXPECT_NE(terminal.find("Generating individuals files\n\rCreating d0000/g"), std::string::npos) << terminal;
  EXPECT_EQ(count(terminal, "\rCreating d0000/g"), individual_pages) << terminal;
  const std::size_t last = terminal.rfind("\rCreating d0000/g");
  ASSERT_NE(last, std::string::npos);
  const std::string last_line = terminal.substr(last + 1, terminal.find_first_of("\r\n", last + 1) - last - 1);
  const std::string n = std::to_string(individual_pages);
  EXPECT_NE(last_line.find(".htm (page " + n + " of " + n + ")"), std::string::npos) << last_line;
  EXPECT_NE(terminal.find("\rCreating mustra.txt (page 1 of 1)"), std::string::npos) << terminal;

  // Far fewer lines than the redirected messages, and the same files.
  EXPECT_LT(count(terminal, "\n") * 5, count(redirected.err, "\n"));
  EXPECT_EQ(on_terminal.read("KFOERRS.TXT"), piped.read("KFOERRS.TXT"));
  EXPECT_EQ(on_terminal.files(), piped.files());
}

}  // namespace
}  // namespace kfo_test
