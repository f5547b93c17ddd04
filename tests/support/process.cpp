/*
 * Runs a command as a child with its own home folder, where its input, output and errors are plain
 * files. The child's id ties the methods together: it is zero when there is nothing left to signal
 * or collect, and Finish resets it. Two helpers stand apart, one that arms a kill of the calling
 * process and one that polls a condition.
 */
#include "support/process.h"

#include "engine/core/files.h"

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace zestova {

using namespace std::chrono_literals;

Process::Process(std::vector<std::string> command, const std::string& input) {
  // Must exist before the spawn, as the child opens it for its standard input.
  ReplaceFile(home_ / "input", input);
  // Caches too are the child's own: the graphics driver keeps its shaders under XDG_CACHE_HOME, or else in the home
  // that the password file gives, whatever HOME says.
  command.insert(command.begin(), {"env", "-uDISPLAY", "-uWAYLAND_DISPLAY", "-uSDL_VIDEODRIVER", "-uXDG_CONFIG_HOME",
                                   "-uXDG_DATA_HOME", "-uMESA_SHADER_CACHE_DIR", "-uMESA_GLSL_CACHE_DIR",
                                   "HOME=" + home_.Path().string(), "XDG_CACHE_HOME=" + (home_ / ".cache").string(),
                                   "XDG_RUNTIME_DIR=" + home_.Path().string(), "SDL_AUDIODRIVER=dummy"});
  std::vector<char*> arguments;
  // These point into the words of the command, which must not change until the spawn is done.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, (home_ / "input").c_str(), O_RDONLY, 0);
  // With a file instead of a pipe the child never blocks on a full buffer, and Output can be read
  // while it runs.
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, (home_ / "output").c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, (home_ / "errors").c_str(), O_WRONLY | O_CREAT, 0600);
  // The error is returned, not left in errno. It concerns env alone: if env cannot find the
  // command, the child exits with 127.
  const int error = posix_spawnp(&id_, "env", &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error) throw std::runtime_error("cannot start a process");
}

Process::~Process() {
  if (!id_) return;
  Send(SIGKILL);
  // Collects the killed child, so no zombie remains.
  Finish();
}

std::string Process::Built(const std::string& name) {
  // Read once and kept, so later calls give the same folder even if the link then reads
  // differently.
  static const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder / name;
}

void Process::Send(int signal) const {
  // An id of 0 would signal this whole process group.
  if (id_) kill(id_, signal);
}

int Process::Finish() {
  int status = 0;
  // Clearing the id keeps the destructor from signalling a number the system may have given to
  // another process.
  waitpid(std::exchange(id_, 0), &status, 0);
  // An exit with 3 gives 3, an end by SIGKILL gives -9.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string Process::Output() const {
  return ReadFile(home_ / "output").value_or("");
}

std::string Process::Errors() const {
  return ReadFile(home_ / "errors").value_or("");
}

void KillIn(int microseconds) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  timer_t timer;
  timer_create(CLOCK_MONOTONIC, &event, &timer);
  // The extra nanosecond matters for 0, since an all-zero time disarms the timer. 1,500,000
  // microseconds become 1 s and 500,000,001 ns.
  const itimerspec when{
      .it_value = {.tv_sec = microseconds / 1'000'000, .tv_nsec = 1000L * (microseconds % 1'000'000) + 1}};
  timer_settime(timer, 0, &when, nullptr);
}

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

} // namespace zestova
