#pragma once

#include <map>
#include <memory>
#include <string>

namespace zestova {

/// A real HTTP server on a free port of this machine. A path that it was told nothing about answers 404.
class LoopbackServer {
public:
  using Headers = std::map<std::string, std::string>;
  enum class Trouble { Hangs, CutsOff, NeverEnds };

  LoopbackServer();
  ~LoopbackServer();

  /// Each returns the path's full address, and replaces what the path did before.
  std::string Serve(const std::string& path, std::string body, int status = 200, Headers headers = {});
  std::string Misbehave(const std::string& path, Trouble trouble);
  std::string Url(const std::string& path) const;
  int RequestsFor(const std::string& path) const;

private:
  struct State;
  std::unique_ptr<State> state_;
};

} // namespace zestova
