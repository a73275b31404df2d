// Golden cases: each folder of tests/golden is one run of kfo. It holds the
// run's input files (GEDCOM files, output programs, include files), its
// arguments in the file args (one argument per line, taken as written),
// and in expected/ what the run must leave: its exit status (status), what
// it wrote on standard output and standard error (stdout, stderr) and every
// file it wrote, below expected/files at its path in the run's directory.
//
// With KFO_ACCEPT=1 in the environment every case rewrites its expected/
// from what its run did instead of comparing, so that an intended change of
// the output is reviewed as a diff of the expected files.
//
// Every case runs at one fixed moment (SOURCE_DATE_EPOCH), so that pages
// that show the date of the run have golden copies too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "kfo_runner.h"

namespace kfo_test {
namespace {

namespace fs = std::filesystem;

const fs::path golden_root = fs::path(KFO_SOURCE_DIR) / "tests" / "golden";

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write_file(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

bool accepting() {
  const char* accept = std::getenv("KFO_ACCEPT");
  return accept != nullptr && std::string(accept) == "1";
}

std::vector<std::string> case_names() {
  std::vector<std::string> names;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(golden_root, missing))
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> read_arguments(const fs::path& file) {
  std::vector<std::string> arguments;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) arguments.push_back(line);
  return arguments;
}

// Every regular file below `root`, relative to it, in sorted order.
std::vector<std::string> files_below(const fs::path& root) {
  std::vector<std::string> names;
  if (!fs::is_directory(root)) return names;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), root).generic_string());
  std::sort(names.begin(), names.end());
  return names;
}

class Golden : public ::testing::TestWithParam<std::string> {};

// 2001-09-09 01:46:40 UTC.
constexpr const char* moment_of_every_run = "1000000000";

// Runs the case, with `settings` before its own arguments, and compares
// what it did with expected/ (or rewrites expected/ when accepting).
void check_case(const std::string& name, const std::vector<std::string>& settings, bool accept) {
  ASSERT_EQ(setenv("SOURCE_DATE_EPOCH", moment_of_every_run, 1), 0);
  const fs::path folder = golden_root / name;
  const fs::path expected = folder / "expected";
  ASSERT_TRUE(fs::is_regular_file(folder / "args")) << folder << " has no args file";

  // The inputs: everything in the folder but args and expected/.
  kfo_sandbox box;
  std::set<std::string> inputs;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path relative = fs::relative(entry.path(), folder);
    if (*relative.begin() == "expected" || relative == "args" || !entry.is_regular_file()) continue;
    box.write(relative.generic_string(), slurp(entry.path()));
    inputs.insert(relative.generic_string());
  }
  std::vector<std::string> arguments = settings;
  for (std::string& argument : read_arguments(folder / "args")) arguments.push_back(std::move(argument));
  const run_result r = box.run(arguments);
  std::vector<std::string> written;
  for (const std::string& file : files_below(box.dir()))
    if (inputs.count(file) == 0 && file != ".kfo-out" && file != ".kfo-err") written.push_back(file);

  if (accept) {
    fs::remove_all(expected);
    write_file(expected / "status", std::to_string(r.status) + "\n");
    write_file(expected / "stdout", r.out);
    write_file(expected / "stderr", r.err);
    for (const std::string& file : written) write_file(expected / "files" / file, box.read(file));
    return;
  }

  EXPECT_EQ(std::to_string(r.status) + "\n", slurp(expected / "status")) << r.err;
  EXPECT_EQ(r.out, slurp(expected / "stdout"));
  EXPECT_EQ(r.err, slurp(expected / "stderr"));
  EXPECT_EQ(written, files_below(expected / "files"));
  for (const std::string& file : written) {
    if (!fs::is_regular_file(expected / "files" / file)) continue;
    EXPECT_EQ(box.read(file), slurp(expected / "files" / file)) << file;
  }
}

TEST_P(Golden, RunLeavesTheExpectedFiles) { check_case(GetParam(), {}, accepting()); }

// Pages rendered by one worker or by four leave the same run, whatever
// the program's own default.
TEST_P(Golden, RunWithOneOrFourWorkersLeavesTheExpectedFiles) {
  if (accepting()) GTEST_SKIP() << "the expected files come from the run as it stands";
  for (const char* jobs : {"JOBS=1", "JOBS=4"}) {
    SCOPED_TRACE(jobs);
    check_case(GetParam(), {"-D", jobs}, false);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Golden, ::testing::ValuesIn(case_names()), [](const auto& test_case) {
  std::string name = test_case.param;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

}  // namespace
}  // namespace kfo_test
