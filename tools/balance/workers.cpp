/*
 * Splits the seeds among forked processes and gathers their plays through one pipe. The pipe is
 * made before the forks, so that every worker inherits it. The parent then reads until the last
 * worker has closed its end, and sorts what arrived.
 */
#include "balance/workers.h"

#include "balance/campaign.h"
#include "data/campaign/progression.h"

#include <algorithm>
#include <climits>
#include <fmt/core.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace zestova {
namespace {

// So the workers can share one pipe: writes up to this size are never mixed.
static_assert(std::is_trivially_copyable_v<Play> && sizeof(Play) <= PIPE_BUF);

// Worker w takes every index that leaves w when divided by the number of workers: of 10 seeds
// among 4, worker 1 plays 1, 5 and 9. It leaves through _exit, so the forked copy runs none of the
// parent's exit handlers or destructors.
[[noreturn]] void Work(const Workload& workload, int worker, const std::filesystem::path& folder, int pipe) {
  const auto send = [pipe](const Play& play) {
    if (write(pipe, &play, sizeof play) != sizeof play) throw std::runtime_error("cannot report a play");
  };
  try {
    for (int index = worker; index < workload.seeds; index += workload.workers) {
      const std::filesystem::path saves = folder / std::to_string(index);
      MeasureCampaign(workload.firstSeed + index, workload.trials, saves, send);
      std::filesystem::remove_all(saves);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "\n{}\n", error.what());
    _exit(EXIT_FAILURE);
  }
  _exit(EXIT_SUCCESS);
}

void ShowProgress(std::size_t done, std::size_t all) {
  const bool onTerminal = isatty(STDERR_FILENO);
  const std::size_t steps = onTerminal ? 100 : 10;
  // Prints only when a step is crossed: with 2000 levels on a terminal, at 20, 40 and so on.
  // `done` must be at least 1, because it is unsigned.
  if (done * steps / all == (done - 1) * steps / all) return;
  fmt::print(stderr, "Played {} of {} levels{}", done, all, onTerminal && done < all ? '\r' : '\n');
}

} // namespace

std::vector<Play> MeasureInParallel(const Workload& workload) {
  std::string folder = std::filesystem::temp_directory_path() / "zestova-balance-XXXXXX";
  int ends[2];
  if (!mkdtemp(folder.data()) || pipe(ends) != 0)
    throw std::runtime_error("cannot make a folder and a pipe to work with");
  const auto [fromWorkers, toReport] = ends;
  for (int worker = 0; worker < std::min(workload.workers, workload.seeds); ++worker) {
    if (fork() != 0) continue;
    close(fromWorkers);
    Work(workload, worker, folder, toReport);
  }
  // While the parent held this end open, the read below would never see the end of the pipe.
  close(toReport);

  const std::size_t expected = workload.trials.size() * workload.seeds * kCampaignLevels;
  std::vector<Play> plays;
  for (Play play; read(fromWorkers, &play, sizeof play) == sizeof play;) {
    plays.push_back(play);
    ShowProgress(plays.size(), expected);
  }
  close(fromWorkers);
  while (wait(nullptr) > 0) continue;
  std::filesystem::remove_all(folder);

  if (plays.size() != expected) throw std::runtime_error("a worker ended before its campaigns did");
  // Plays arrive in the order the workers happen to finish them, so sorting makes the result the
  // same for any number of workers.
  std::ranges::sort(plays, {}, [](const Play& play) { return std::tuple(play.level, play.trial, play.seed); });
  return plays;
}

} // namespace zestova
