#pragma once

#include "support/temp_folder.h"

#include <functional>
#include <string>
#include <vector>

namespace zestova {

/// A real child process, with a home folder of its own that holds its caches too. It is killed if it outlives this
/// object.
class Process {
public:
  /// The command is given to env(1), so it may begin with NAME=value. There is no display unless it names one.
  explicit Process(std::vector<std::string> command, const std::string& input = {});
  Process(const Process&) = delete;
  ~Process();

  /// The path of one of our own programs.
  static std::string Built(const std::string& name);

  /// The process's own id: the command's, as env(1) becomes the command.
  int Id() const { return id_; }
  void Send(int signal) const;
  /// The exit code, or minus the signal that ended it.
  int Finish();
  std::string Output() const;
  std::string Errors() const;

private:
  TempFolder home_;
  int id_ = 0;
};

/// The system sends this process SIGKILL after so long, wherever it is by then.
void KillIn(int microseconds);

/// Polls in real time, generously, for a busy machine's sake.
bool Eventually(const std::function<bool()>& condition);

} // namespace zestova
