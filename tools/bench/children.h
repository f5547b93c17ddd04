#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zestova {

/// Runs a program from this one's folder to its end and returns the JSON that it printed, with "launchedAt" (as NowMs
/// gives it) and "peakMb" added. Throws when it fails.
nlohmann::json RunChild(const std::string& program, std::vector<std::string> arguments = {});

/// Makes sure that child processes find a display: where there is none, an Xvfb runs for as long as this lives.
class Display {
public:
  Display();
  Display(const Display&) = delete;
  ~Display();

private:
  int server_ = 0;
};

} // namespace zestova
