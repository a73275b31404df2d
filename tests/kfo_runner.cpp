/*
 * Gives a test a directory of its own and runs the program there through the shell. The
 * constructor makes the directory and the destructor removes it with its contents; in between a
 * test writes its inputs, calls run and reads back what was left. run passes the two output
 * streams through dot files in that directory, which it reads and then deletes, so two runs in one
 * sandbox must not overlap.
 */
#include "kfo_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace kfo_test {

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& path) {
  // A file that cannot be opened gives an empty string, so read does not tell a missing file from
  // an empty one; exists does.
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Within single quotes the shell takes everything but the quote itself literally. A quote
// therefore closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string shell_quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'')
      q += "'\\''";
    else
      q += c;
  }
  return q + "'";
}

}  // namespace

std::string fixture_path(const std::string& name) { return std::string(KFO_SOURCE_DIR) + "/tests/fixtures/" + name; }

kfo_sandbox::kfo_sandbox() : kfo_sandbox(fs::temp_directory_path()) {}

kfo_sandbox::kfo_sandbox(const fs::path& parent) {
  std::string pattern = (parent / "kfo-test-XXXXXX").string();
  // mkdtemp fills in the six X in place, so pattern then holds the name of the new directory.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  dir_ = pattern;
}

kfo_sandbox::~kfo_sandbox() {
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

void kfo_sandbox::write(const std::string& name, const std::string& bytes) const {
  fs::path path = dir_ / name;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

void kfo_sandbox::copy_fixture(const std::string& name) const {
  write(fs::path(name).filename().string(), slurp(fixture_path(name)));
}

std::string kfo_sandbox::read(const std::string& name) const { return slurp(dir_ / name); }

bool kfo_sandbox::exists(const std::string& name) const { return fs::exists(dir_ / name); }

std::vector<std::string> kfo_sandbox::files() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(dir_))
    if (entry.is_regular_file() && entry.path().filename() != ".kfo-out" && entry.path().filename() != ".kfo-err")
      names.push_back(fs::relative(entry.path(), dir_).string());
  std::sort(names.begin(), names.end());
  return names;
}

run_result kfo_sandbox::run(const std::vector<std::string>& args) const {
  std::string command = "cd " + shell_quote(dir_.string()) + " && timeout -k 10 120 " + shell_quote(KFO_EXECUTABLE);
  for (const std::string& arg : args) command += " " + shell_quote(arg);
  command += " >.kfo-out 2>.kfo-err";
  int raw = std::system(command.c_str());
  run_result result;
  // The -1 stands for a shell that did not end by exiting.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = slurp(dir_ / ".kfo-out");
  result.err = slurp(dir_ / ".kfo-err");
  fs::remove(dir_ / ".kfo-out");
  fs::remove(dir_ / ".kfo-err");
  return result;
}

}  // namespace kfo_test
