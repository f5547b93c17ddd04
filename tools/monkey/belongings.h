#pragma once

#include <map>
#include <string>

namespace zestova {

class SaveStore;

/// Watches what the player owns, across restarts.
class Belongings {
public:
  /// Throws when a balance is below zero, or a star, a key or a level that the last look saw is gone.
  void Check(const SaveStore& prefs);

private:
  void NeverFalls(const std::string& what, int now);

  std::map<std::string, int> best_;
};

} // namespace zestova
