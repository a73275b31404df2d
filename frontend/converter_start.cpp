#include "converter_start.h"

#include <QProcess>
#include <QStringList>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "converter_command.h"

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

start_outcome start_detached(const start_plan& plan) {
  QProcess process;
  process.setProgram(from_bytes(plan.program));
  QStringList arguments;
  for (const auto& a : plan.arguments) arguments << from_bytes(a);
  process.setArguments(arguments);
  if (process.startDetached()) return {true, 0};
  return {false, error_number(process.errorString())};
}

}  // namespace

desktop_starter::desktop_starter(std::string own_directory, bool in_terminal)
    : own_directory_(std::move(own_directory)), in_terminal_(in_terminal) {}

start_outcome desktop_starter::start(const std::vector<std::string>& arguments) {
  std::optional<std::string> converter = find_converter(own_directory_, environment("PATH"));
  if (!converter) return {false, ENOENT};
  start_plan direct{*converter, arguments};
  if (in_terminal_) {
    std::optional<std::string_view> terminal;
    if (std::getenv("TERMINAL")) terminal = environment("TERMINAL");
    start_plan windowed = terminal_plan(*converter, arguments, terminal, environment("PATH"));
    // A terminal that cannot be started leaves the direct start.
    if (windowed.program != *converter && start_detached(windowed).started) return {true, 0};
  }
  return start_detached(direct);
}

}  // namespace kinfolio
