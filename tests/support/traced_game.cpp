/*
 * Runs the driving program under strace and turns the trace into points at which another run can
 * be made to fail. RunTraced collects the trace, the output and the exit status. PointsOf numbers
 * the calls by name, as the tracer's `when=` does, so a point can be written into the `inject` of
 * a next run, and FailedFile tells which file that run's injected call touched.
 */
#include "support/traced_game.h"

#include "engine/core/files.h"
#include "support/as_player.h"
#include "support/process.h"
#include "support/temp_folder.h"

#include <cstdlib>
#include <fmt/core.h>
#include <map>
#include <sstream>

namespace zestova {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCalls[] = {"openat",    "read",  "pread64", "write",  "pwrite64", "rename",  "renameat2",
                                  "fdatasync", "fsync", "link",    "linkat", "unlink",   "unlinkat"};

/// The path within the data folder that a line of the tracer's shows, or empty.
std::string FileIn(const std::string& line, const fs::path& folder) {
  const std::string root = folder.string() + "/";
  const std::size_t at = line.find(root);
  if (at == std::string::npos) return "";
  // The tracer puts a path argument in quotes and, with -y, the path of a descriptor in angle
  // brackets. For the folder /tmp/d, `read(5</tmp/d/save.db>, ...` gives "save.db".
  const std::size_t end = line.find_first_of("\">,", at);
  return line.substr(at + root.size(), end - at - root.size());
}

} // namespace

std::string TracerRefusal() {
  Process tracer({"strace", "-V"});
  return tracer.Finish() == 0 ? "" : "strace is not installed";
}

std::string AllCalls() {
  std::string calls;
  for (const char* call : kCalls) calls += std::string(calls.empty() ? "" : ",") + call;
  return calls;
}

Traced RunTraced(const fs::path& folder, bool asPlayer, const std::string& input, const std::string& trace,
                 const std::string& inject) {
  const TempFolder log;
  // The leak checker of a sanitized build cannot work under a tracer, and would end the game with its own error.
  const char* sanitizing = std::getenv("ASAN_OPTIONS");
  // Options that are already set are kept in front: "a=1" becomes
  // "ASAN_OPTIONS=a=1:detect_leaks=0", and an empty value gets no colon.
  std::vector<std::string> command{fmt::format("ASAN_OPTIONS={}{}detect_leaks=0", sanitizing ? sanitizing : "",
                                               sanitizing && *sanitizing ? ":" : "")};
  if (asPlayer) {
    const std::vector<std::string> player = as_player::Command();
    command.insert(command.end(), player.begin(), player.end());
  }
  command.insert(command.end(), {"strace", "-o", (log / "trace").string(), "-qq", "-y", "-e", "trace=" + trace});
  if (!inject.empty()) command.insert(command.end(), {"-e", "inject=" + inject});
  command.insert(command.end(), {Process::Built("zestova-drive"), "--data-dir", folder.string()});
  if (asPlayer) as_player::Give(log.Path());
  Process game(command, input);
  Traced traced;
  traced.exit = game.Finish();
  traced.output = game.Output();
  traced.errors = game.Errors();
  std::istringstream lines(ReadFile(log / "trace").value_or(""));
  for (std::string line; std::getline(lines, line);) traced.lines.push_back(line);
  return traced;
}

std::vector<Point> PointsOf(const Traced& traced, const fs::path& folder, int from, int to) {
  std::map<std::string, int> counts;
  std::vector<Point> points;
  int answers = 0;
  for (const std::string& line : traced.lines) {
    const std::string call = line.substr(0, line.find('('));
    // Counted before any line is skipped, because the number is the call's place among all of its
    // name, also those outside the folder or the range.
    const int nth = ++counts[call];
    // A write to standard output counts as an answer, so `write` must be among the traced calls.
    // From 0 to 1 covers what comes before the first answer; the line of an answer already belongs
    // to the span after it.
    if (call == "write" && line.starts_with("write(1<")) ++answers;
    if (answers < from || answers >= to) continue;
    if (const std::string file = FileIn(line, folder); !file.empty()) points.push_back({call, nth, file});
  }
  return points;
}

std::string FailedFile(const Traced& traced, const fs::path& folder) {
  // The tracer marks a call that it tampered with by this word; the first such line decides.
  for (const std::string& line : traced.lines)
    if (line.find("(INJECTED)") != std::string::npos) return FileIn(line, folder);
  return "";
}

} // namespace zestova
