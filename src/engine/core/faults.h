#pragma once

#include <exception>
#include <string>
#include <vector>

namespace zestova {

/// What must never happen but did: a missing sprite, an empty handle, an exception out of a hook.
/// The game goes on, and any test fails. Owned by the run.
class Faults {
public:
  void Report(std::string what);
  /// Each different fault, once.
  const std::vector<std::string>& List() const { return list_; }

  template <class Work>
  void Contain(Work&& work) {
    try {
      work();
    } catch (const std::exception& error) {
      Report(error.what());
    }
  }

private:
  std::vector<std::string> list_;
};

} // namespace zestova
