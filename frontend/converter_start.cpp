#include "converter_start.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

#include "converter_command.h"
#include "launch_script.h"

namespace kinfolio {
namespace {

QString from_bytes(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

// QProcess keeps the system's error only as text, "execv: " and the
// system's own words for it; the number is the one with those words.
int error_number(const QString& error_text) {
  const QString words = error_text.section(QStringLiteral(": "), -1);
  for (int number = 1; number < 200; ++number)
    if (QString::fromLocal8Bit(std::strerror(number)) == words) return number;
  // The program was found and is executable, yet the system would not run it.
  return ENOEXEC;
}

start_outcome start_detached(const start_plan& plan, const std::string& folder) {
  QProcess process;
  process.setProgram(from_bytes(plan.program));
  QStringList arguments;
  for (const auto& a : plan.arguments) arguments << from_bytes(a);
  process.setArguments(arguments);
  process.setWorkingDirectory(from_bytes(folder));
  // Enter comes from the terminal window, or there is none to wait for.
  process.setStandardInputFile(QProcess::nullDevice());
  if (process.startDetached()) return {true, 0};
  return {false, error_number(process.errorString())};
}

}  // namespace

desktop_starter::desktop_starter(std::string own_directory, bool in_terminal)
    : own_directory_(std::move(own_directory)), in_terminal_(in_terminal) {}

start_outcome desktop_starter::start(const converter_launch& launch) {
  std::optional<std::string> found = find_converter(own_directory_, environment("PATH"));
  if (!found) return {false, ENOENT};
  // The script changes to the run folder before it starts kfo.
  std::error_code ignored;
  const std::string converter = std::filesystem::absolute(*found, ignored).lexically_normal().string();

  const std::string script = (std::filesystem::path(launch.run_files) / launch_script_name).string();
  QFile file(from_bytes(script));
  if (!file.open(QIODevice::WriteOnly) || file.write(launch_script) != qint64(std::strlen(launch_script)) ||
      !file.flush())
    return {false, EIO};
  file.close();

  const std::vector<std::string> arguments = launch_script_arguments(script, converter, launch);
  if (in_terminal_) {
    std::optional<std::string_view> terminal;
    if (std::getenv("TERMINAL")) terminal = environment("TERMINAL");
    start_plan windowed = terminal_plan(script_shell, arguments, terminal, environment("PATH"));
    // A terminal that cannot be started leaves the start without a window.
    if (windowed.program != script_shell && start_detached(windowed, launch.run_folder).started) return {true, 0};
  }
  return start_detached({script_shell, arguments}, launch.run_folder);
}

}  // namespace kinfolio
