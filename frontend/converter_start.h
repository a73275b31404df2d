// Starting the converter: never through a shell, never waited for.
#pragma once

#include <string>
#include <vector>

namespace kinfolio {

struct start_outcome {
  bool started = false;
  int error = 0;  // the system's error number when the start failed
};

class converter_starter {
 public:
  virtual ~converter_starter() = default;
  // Starts the converter with these arguments (those after its name).
  virtual start_outcome start(const std::vector<std::string>& arguments) = 0;
};

// Finds `kfo` in `own_directory`, else along PATH, and starts it detached,
// in a terminal window when `in_terminal` and one is available.
class desktop_starter : public converter_starter {
 public:
  desktop_starter(std::string own_directory, bool in_terminal);
  start_outcome start(const std::vector<std::string>& arguments) override;

 private:
  std::string own_directory_;
  bool in_terminal_;
};

}  // namespace kinfolio
