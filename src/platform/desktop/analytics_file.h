#pragma once

#include "platform/analytics.h"

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace zestova {

class Run;
class WallClock;

/// Analytics as JSON lines in a file; nothing leaves the machine. A full file becomes "<name>.1", replacing the one
/// before, so the two never take much more than twice kFullSize. Anything but a regular file in its place is set aside
/// as "<name>.damaged", never written through. A file that the player may not write, in a folder that they may, gives
/// way to one of the game's own that holds all its lines.
class AnalyticsFile final : public Analytics {
public:
  static constexpr std::size_t kFullSize = 512 << 10;

  AnalyticsFile(Run& run, std::filesystem::path file);

  void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  void ReportRevenue(const PurchaseRevenue& revenue) override;
  void ReportAdRevenue(AdFormat format, const AdEvent& paid) override;
  /// Each report is written as it comes.
  void SendBuffer() override {}

private:
  void Append(const std::string& name, const nlohmann::ordered_json& parameters);
  /// The full file becomes "<name>.1".
  bool MoveOn() const;
  void TakeOver(std::string_view refusal, const std::string& line);

  const WallClock& clock_;
  std::filesystem::path file_;
};

} // namespace zestova
