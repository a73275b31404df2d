// The fixed shell script that runs kfo for the front end, in the terminal
// window when there is one: it runs kfo in its folder, removes the run's
// private files, and keeps the window open on the outcome (the status, kfo's
// messages above it, where the site is as a path and as a file:// address)
// until Enter, offering to open the site with xdg-open. Every value reaches
// it as an argument; no text of the user's is read as shell code.
#pragma once

#include <string>
#include <vector>

#include "converter_launch.h"

namespace kinfolio {

inline constexpr const char* launch_script_name = "kinfolio-run.sh";
inline constexpr const char* script_shell = "/bin/sh";

extern const char* const launch_script;

// The shell's arguments: the script, kfo, the run folder, the options
// template, the site folder and its address, then kfo's own arguments.
std::vector<std::string> launch_script_arguments(const std::string& script_path, const std::string& converter,
                                                 const converter_launch& launch);

}  // namespace kinfolio
