#pragma once

#include <string>
#include <vector>

namespace zestova {

/// Starts programs of the desktop without a shell and without waiting for them.
class Launcher {
public:
  /// The program, which is looked for on the path, and its arguments. False when it cannot be started.
  bool Launch(std::vector<std::string> command);

private:
  std::vector<int> children_;
};

} // namespace zestova
