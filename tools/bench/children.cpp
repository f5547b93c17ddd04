/*
 * Starts other programs, takes the first line that each prints, and measures what they used. Both
 * the benchmark's children and the Xvfb server go through Start, which treats that line as the
 * sign that a program is finished or ready.
 */
#include "bench/children.h"

#include "bench/timing.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zestova {
namespace {

struct Started {
  int id = 0;
  std::string firstLine;
};

/// Returns once the program has printed a line or ended.
Started Start(std::vector<std::string> command) {
  // These pointers lead into the strings of `command`, which must stay unchanged until the spawn.
  // The null ends the list.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  // The child gets only the copy on its standard output, because the flag closes both original
  // ends when the program starts.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  const auto [reading, writing] = ends;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, writing, STDOUT_FILENO);
  Started started;
  const int error = posix_spawnp(&started.id, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Without this, a child that ends before it prints a newline would leave the read below waiting
  // forever.
  close(writing);
  for (char letter = 0; read(reading, &letter, 1) == 1 && letter != '\n';) started.firstLine += letter;
  close(reading);
  if (error != 0) throw std::runtime_error("cannot start " + command[0]);
  return started;
}

} // namespace

nlohmann::json RunChild(const std::string& program, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").parent_path() / program);
  const double launchedAt = NowMs();
  const Started child = Start(std::move(arguments));
  int status = 0;
  rusage usage{};
  // wait4 reports the usage of this child alone. Linux gives the peak in kilobytes, so 204800
  // becomes 200 MB below.
  if (wait4(child.id, &status, 0, &usage) < 0 || status != 0) throw std::runtime_error(program + " failed");

  nlohmann::json result = nlohmann::json::parse(child.firstLine);
  result["launchedAt"] = launchedAt;
  result["peakMb"] = double(usage.ru_maxrss) / 1024;
  return result;
}

Display::Display() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (const char* value = std::getenv(variable); value && *value) return;
  }
  // With "-displayfd 1" the server prints its display number once it accepts connections, so Start
  // returns when it is ready. A line of "99" becomes ":99".
  const Started server =
      Start({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"});
  if (server.firstLine.empty()) throw std::runtime_error("there is no display, and Xvfb did not start");
  server_ = server.id;
  setenv("DISPLAY", (':' + server.firstLine).c_str(), 1);
}

Display::~Display() {
  // Zero means that a display was already there, and that one is not ours to stop.
  if (server_ == 0) return;
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}

} // namespace zestova
