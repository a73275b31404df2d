// Replays saved fuzz inputs through a target's LLVMFuzzerTestOneInput in
// the normal build. Each argument is a directory (every file inside, in
// name order; a directory that does not exist holds nothing), a seed list
// given as -list=FILE (see below), or a file. Fails when an input cannot be
// read, and when no input was found at all, so that a seed corpus that went
// missing cannot pass unnoticed.
//
// A seed list names seeds that live elsewhere in the repository, one a
// line, relative to the list's own folder; blank lines and lines starting
// with # are skipped. A line may begin with hex bytes and a space: the
// bytes put before the file's contents (a target that takes a choice from
// its first byte).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

struct replay_input {
  std::filesystem::path path;
  std::string prefix;
};

std::optional<std::string> read_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return bytes;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> bytes_of_hex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = hex_digit(hex[i]);
    const int low = hex_digit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high * 16 + low);
  }
  return bytes;
}

// False when the list cannot be read or one of its lines is malformed.
bool add_list_entries(const std::filesystem::path& list, std::vector<replay_input>& found) {
  const std::optional<std::string> text = read_file(list);
  if (!text) {
    std::fprintf(stderr, "cannot read the seed list %s\n", list.c_str());
    return false;
  }
  std::size_t start = 0;
  while (start < text->size()) {
    std::size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    const std::string_view line(text->data() + start, end - start);
    start = end + 1;
    if (line.empty() || line.front() == '#') continue;
    replay_input input;
    std::string_view name = line;
    if (const std::size_t space = line.find(' '); space != std::string_view::npos) {
      const std::optional<std::string> prefix = bytes_of_hex(line.substr(0, space));
      if (!prefix) {
        std::fprintf(stderr, "%s: malformed line: %.*s\n", list.c_str(), static_cast<int>(line.size()), line.data());
        return false;
      }
      input.prefix = *prefix;
      name = line.substr(space + 1);
    }
    input.path = (list.parent_path() / std::filesystem::path(name)).lexically_normal();
    found.push_back(std::move(input));
  }
  return true;
}

bool add_inputs_of(std::string_view argument, std::vector<replay_input>& found) {
  constexpr std::string_view list_flag = "-list=";
  if (argument.substr(0, list_flag.size()) == list_flag)
    return add_list_entries(std::filesystem::path(argument.substr(list_flag.size())), found);
  const std::filesystem::path path(argument);
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path))
      if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (std::filesystem::path& file : files) found.push_back(replay_input{std::move(file), {}});
  } else if (std::filesystem::is_regular_file(path, error)) {
    found.push_back(replay_input{path, {}});
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<replay_input> inputs;
  for (int i = 1; i < argc; ++i)
    if (!add_inputs_of(argv[i], inputs)) return 1;
  for (const replay_input& input : inputs) {
    const std::optional<std::string> contents = read_file(input.path);
    if (!contents) {
      std::fprintf(stderr, "cannot read %s\n", input.path.c_str());
      return 1;
    }
    const std::string bytes = input.prefix + *contents;
    std::fprintf(stderr, "replaying %s\n", input.path.c_str());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::fprintf(stderr, "%zu inputs replayed\n", inputs.size());
  return inputs.empty() ? 1 : 0;
}
