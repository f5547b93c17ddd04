#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace zestova {

struct HttpReply {
  bool done = false;
  /// Why it failed: no connection, a timeout, a status of 400 or more, a body that is too long. Empty on success.
  std::string error;
  int status = 0;
  std::string body;
  /// By lower-case name.
  std::map<std::string, std::string> headers;

  bool Ok() const { return done && error.empty(); }
};

/// A request under way. Letting go of it cancels it.
using Download = std::shared_ptr<const HttpReply>;

/// Fetches http and https addresses without ever blocking a frame.
///
///     const Download list = http.Get(address, 5);
///     co_await Until([&] { return list->done; });
class Http {
public:
  /// Unless a request allows less.
  static constexpr std::size_t kLongestBody = 8 << 20;

  virtual ~Http() = default;
  /// An empty address is done, and failed, at once. A timeout of 0 leaves it to the platform when to give up. A reply
  /// that grows longer than `longestBody` fails there, so that nothing more of it is received.
  virtual Download Get(const std::string& url, int timeoutSeconds, std::size_t longestBody = kLongestBody) = 0;
  /// A real request is open, so virtual time must keep to the real clock.
  virtual bool IsBusy() const { return false; }
};

} // namespace zestova
