/*
 * Holds work back until a later frame than the one it was posted in.
 */
#include "platform/pump.h"

#include "engine/scene/run.h"

namespace zestova {

PlatformPump& PlatformPump::Of(Run& run) {
  const Handle<PlatformPump> pump = run.Instance<PlatformPump>();
  return pump ? *pump : run.AddService<PlatformPump>("Platform");
}

void PlatformPump::Later(std::function<void()> work) {
  jobs_.push_back({Time().frame, std::move(work)});
}

void PlatformPump::OnFrame() {
  // The queue is emptied first, so a job may itself call Later.
  for (Job& job : std::exchange(jobs_, {})) {
    // Posted in frame 7, it runs in frame 8.
    if (job.postedInFrame == Time().frame) {
      jobs_.push_back(std::move(job));
    } else {
      Game().faults.Contain(job.work);
    }
  }
  stepped.Emit();
}

} // namespace zestova
