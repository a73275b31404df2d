// Starting the converter: never through a shell of the user's text, never
// waited for.
#pragma once

#include <string>
#include <vector>

#include "converter_launch.h"

namespace kinfolio {

struct start_outcome {
  bool started = false;
  int error = 0;  // the system's error number when the start failed
};

class converter_starter {
 public:
  virtual ~converter_starter() = default;
  // Starts the run; its options template is written already.
  virtual start_outcome start(const converter_launch& launch) = 0;
};

// Finds `kfo` in `own_directory`, else along PATH, and starts it detached
// through the launch script, in a terminal window when `in_terminal` and one
// is available.
class desktop_starter : public converter_starter {
 public:
  desktop_starter(std::string own_directory, bool in_terminal);
  start_outcome start(const converter_launch& launch) override;

 private:
  std::string own_directory_;
  bool in_terminal_;
};

}  // namespace kinfolio
