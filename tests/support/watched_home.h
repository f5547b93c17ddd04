#pragma once

#include "support/temp_folder.h"

#include <string>
#include <vector>

namespace zestova {

/// The home that the password file gives the user who runs the tests, swapped for an empty folder while this lives:
/// libraries that look their user's home up there, not in HOME, write into it, and a test sees what they wrote. The
/// swap is a bind mount in the test process's own mount namespace, which its children share, so it needs root.
class WatchedHome {
public:
  WatchedHome();
  WatchedHome(const WatchedHome&) = delete;
  ~WatchedHome();

  /// Empty when the home is watched, or why it cannot be.
  const std::string& Refusal() const { return refusal_; }
  /// What appeared in the home, each path below it.
  std::vector<std::string> Written() const;

private:
  TempFolder folder_;
  std::string home_, refusal_;
};

} // namespace zestova
