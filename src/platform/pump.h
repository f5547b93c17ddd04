#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace zestova {

/// The run-long component through which the platform's services get their turn on the game loop.
class PlatformPump : public Component {
public:
  /// The run's pump, made on first use.
  static PlatformPump& Of(Run& run);

  Signal<> stepped;

  /// Does the work in the next frame, after this frame's commit of the save.
  void Later(std::function<void()> work);

  void OnFrame() override;

private:
  struct Job {
    std::uint64_t postedInFrame;
    std::function<void()> work;
  };
  std::vector<Job> jobs_;
};

} // namespace zestova
