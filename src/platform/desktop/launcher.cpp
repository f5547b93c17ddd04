/*
 * Starts a program with its three standard streams on /dev/null, and clears up after ended ones at
 * the next launch.
 */
#include "platform/desktop/launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zestova {

bool Launcher::Launch(std::vector<std::string> command) {
  // Zero means still running; other results take the child off the list.
  std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  // The list must end in null. Its pointers lead into command, which outlives the call.
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&streams, stream, "/dev/null", O_RDWR, 0);
  }
  pid_t child = 0;
  const bool started = posix_spawnp(&child, arguments.front(), &streams, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&streams);
  if (started) children_.push_back(child);
  return started;
}

} // namespace zestova
