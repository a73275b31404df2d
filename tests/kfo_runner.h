// Runs the kfo executable in a fresh temporary directory and collects what
// it did: exit status, standard output, standard error, files written.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kfo_test {

struct run_result {
  int status = -1;
  std::string out;
  std::string err;
};

class kfo_sandbox {
 public:
  kfo_sandbox();
  // A sandbox below `parent` instead of the system's temporary directory,
  // so that a test can see whether a run wrote beside its sandbox.
  explicit kfo_sandbox(const std::filesystem::path& parent);
  ~kfo_sandbox();
  kfo_sandbox(const kfo_sandbox&) = delete;
  kfo_sandbox& operator=(const kfo_sandbox&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  // Writes a file (bytes as given) below the sandbox.
  void write(const std::string& name, const std::string& bytes) const;
  // Copies a fixture from tests/fixtures into the sandbox.
  void copy_fixture(const std::string& name) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  // Every regular file below the sandbox, relative and sorted.
  std::vector<std::string> files() const;

  // Runs kfo with the arguments in the sandbox directory. A run that has
  // not ended after two minutes is killed and gets status 124, so that a
  // hang fails its test instead of stalling the suite.
  run_result run(const std::vector<std::string>& args) const;

 private:
  std::filesystem::path dir_;
};

std::string fixture_path(const std::string& name);

}  // namespace kfo_test
