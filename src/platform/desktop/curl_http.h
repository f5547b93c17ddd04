#pragma once

#include "engine/core/handle.h"
#include "platform/http.h"

#include <vector>

namespace zestova {

class Run;

/// HTTP through libcurl, polled once a frame. It speaks http and https only, also after a redirect, verifies
/// certificates, and gives up on a reply that is too long.
class CurlHttp final : public Http, public Referable {
public:
  explicit CurlHttp(Run& run);
  ~CurlHttp() override;

  Download Get(const std::string& url, int timeoutSeconds, std::size_t longestBody = kLongestBody) override;
  bool IsBusy() const override { return !transfers_.empty(); }

private:
  class Transfer;
  void Poll();

  /// Made for the first request: the game as shipped never needs it.
  std::shared_ptr<void> multi_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace zestova
