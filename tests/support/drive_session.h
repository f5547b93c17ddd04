#pragma once

#include "support/process.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zestova {

/// The driving program on a data folder, given one command at a time, each once the one before has its answer.
class DriveSession {
public:
  /// `before` begins the command, as as_player::Command() does; `options` follow the data folder's.
  explicit DriveSession(const std::filesystem::path& data, const std::vector<std::string>& before = {},
                        const std::vector<std::string>& options = {});
  DriveSession(const DriveSession&) = delete;
  ~DriveSession();

  /// Lines of commands, and the answer to the last.
  std::string Say(const std::string& commands);
  /// Ends the input, which quits the game, and gives the exit code.
  int Quit();
  /// Ends the game as a crash or the system would, in the middle of whatever it does.
  void Kill();
  std::string Errors() const { return process_->Errors(); }

private:
  const TempFolder folder_;
  const std::filesystem::path fifo_;
  std::optional<Process> process_;
  int input_ = -1;
  long answers_ = 0;
};

} // namespace zestova
