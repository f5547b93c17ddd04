#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zestova {

/// The driving program run under the system's tracer (strace), which lists the calls of the game's own thread and
/// makes one of them fail, or kills the game at it, when asked.

/// One call that touches the data folder: the `nth` of its name.
struct Point {
  std::string call;
  int nth = 0;
  std::string file;
};

struct Traced {
  std::vector<std::string> lines;
  std::string output, errors;
  int exit = 0;
};

/// Empty when the tracer is here, or why a test cannot run: packages.txt lists it.
std::string TracerRefusal();

/// The calls through which the game reaches its files, as the tracer names them, in a list for `trace`.
std::string AllCalls();

/// `inject` as the tracer takes it, such as "openat:error=EIO:when=3".
Traced RunTraced(const std::filesystem::path& folder, bool asPlayer, const std::string& input, const std::string& trace,
                 const std::string& inject = "");
/// The calls that touch the folder from the `from`th answer of the game to the `to`th (the 0th is its start).
std::vector<Point> PointsOf(const Traced& traced, const std::filesystem::path& folder, int from, int to);
/// The file of the call that the tracer acted on, or empty.
std::string FailedFile(const Traced& traced, const std::filesystem::path& folder);

} // namespace zestova
